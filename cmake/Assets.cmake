# Bakes assets/ into the build folder. Each file is a rule of its own, so only what changed is redone.
set(source ${PROJECT_SOURCE_DIR}/assets)
set(baked ${PROJECT_BINARY_DIR}/assets)
set(outputs)

function(copy_asset from to)
  add_custom_command(OUTPUT ${to} COMMAND cp ${from} ${to} DEPENDS ${from} VERBATIM
                     COMMENT "Copying ${from}")
  set(outputs ${outputs} ${to} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
foreach(file IN LISTS files)
  cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE stem)
  set(from ${source}/${file})
  set(to ${baked}/${stem})
  if(file MATCHES "\\.svg$")
    add_custom_command(OUTPUT ${to}.sheet ${to}.fine.png ${to}.coarse.png
                       COMMAND bake-sheet ${from} ${to} DEPENDS ${from} bake-sheet VERBATIM
                       COMMENT "Baking ${file}")
    list(APPEND outputs ${to}.sheet ${to}.fine.png ${to}.coarse.png)
  elseif(file MATCHES "\\.sox$")
    set(baker ${PROJECT_SOURCE_DIR}/tools/bake/sound.sh)
    add_custom_command(OUTPUT ${to}.wav COMMAND ${baker} ${from} ${to}.wav
                       DEPENDS ${from} ${baker} VERBATIM COMMENT "Baking ${file}")
    list(APPEND outputs ${to}.wav)
  elseif(file MATCHES "\\.(json|csv)$" AND NOT file MATCHES "^Plans/")
    copy_asset(${from} ${baked}/${file})
  endif()
endforeach()

foreach(weight Regular Bold)
  copy_asset(${PLAY_FONT_FOLDER}/Play-${weight}.ttf ${baked}/Fonts/Play-${weight}.ttf)
endforeach()

# The maps come last, since their blocks are measured on the baked templates.
file(GLOB plans CONFIGURE_DEPENDS ${source}/Plans/map?.json)
set(library ${source}/Plans/materials.json ${source}/Plans/rooms.json ${source}/Plans/structures.json)
list(LENGTH plans count)
set(maps)
foreach(number RANGE 1 ${count})
  list(APPEND maps ${baked}/Data/MapJson/map${number}.json ${baked}/Terrain/TerrainInMap${number}.json
       ${baked}/Human/HumanInMap/HumanInMap${number}.json)
endforeach()
add_custom_command(OUTPUT ${maps} COMMAND bake-city --assets ${baked} --library ${library} --plans ${plans}
                   DEPENDS bake-city ${library} ${plans} ${outputs} VERBATIM COMMENT "Building the maps")
list(APPEND outputs ${maps})

# What was baked from a file that has since gone must not be found by the game.
file(GLOB_RECURSE stale ${baked}/*)
list(REMOVE_ITEM stale ${outputs})
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(assets ALL DEPENDS ${outputs})

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Line tables are enough for a stack trace, and keep the build quick.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1")
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fno-math-errno)
if(QUENLOR_WERROR)
  add_compile_options(-Werror)
endif()
if(QUENLOR_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QUENLOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers need libFuzzer, which comes with clang: use the fuzz preset")
  endif()
  # Everything is instrumented for coverage; only the fuzzers link libFuzzer's main. Clang 14
  # cannot emit the function-type check in a coroutine.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1")
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(GOLD ld.gold)
if(GOLD AND NOT QUENLOR_FUZZ)
  add_link_options(-fuse-ld=gold)
endif()

# Sources are found by folder, so that a new weapon is one new file.
function(sources_under variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

set(QUENLOR_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

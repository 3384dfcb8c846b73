# What `cmake --install` puts under its prefix, and the Debian package that CPack makes of it. The
# scripted player and the bake stay behind: they are for working on the game.
set(icon ${PROJECT_SOURCE_DIR}/packaging/quenlor.svg)
add_custom_command(OUTPUT quenlor.png COMMAND bake-icon ${icon} 256 quenlor.png
                   DEPENDS bake-icon ${icon} VERBATIM COMMENT "Baking the icon")
add_custom_target(icon ALL DEPENDS quenlor.png)

install(TARGETS quenlor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${QUENLOR_ASSET_DESTINATION})
install(FILES packaging/quenlor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/quenlor.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME quenlor)
set(CPACK_PACKAGE_VENDOR Vornak)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics sandbox game: wreck a city of breakable blocks")
set(CPACK_PACKAGE_DESCRIPTION "A city of breakable blocks, its people and its cars, and a bar of \
skills to wreck it with: bombs, aircraft, storms, beasts, and titans that the player steers.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quenlor developers <quenlor@example.com>")
# The libraries that the game links are found by dpkg-shlibdeps; the display driver is loaded at
# run time, and a machine without it draws in software.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libgl1-mesa-dri)
include(CPack)

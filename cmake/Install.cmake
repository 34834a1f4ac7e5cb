# Installation: the program in bin, its sound module in lib/tumblor, its data under share/tumblor (found relative to the program,
# so a moved prefix still works), the desktop entry, the AppStream metainfo and the icons.
include(GNUInstallDirs)

install(TARGETS tumblor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound device, which the program loads when it first opens its sound.
install(TARGETS tumblor_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tumblor)
install(DIRECTORY ${TUMBLOR_DATA_DIR}/Gfx ${TUMBLOR_DATA_DIR}/Sfx
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tumblor)
install(FILES ${TUMBLOR_DATA_DIR}/manual.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/tumblor)
install(FILES ${CMAKE_SOURCE_DIR}/assets/org.tumblor.Tumblor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/org.tumblor.Tumblor.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TUMBLOR_GENERATED_DIR}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# A Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME tumblor)
set(CPACK_PACKAGE_VENDOR "The Tumblor developers")
set(CPACK_PACKAGE_CONTACT "The Tumblor developers <players@tumblor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Three-wheel fruit machine played for a high-score list")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugin for Wayland desktops; without it the game runs there through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The program goes into the package without its debugging symbols, as Debian packages do.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)

# What `cmake --install` lays down: the game, its baked resources, a desktop entry and an icon. The game finds
# its resources at <prefix>/share/quillmoor/assets from <prefix>/bin (see engine/ResourcePaths). The
# developer tools and tests are not installed.
include(GNUInstallDirs)

install(TARGETS quillmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmoor/assets
        PATTERN ".manifest.json" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quillmoor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quillmoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/quillmoor.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The desktop entry and the program icon in every size of the hicolor theme, so desktop menus
# list the program with its own icon after `cmake --install`.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/resources/ui/vantro.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ui/icons/hicolor/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "vantro.png")

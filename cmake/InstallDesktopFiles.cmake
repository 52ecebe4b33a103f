# The desktop entry and the program icon in every size of the hicolor theme, so desktop menus
# list the program with its own icon after `cmake --install`. The entry is installed under the
# program's reverse-DNS id, which its AppStream description (resources/package) names.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/resources/ui/vantro.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME app.vantro.Vantro.desktop)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ui/icons/hicolor/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "vantro.png")

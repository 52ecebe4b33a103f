# The Debian package: `cpack -G DEB` in the build folder writes vantro_<version>_amd64.deb with
# what `cmake --install` puts under /usr. Its dependencies are the shared libraries' packages as
# dpkg-shlibdeps finds them, plus the Qt plugin package that draws windows on X11, which no
# program links against and dpkg-shlibdeps therefore cannot see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vantro developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Hints and auto-play for a balloon-popping puzzle game in the web browser")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantro finds the balloon-popping puzzle game in the web browser, reads its
board from the screen and shows where to click next with a red marker. It can
also play the game by itself and keeps statistics of the games it has seen.
A practice game to try it on is included (vantro --practice).")
set(CPACK_PACKAGE_CONTACT "Vantro developers <vantro@vantro.app>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An assistant that plays a game, not a game: Debian's games section is for programs in
# /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "chromium | x-www-browser")
if(VANTRO_BUILD_WAYLAND)
  # In a Wayland session without XWayland: Qt's plugin for the window, and the desktop portal
  # through which the screen is shared and the pointer moved.
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", qt6-wayland, xdg-desktop-portal")
endif()
include(CPack)

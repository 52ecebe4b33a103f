/*
 * Builds a fake desktop holding one window that shows the picture and, with `facebook`, a second 1
 * x 1 window added after it. The picture window is focused last, once both windows exist.
 */
#include "picture_desktop.h"

#include <string>
#include <utility>

#include "core/screen/window_discovery.h"

namespace vantro {

void showGameWindow(FakeDesktop& desktop, Bitmap picture, bool facebook) {
  // The screen is one pixel wider and taller than the picture, so an 800 x 600 picture gives an
  // 801 x 601 screen.
  desktop.setScreenSize({picture.width() + 1, picture.height() + 1});
  FakeWindow window;
  window.title = "Game";
  window.className = "Chromium";
  window.rect = {0, 0, picture.width(), picture.height()};
  window.picture = std::move(picture);
  const WindowHandle handle = desktop.addWindow(std::move(window));
  if (facebook) {
    FakeWindow host;
    host.title = std::string(FACEBOOK_TITLE);
    host.className = "Chromium";
    host.rect = {0, 0, 1, 1};
    desktop.addWindow(std::move(host));
  }
  desktop.setFocusedWindow(handle);
}

}  // namespace vantro

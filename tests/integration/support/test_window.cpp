/*
 * Creates a top-level X window filled with one colour, sets its name, class, position hints and
 * optional EWMH type, maps it raised, and destroys it with the object.
 */
#include "support/test_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace vantro::integration {

TestWindow::TestWindow(Display* display, const Options& options) : display_(display) {
  // For example colour 0x000000FF (red) becomes pixel 0x00FF0000 below.
  const int screen = DefaultScreen(display);
  // The colour as a pixel of the 24-bit TrueColor visual Xvfb offers: 0x00RRGGBB.
  const unsigned long pixel = ((options.colour & 0xFFu) << 16) | (options.colour & 0xFF00u) |
                              ((options.colour >> 16) & 0xFFu);
  // Right and bottom are one past the end, so a rect of 0, 0, 100, 100 gives 100 by 100.
  const auto width = static_cast<unsigned>(options.rect.right - options.rect.left);
  const auto height = static_cast<unsigned>(options.rect.bottom - options.rect.top);
  // Border width 0 and the same pixel for border and background, so the whole window shows the
  // colour.
  window_ = XCreateSimpleWindow(display, RootWindow(display, screen), options.rect.left,
                                options.rect.top, width, height, 0, pixel, pixel);
  XStoreName(display, window_, options.title.c_str());
  if (options.netWmName) {
    XChangeProperty(display, window_, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(options.title.data()),
                    static_cast<int>(options.title.size()));
  }
  XClassHint hint{const_cast<char*>("vantro-test"), const_cast<char*>("VantroTest")};
  XSetClassHint(display, window_, &hint);
  XSizeHints sizeHints{};
  // User-specified flags ask the window manager to keep the requested place and size instead of
  // choosing its own.
  sizeHints.flags = USPosition | USSize;
  sizeHints.x = options.rect.left;
  sizeHints.y = options.rect.top;
  sizeHints.width = static_cast<int>(width);
  sizeHints.height = static_cast<int>(height);
  XSetWMNormalHints(display, window_, &sizeHints);
  if (!options.windowType.empty()) {
    const Atom type = XInternAtom(display, options.windowType.c_str(), False);
    XChangeProperty(display, window_, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
  }
  // XSync waits until the server has handled every request, so the window exists and is mapped
  // when the constructor returns.
  XMapRaised(display, window_);
  XSync(display, False);
}

TestWindow::~TestWindow() {
  XDestroyWindow(display_, window_);
  XSync(display_, False);
}

void TestWindow::iconify() {
  // Has an effect only when a window manager acts on the request.
  XIconifyWindow(display_, window_, DefaultScreen(display_));
  XSync(display_, False);
}

}  // namespace vantro::integration

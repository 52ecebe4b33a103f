#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>

#include "core/common/geometry.h"

namespace vantro::integration {

// A plain X window filled with one colour, for covering, activating and classifying in tests.
// Created mapped at the given place (a window manager is asked to honour it); destroyed with the
// object.
class TestWindow {
 public:
  struct Options {
    std::string title = "Vantro test window";
    // Outer rectangle of the client area, right and bottom one past the end.
    PixelBounds rect{0, 0, 100, 100};
    std::uint32_t colour = 0x00000000;  // 0x00BBGGRR
    // An EWMH window type such as "_NET_WM_WINDOW_TYPE_DOCK"; empty for a normal window.
    std::string windowType;
    // Whether to set _NET_WM_NAME (UTF-8) besides WM_NAME (ISO 8859-1).
    bool netWmName = true;
  };

  TestWindow(Display* display, const Options& options);
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  ~TestWindow();

  Window id() const { return window_; }
  // Asks the window manager to minimise the window.
  void iconify();

 private:
  Display* display_;
  Window window_ = 0;
};

}  // namespace vantro::integration

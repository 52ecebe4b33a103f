#pragma once

#include <vector>

#include "core/platform/desktop.h"

namespace vantro {

// A desktop whose screen is one bitmap and whose windows are rectangles on it; everything else
// does nothing. Enough for the screen-capture tests.
class StubDesktop : public Desktop {
 public:
  Bitmap screen;
  Rect rectOfWindow{};
  std::vector<Rect> captures;  // every rectangle asked for

  std::vector<WindowHandle> topLevelWindows() override { return {}; }
  std::vector<WindowHandle> childWindows(WindowHandle) override { return {}; }
  bool isWindow(WindowHandle) override { return true; }
  bool isVisible(WindowHandle) override { return true; }
  bool isMinimised(WindowHandle) override { return false; }
  std::string windowTitle(WindowHandle) override { return {}; }
  std::string windowClass(WindowHandle) override { return {}; }
  bool isDesktopFurniture(WindowHandle) override { return false; }
  Rect windowRect(WindowHandle) override { return rectOfWindow; }
  WindowHandle foregroundWindow() override { return 0; }
  void setForegroundWindow(WindowHandle) override {}
  WindowHandle windowFromPoint(int, int) override { return 0; }
  ScreenSize screenSize() override { return {screen.width(), screen.height()}; }
  // The request is recorded before the check, so even an inverted rectangle shows up in captures;
  // such a rectangle returns an empty bitmap. Pixel (x, y) of the result comes from screen at
  // (left + x, top + y).
  Bitmap captureScreen(const Rect& r) override {
    captures.push_back(r);
    if (r.right < r.left || r.bottom < r.top) return {};
    Bitmap out(r.width(), r.height());
    for (int y = 0; y < out.height(); ++y)
      for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, screen.pixel(r.left + x, r.top + y));
    return out;
  }
  ScreenPoint cursorPosition() override { return {}; }
  void moveMouseTo(int, int) override {}
  void pressButton(MouseButton) override {}
  void releaseButton(MouseButton) override {}
  bool isButtonDown(MouseButton) override { return false; }
  bool buttonsSwapped() override { return false; }
  void sendZoomResetChord() override {}
  void waitPumping(std::uint32_t) override {}
};

}  // namespace vantro

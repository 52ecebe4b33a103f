#pragma once

#include <windows.h>

#include "core/platform/desktop.h"

namespace vantro {

// The desktop of Windows through user32 and gdi32: windows are the top-level windows that
// EnumWindows lists and input is synthesised with SendInput as if from the devices. Used from the
// user-interface thread only. Not final: a test that draws a stand-in for another program's window
// in its own process widens isOwnProcessWindow.
class Win32Desktop : public Desktop {
 public:
  static WindowHandle handleOf(HWND window);
  static HWND windowOf(WindowHandle handle);

  // Topmost first, as EnumWindows lists them.
  std::vector<WindowHandle> topLevelWindows() override;
  std::vector<WindowHandle> childWindows(WindowHandle parent) override;
  bool isWindow(WindowHandle window) override;
  bool isVisible(WindowHandle window) override;
  bool isMinimised(WindowHandle window) override;
  // GetWindowTextW as UTF-8.
  std::string windowTitle(WindowHandle window) override;
  // GetClassNameW as UTF-8.
  std::string windowClass(WindowHandle window) override;
  // Always false: on Windows the shell's windows are told apart by their classes.
  bool isDesktopFurniture(WindowHandle window) override;
  bool isOwnProcessWindow(WindowHandle window) override;
  PixelBounds windowRect(WindowHandle window) override;
  WindowHandle foregroundWindow() override;
  // SetForegroundWindow activates a window without always raising it (so on Wine):
  // BringWindowToTop raises it as well.
  void setForegroundWindow(WindowHandle window) override;
  // The top-level window of the one WindowFromPoint names; 0 over the bare desktop.
  WindowHandle windowFromPoint(int x, int y) override;

  // The primary screen.
  PixelSize screenSize() override;
  Bitmap captureScreen(const Rect& inclusive) override;

  DesktopPoint cursorPosition() override;
  // One absolute SendInput move, in the 0..65535 coordinates of the primary screen.
  void moveMouseTo(int x, int y) override;
  void pressButton(MouseButton button) override;
  void releaseButton(MouseButton button) override;
  // GetAsyncKeyState, which reports the physical buttons.
  bool isButtonDown(MouseButton button) override;
  // GetSystemMetrics(SM_SWAPBUTTON).
  bool buttonsSwapped() override;
  // Four single-event SendInput calls.
  void sendZoomResetChord() override;
};

}  // namespace vantro

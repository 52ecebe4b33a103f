#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "core/platform/desktop.h"
#include "platform/x11/x11_properties.h"
#include "platform/x11/x11_screen_capture.h"

namespace vantro {

// The desktop of an X server. With a window manager that follows the EWMH conventions, windows
// are the managed client windows (what the user sees as the application window, not the
// manager's frame around it) and their rectangles include the frame; without one, they are the
// mapped children of the root window. Input is synthesised with XTest, as if from the devices.
// One connection, used from the user-interface thread only.
class X11Desktop final : public Desktop {
 public:
  // Connects to a display ("" for $DISPLAY). On failure returns nullptr and puts a message for
  // the user in `error`, e.g. "cannot open X display :5".
  static std::unique_ptr<X11Desktop> open(
      const std::string& displayName, std::string& error,
      X11ScreenCapture::Method captureMethod = X11ScreenCapture::Method::SharedMemoryIfAvailable);

  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;
  ~X11Desktop() override;

  // Whether an EWMH window manager runs now.
  bool hasWindowManager();
  bool capturesWithSharedMemory() const { return capture_->usesSharedMemory(); }

  std::vector<WindowHandle> topLevelWindows() override;
  std::vector<WindowHandle> childWindows(WindowHandle parent) override;
  bool isWindow(WindowHandle window) override;
  // Mapped, or minimised (a minimised window counts as shown, only iconified).
  bool isVisible(WindowHandle window) override;
  // _NET_WM_STATE_HIDDEN or the ICCCM iconic state.
  bool isMinimised(WindowHandle window) override;
  // _NET_WM_NAME, else WM_NAME.
  std::string windowTitle(WindowHandle window) override;
  // The class part of WM_CLASS, else its instance part.
  std::string windowClass(WindowHandle window) override;
  bool isDesktopFurniture(WindowHandle window) override;
  bool isOwnProcessWindow(WindowHandle window) override;
  PixelBounds windowRect(WindowHandle window) override;
  // The manager's active window; without one, the top-level window holding the input focus.
  WindowHandle foregroundWindow() override;
  // Asks the window manager to activate the window (as a pager would, so it is not refused);
  // without one, raises it and gives it the input focus. The window manager acts a little later.
  void setForegroundWindow(WindowHandle window) override;
  WindowHandle windowFromPoint(int x, int y) override;

  PixelSize screenSize() override;
  Bitmap captureScreen(const Rect& inclusive) override;

  DesktopPoint cursorPosition() override;
  void moveMouseTo(int x, int y) override;
  void pressButton(MouseButton button) override;
  void releaseButton(MouseButton button) override;
  bool isButtonDown(MouseButton button) override;
  bool buttonsSwapped() override;
  void sendZoomResetChord() override;

 private:
  X11Desktop(Display* display, X11ScreenCapture::Method captureMethod);

  Window root() const { return root_; }
  Window parentOf(Window window);
  std::vector<Window> childrenOf(Window window);  // bottom first
  bool hasWmState(Window window);
  // The managed client inside a child of the root (itself when none is found).
  Window clientOfRootChild(Window rootChild);
  // The top-level window (in the sense of topLevelWindows) a window belongs to.
  Window topLevelOf(Window window);
  void sendButton(MouseButton button, bool press);

  Display* display_;
  Window root_;
  X11Atoms atoms_;
  Atom netWmPid_ = None;
  std::string hostName_;  // this machine's, as WM_CLIENT_MACHINE names it
  std::unique_ptr<X11ScreenCapture> capture_;
};

}  // namespace vantro

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// Names a top-level or child window of the desktop; 0 names none.
using WindowHandle = std::uint64_t;

// Physical mouse buttons. Which one is "primary" depends on buttonsSwapped().
enum class MouseButton { Left, Right, Middle };

// Everything the game-screen reader and the move executor ask of the desktop. One real
// implementation per platform (X11 first) and an in-memory fake for tests. All coordinates are
// screen pixels; all calls come from the user-interface thread.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // --- Windows -------------------------------------------------------------------------------
  // Top-level windows in stacking order, topmost first.
  virtual std::vector<WindowHandle> topLevelWindows() = 0;
  // Child windows of a window, in no particular order.
  virtual std::vector<WindowHandle> childWindows(WindowHandle parent) = 0;
  // Whether the handle still names an existing window.
  virtual bool isWindow(WindowHandle window) = 0;
  virtual bool isVisible(WindowHandle window) = 0;
  virtual bool isMinimised(WindowHandle window) = 0;
  // The window's title as UTF-8; empty when it has none.
  virtual std::string windowTitle(WindowHandle window) = 0;
  // The window's class name (on X11 the class part of WM_CLASS, else its instance part).
  virtual std::string windowClass(WindowHandle window) = 0;
  // Windows that are part of the desktop's furniture rather than ordinary application windows
  // (on X11: docks, desktops, toolbars, menus, splash screens, notifications).
  virtual bool isDesktopFurniture(WindowHandle window) = 0;
  // The outer rectangle, frame included, in screen pixels, right and bottom one past the last
  // pixel; all zero for a handle that names no window.
  virtual PixelBounds windowRect(WindowHandle window) = 0;
  virtual WindowHandle foregroundWindow() = 0;
  // Raises and activates a window; a minimised one is left as it is.
  virtual void setForegroundWindow(WindowHandle window) = 0;
  // The top-level window visible at a screen point, 0 when none.
  virtual WindowHandle windowFromPoint(int x, int y) = 0;

  // --- Screen --------------------------------------------------------------------------------
  virtual PixelSize screenSize() = 0;
  // The pixels of an inclusive screen rectangle as they are shown now. Parts of the rectangle
  // that lie off the screen are black. An empty rectangle gives an empty bitmap.
  virtual Bitmap captureScreen(const Rect& inclusive) = 0;

  // --- Input ---------------------------------------------------------------------------------
  // Where the pointer is, in screen pixels.
  virtual DesktopPoint cursorPosition() = 0;
  // Moves the pointer to an absolute screen position.
  virtual void moveMouseTo(int x, int y) = 0;
  // Press and release act where the pointer stands.
  virtual void pressButton(MouseButton button) = 0;
  virtual void releaseButton(MouseButton button) = 0;
  // Whether the physical button is held down now.
  virtual bool isButtonDown(MouseButton button) = 0;
  // Whether the user has swapped the left and right buttons.
  virtual bool buttonsSwapped() = 0;
  // Sends Ctrl+0 (reset page zoom) to the foreground window: Ctrl down, 0 down, 0 up, Ctrl up.
  virtual void sendZoomResetChord() = 0;

  // --- What the desktop can tell ---------------------------------------------------------------
  // Whether windowFromPoint and the stacking order name the windows the user really sees. A
  // desktop that shows the program only a shared monitor (Wayland) cannot: there the screen's
  // pixels are read again right before every press instead.
  virtual bool knowsWindowsAtPoints() { return true; }
  // A short sentence for the state line while the desktop cannot yet be seen or driven (waiting
  // for the user's permission, or permission refused); empty when nothing stands in the way.
  virtual std::string accessNotice() { return {}; }
  // Whether the window belongs to this very process: one of the program's own windows, also one
  // it never named to the window discovery or whose native window the toolkit made anew. False
  // where the desktop cannot tell.
  virtual bool isOwnProcessWindow(WindowHandle /*window*/) { return false; }
};

}  // namespace vantro

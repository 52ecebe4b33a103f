#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/desktop.h"
#include "platform/fake/fake_clock.h"

namespace vantro {

// One scripted window of the fake desktop.
struct FakeWindow {
  std::string title;
  std::string className;
  // Outer rectangle in screen pixels, right and bottom one past the last pixel (as windowRect).
  PixelBounds rect;
  bool visible = true;
  bool minimised = false;
  bool furniture = false;
  // What the window shows, drawn from the rectangle's top-left corner and clipped to it. The
  // window is opaque: where the picture does not reach, it shows `fill`.
  Bitmap picture;
  std::uint32_t fill = 0;
  bool ownProcess = false;  // made by the program under test itself
};

// Everything the code under test sent to the desktop, in order, stamped with the fake clock.
struct FakeInput {
  enum class Kind { Move, Press, Release, ZoomResetChord };
  Kind kind = Kind::Move;
  std::uint32_t tick = 0;
  int x = 0;  // Move: the requested position; Press/Release: the cursor position
  int y = 0;
  MouseButton button = MouseButton::Left;  // Press/Release
  WindowHandle window = 0;                 // ZoomResetChord: the foreground window it went to

  friend bool operator==(const FakeInput&, const FakeInput&) = default;
};

// An in-memory desktop for tests and tools. Windows are scripted; the screen is composed from
// their pictures; input is recorded instead of sent. Time comes from a FakeClock, so waits are
// instant. Handles of windows that were removed are never reused.
class FakeDesktop final : public Desktop {
 public:
  // Uses a clock of its own (see clock()).
  FakeDesktop();
  // Uses a clock the test owns; it must outlive the desktop.
  explicit FakeDesktop(FakeClock& clock);
  FakeDesktop(const FakeDesktop&) = delete;
  FakeDesktop& operator=(const FakeDesktop&) = delete;

  FakeClock& clock() { return *clock_; }

  // --- Scripting -----------------------------------------------------------------------------
  // Adds a top-level window on top of all others (it does not take the focus).
  WindowHandle addWindow(FakeWindow window);
  // Adds a child window; its rectangle is in screen pixels too. Visible children with a picture
  // are drawn over their parent, clipped to it, in the order they were added.
  WindowHandle addChildWindow(WindowHandle parent, FakeWindow window);
  // Destroys a window and its children; the handle stops naming a window.
  void removeWindow(WindowHandle window);
  // The scripted record, to change a title, rectangle, flag or picture. Must name a window.
  FakeWindow& window(WindowHandle window);
  // Moves a top-level window to the top or the bottom of the stacking order without focusing it.
  void raiseWindow(WindowHandle window);
  void lowerWindow(WindowHandle window);
  // Sets the foreground window without raising it or recording anything.
  void setFocusedWindow(WindowHandle window) { foreground_ = window; }

  void setScreenSize(PixelSize size) { screen_ = size; }
  void setCursorPosition(int x, int y) { cursor_ = {x, y}; }
  void setButtonDown(MouseButton button, bool down);
  void setButtonsSwapped(bool swapped) { swapped_ = swapped; }
  // Plays a desktop that shows only a shared screen (knowsWindowsAtPoints false) or one that
  // waits for the user's permission (a non-empty notice).
  void setKnowsWindowsAtPoints(bool knows) { knowsWindowsAtPoints_ = knows; }
  void setAccessNotice(std::string notice) { accessNotice_ = std::move(notice); }

  const std::vector<FakeInput>& inputs() const { return inputs_; }
  void clearInputs() { inputs_.clear(); }
  // Every window setForegroundWindow was asked for, in order.
  const std::vector<WindowHandle>& activations() const { return activations_; }
  // How many screen captures were taken: each read of the game takes one.
  int captureCount() const { return captures_; }

  // --- Desktop -------------------------------------------------------------------------------
  std::vector<WindowHandle> topLevelWindows() override;
  std::vector<WindowHandle> childWindows(WindowHandle parent) override;
  bool isWindow(WindowHandle window) override;
  bool isVisible(WindowHandle window) override;
  bool isMinimised(WindowHandle window) override;
  std::string windowTitle(WindowHandle window) override;
  std::string windowClass(WindowHandle window) override;
  bool isDesktopFurniture(WindowHandle window) override;
  bool isOwnProcessWindow(WindowHandle window) override;
  PixelBounds windowRect(WindowHandle window) override;
  WindowHandle foregroundWindow() override;
  // Raises and focuses the window's top-level window; records the request either way.
  void setForegroundWindow(WindowHandle window) override;
  WindowHandle windowFromPoint(int x, int y) override;

  PixelSize screenSize() override { return screen_; }
  Bitmap captureScreen(const Rect& inclusive) override;

  DesktopPoint cursorPosition() override { return cursor_; }
  // The pointer is kept on the screen, as a real one is; the input records what was asked.
  void moveMouseTo(int x, int y) override;
  // A press holds the button until its release.
  void pressButton(MouseButton button) override;
  void releaseButton(MouseButton button) override;
  bool isButtonDown(MouseButton button) override;
  bool buttonsSwapped() override { return swapped_; }
  void sendZoomResetChord() override;
  bool knowsWindowsAtPoints() override { return knowsWindowsAtPoints_; }
  std::string accessNotice() override { return accessNotice_; }

 private:
  int captures_ = 0;
  struct Entry {
    FakeWindow record;
    WindowHandle parent = 0;
    std::vector<WindowHandle> children;
  };

  const Entry* find(WindowHandle window) const;
  bool showsOnScreen(const Entry& entry) const;
  void draw(Bitmap& target, const Rect& inclusive, const Entry& entry, const Rect& clip) const;
  void record(FakeInput input);

  FakeClock ownClock_;
  FakeClock* clock_;
  std::map<WindowHandle, Entry> windows_;
  std::vector<WindowHandle> stacking_;  // top-level windows, bottom first
  WindowHandle nextHandle_ = 0x100;
  WindowHandle foreground_ = 0;
  PixelSize screen_{1600, 1000};
  DesktopPoint cursor_{0, 0};
  bool buttonDown_[3] = {false, false, false};
  bool swapped_ = false;
  bool knowsWindowsAtPoints_ = true;
  std::string accessNotice_;
  std::vector<FakeInput> inputs_;
  std::vector<WindowHandle> activations_;
};

}  // namespace vantro

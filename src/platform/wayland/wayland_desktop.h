#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "platform/wayland/pipewire_capture.h"
#include "platform/wayland/portal_session.h"
#include "platform/wayland/press_settle_wait.h"
#include "platform/wayland/stream_watchdog.h"

namespace vantro {

// The desktop of a Wayland session, reached through the desktop portal: the screen through a
// shared monitor (ScreenCast, a PipeWire stream), the pointer through RemoteDesktop. Wayland
// shows a program neither the other windows nor their places, so the one shared monitor stands
// for every window: it is the only top-level window, always in front, under every point of the
// screen, and the game is found by its pixels anywhere on it. What the session cannot tell
// (whether the user holds a button, other windows over the game) is answered as "no"; the
// caller re-reads the pixels before each press instead (knowsWindowsAtPoints is false).
class WaylandDesktop final : public Desktop {
 public:
  // The handle of the shared monitor, the desktop's one window.
  static constexpr WindowHandle MONITOR = 0x57;
  // How often the screen stream's health is looked at.
  static constexpr std::uint32_t WATCH_INTERVAL_MS = 250;

  // Starts asking for the screen and the pointer and returns at once; the dialogs come up
  // meanwhile. `restoreToken` (empty the first time) skips the screen dialog when the portal
  // still knows the choice; `saveRestoreToken` receives a new one, on another thread. A stream
  // that gives no picture, or breaks, is connected afresh (StreamWatchdog) by a thread of its
  // own that reads `clock`, which must outlive the desktop.
  WaylandDesktop(std::string restoreToken, std::function<void(const std::string&)> saveRestoreToken,
                 Clock& clock);
  ~WaylandDesktop() override;
  WaylandDesktop(const WaylandDesktop&) = delete;
  WaylandDesktop& operator=(const WaylandDesktop&) = delete;

  PortalStage stage();
  // How many frames of the monitor have arrived on the current stream.
  std::uint64_t framesReceived();
  // How many times the stream was connected afresh because it gave no picture or broke.
  int streamReconnects();
  // Drops the screen's stream and asks the portal for a fresh one; `reason` goes to the state
  // line until the fresh stream's first picture. The watching thread calls it when the stream
  // fails; tests may call it to see the recovery work.
  void renewStream(const std::string& reason);
  // The PipeWire stream's state, for diagnostics; empty before the screen is shared.
  std::string streamState();

  std::vector<WindowHandle> topLevelWindows() override;
  std::vector<WindowHandle> childWindows(WindowHandle parent) override;
  bool isWindow(WindowHandle window) override;
  bool isVisible(WindowHandle window) override;
  bool isMinimised(WindowHandle window) override;
  std::string windowTitle(WindowHandle window) override;
  std::string windowClass(WindowHandle window) override;
  bool isDesktopFurniture(WindowHandle window) override;
  PixelBounds windowRect(WindowHandle window) override;
  WindowHandle foregroundWindow() override;
  // Nothing to raise: no program may bring a window to the front on Wayland.
  void setForegroundWindow(WindowHandle window) override;
  WindowHandle windowFromPoint(int x, int y) override;

  PixelSize screenSize() override;
  // Black until the first frame has come. After this program released a button, the first
  // capture waits (from the release, as long as PressSettleWait says) until the pixels around
  // the pointer differ from those at the release: the browser and the compositor show a press's
  // effect some frames later, and a read of an older frame would show the board as it was
  // before the press, so the same move would be pressed again. A press that changes nothing
  // there costs the whole wait once. When the wait ran out, later captures still look for the
  // effect, so that a late one lengthens the next waits.
  Bitmap captureScreen(const Rect& inclusive) override;

  // Where this program last put the pointer: Wayland does not say where the user moved it.
  DesktopPoint cursorPosition() override;
  // A pixel of the captured monitor, reached as pointerMove says.
  void moveMouseTo(int x, int y) override;
  void pressButton(MouseButton button) override;
  void releaseButton(MouseButton button) override;
  // Always false: Wayland does not tell a program about buttons held over other windows.
  bool isButtonDown(MouseButton button) override;
  bool buttonsSwapped() override;
  // Nothing is sent: which window has the keyboard focus is unknown, and keys sent blindly could
  // land anywhere.
  void sendZoomResetChord() override;

  bool knowsWindowsAtPoints() override { return false; }
  std::string accessNotice() override;

 private:
  void onStage(PortalStage stage, const std::string& detail);
  void onScreenShared(int fd, std::uint32_t node, PixelSize size);
  bool shared();
  void watchStream();
  // The effect of the press released at `released` has shown: its delay goes to settleWait_.
  void notePressSeen(std::chrono::steady_clock::time_point released);

  std::mutex mutex_;
  PortalStage stage_ = PortalStage::Connecting;
  std::string detail_;
  PixelSize portalSize_;
  std::shared_ptr<PipeWireCapture> capture_;
  DesktopPoint pointer_;
  // The pixels around the pointer when a button was last released, until they changed or the
  // wait ran out (pressSettled_), and until they changed or the next release (pressSeen_).
  std::chrono::steady_clock::time_point releasedAt_{};
  Rect pressPatch_{};
  Bitmap pressPixels_;
  bool pressSettled_ = true;
  bool pressSeen_ = true;
  PressSettleWait settleWait_;
  Clock& clock_;
  StreamWatchdog watchdog_;       // used by the watching thread only
  std::uint64_t generation_ = 0;  // counts the streams received from the portal
  BgrxFrame meanwhile_;           // the last picture of a stream being replaced
  // The last button release of this program, for the watchdog: a stream silent after it stopped.
  struct Press {
    std::uint64_t serial = 0;
    std::uint64_t generation = 0;  // of the stream then
    std::uint32_t at = 0;
    std::uint64_t frames = 0;  // that stream's count then
  };
  Press lastPress_;
  int reconnects_ = 0;
  std::string reconnectReason_;
  bool stopWatching_ = false;
  std::condition_variable watchWake_;
  std::unique_ptr<PortalSession> portal_;  // its thread calls back into the members above
  std::thread watcher_;                    // last: it uses the portal
};

// The state line's words for a stage of the user's consent; empty when all is granted.
std::string accessNoticeFor(PortalStage stage, const std::string& detail);
// The state line's words while the screen is shared but no picture has come: `reconnects` fresh
// streams asked for so far, why the last was, and the PipeWire state of the current one.
std::string streamNoticeFor(int reconnects, const std::string& reason, const std::string& state);

}  // namespace vantro

/*
 * Presents a screen shared through the desktop portal as a desktop with one window, MONITOR. The
 * portal's callbacks, run on its thread, create a PipeWireCapture and record the stage. A watcher
 * thread feeds a StreamWatchdog and replaces a capture that gives no picture, keeping its last
 * frame on view meanwhile. Pointer moves and buttons go to the portal; each accepted release
 * records the pixels around the pointer, so the next captureScreen can wait for them to change and
 * time the delay for PressSettleWait. Shared state is under mutex_, and slow capture calls use a
 * copied shared_ptr outside it.
 */
#include "platform/wayland/wayland_desktop.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

namespace vantro {

namespace {

// Linux input event codes of the mouse buttons.
constexpr int BTN_LEFT_CODE = 0x110;
constexpr int BTN_RIGHT_CODE = 0x111;
constexpr int BTN_MIDDLE_CODE = 0x112;

// Anything but Left and Right, Middle included, maps to the middle button.
int buttonCode(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return BTN_LEFT_CODE;
    case MouseButton::Right:
      return BTN_RIGHT_CODE;
    case MouseButton::Middle:
      break;
  }
  return BTN_MIDDLE_CODE;
}

}  // namespace

// An empty notice means nothing to show. Ready has none, and Failed carries the portal's detail
// when there is one.
std::string accessNoticeFor(PortalStage stage, const std::string& detail) {
  switch (stage) {
    case PortalStage::Connecting:
      return "Asking the desktop for the screen...";
    case PortalStage::AskingScreen:
      return "Waiting for your permission to share the screen";
    case PortalStage::AskingPointer:
      return "Waiting for your permission to use the pointer";
    case PortalStage::Ready:
      return {};
    case PortalStage::PointerRefused:
      return "No remote interaction allowed: hints only (restart to allow it)";
    case PortalStage::Failed:
      break;
  }
  return detail.empty() ? "The screen is not shared" : "The screen is not shared: " + detail;
}

WaylandDesktop::WaylandDesktop(std::string restoreToken,
                               std::function<void(const std::string&)> saveRestoreToken,
                               Clock& clock)
    : clock_(clock) {
  PortalCallbacks callbacks;
  // These run on the portal's thread and capture this; the destructor ends that thread before the
  // members go.
  callbacks.screenShared = [this](int fd, std::uint32_t node, PixelSize size) {
    onScreenShared(fd, node, size);
  };
  callbacks.restoreToken = std::move(saveRestoreToken);
  callbacks.stageChanged = [this](PortalStage stage, const std::string& detail) {
    onStage(stage, detail);
  };
  portal_ = std::make_unique<PortalSession>(std::move(restoreToken), std::move(callbacks));
  // Started after portal_ is set, because the watcher calls portal_->reopenStream.
  watcher_ = std::thread([this] { watchStream(); });
}

WaylandDesktop::~WaylandDesktop() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex, so the wait's predicate cannot miss it between its check and the sleep.
    stopWatching_ = true;
  }
  watchWake_.notify_all();
  // The watcher is stopped first, since it may still call into portal_.
  watcher_.join();
  // The portal's thread ends before the capture it feeds goes.
  portal_.reset();
}

void WaylandDesktop::watchStream() {
  std::uint64_t watched = 0;    // the generation of the stream the watchdog knows
  std::uint64_t pressSeen = 0;  // the serial of the last press the watchdog knows
  std::unique_lock lock(mutex_);
  // Wakes every WATCH_INTERVAL_MS, or at once when stopping; the lock is held whenever the
  // predicate runs.
  while (!watchWake_.wait_for(lock, std::chrono::milliseconds(WATCH_INTERVAL_MS),
                              [this] { return stopWatching_; })) {
    std::shared_ptr<PipeWireCapture> capture = capture_;
    // continue keeps the lock held, as wait_for requires.
    if (!capture || stage_ == PortalStage::Failed) continue;
    const std::uint64_t generation = generation_;
    const Press press = lastPress_;
    // Unlocked before the capture and renewStream are used, because renewStream takes mutex_
    // itself and std::mutex is not recursive.
    lock.unlock();
    const std::uint32_t now = clock_.tickCount();
    // A new generation means onScreenShared installed a fresh capture since the last round.
    if (generation != watched) {
      watched = generation;
      watchdog_.connected(now);
    }
    // Only a release made on the current stream arms the silence check; a release on an older
    // stream is just marked as known.
    if (press.serial != pressSeen && press.generation == generation) {
      watchdog_.pressed(press.at, press.frames);
    }
    pressSeen = press.serial;
    const bool again = watchdog_.shouldReconnect(now, capture->phase(), capture->frameCount());
    if (again) {
      renewStream(watchdog_.lastWasBroken()   ? "The screen stream stopped"
                  : watchdog_.lastWasSilent() ? "No picture of the screen came after a press"
                                              : "No picture of the screen came");
    }
    lock.lock();
  }
}

void WaylandDesktop::renewStream(const std::string& reason) {
  std::shared_ptr<PipeWireCapture> old;
  {
    const std::lock_guard lock(mutex_);
    // No capture means a renewal is already under way or no stream has come yet, so there is
    // nothing to replace.
    if (!capture_) return;
    // The old stream goes before the fresh one is asked for: the compositor's stream is then
    // read by one stream of ours at a time.
    old = std::move(capture_);
    // reconnects_ only grows; accessNotice reports it together with the reason.
    ++reconnects_;
    reconnectReason_ = reason;
  }
  std::fprintf(stderr, "vantro: %s (stream %s): connecting to it again\n", reason.c_str(),
               old->state().c_str());
  // The last frame is taken while this reference is still held, outside the lock.
  BgrxFrame last = old->takeFrame();
  old.reset();
  {
    // The last picture stays on view until the fresh stream sends one: a black screen meanwhile
    // would read as the game gone.
    const std::lock_guard lock(mutex_);
    meanwhile_ = std::move(last);
  }
  // The fresh capture arrives later through onScreenShared on the portal's thread, which bumps
  // generation_.
  portal_->reopenStream();
}

// Runs on the portal's thread; only Failed and PointerRefused are logged.
void WaylandDesktop::onStage(PortalStage stage, const std::string& detail) {
  {
    const std::lock_guard lock(mutex_);
    // A screen that is shared stays shared when the pointer is refused.
    stage_ = stage;
    detail_ = detail;
  }
  if (stage == PortalStage::Failed || stage == PortalStage::PointerRefused) {
    std::fprintf(stderr, "vantro: %s\n", accessNoticeFor(stage, detail).c_str());
  }
}

void WaylandDesktop::onScreenShared(int fd, std::uint32_t node, PixelSize size) {
  std::string error;
  // Built before the lock is taken. On error it is discarded and the stage turns Failed.
  auto capture = std::make_shared<PipeWireCapture>(fd, node, error);
  const std::lock_guard lock(mutex_);
  if (!error.empty()) {
    stage_ = PortalStage::Failed;
    detail_ = error;
    return;
  }
  // The kept frame moves to the new capture, and meanwhile_ is left empty.
  capture->showMeanwhile(std::exchange(meanwhile_, {}));
  capture_ = std::move(capture);
  ++generation_;
  // The portal's size is used only until the capture knows its frame size.
  portalSize_ = size;
}

PortalStage WaylandDesktop::stage() {
  const std::lock_guard lock(mutex_);
  return stage_;
}

std::uint64_t WaylandDesktop::framesReceived() {
  std::shared_ptr<PipeWireCapture> capture;
  {
    const std::lock_guard lock(mutex_);
    capture = capture_;
  }
  return capture ? capture->frameCount() : 0;
}

std::string WaylandDesktop::streamState() {
  std::shared_ptr<PipeWireCapture> capture;
  {
    const std::lock_guard lock(mutex_);
    capture = capture_;
  }
  return capture ? capture->state() : "";
}

int WaylandDesktop::streamReconnects() {
  const std::lock_guard lock(mutex_);
  return reconnects_;
}

std::string WaylandDesktop::accessNotice() {
  std::shared_ptr<PipeWireCapture> capture;
  std::string notice;
  int reconnects = 0;
  std::string reason;
  {
    const std::lock_guard lock(mutex_);
    capture = capture_;
    notice = accessNoticeFor(stage_, detail_);
    reconnects = reconnects_;
    reason = reconnectReason_;
  }
  if (!notice.empty()) return notice;
  // The compositor sends a picture when the screen changes; until the first has come the game
  // cannot be seen, and the stream's state tells why when none ever comes.
  const bool waiting = capture ? capture->frameCount() == 0 : reconnects > 0;
  if (!waiting) return {};
  const std::string state = capture ? capture->state() : "asked for";
  return streamNoticeFor(reconnects, reason, state);
}

std::string streamNoticeFor(int reconnects, const std::string& reason, const std::string& state) {
  // Example: with 2 reconnects, reason "No picture of the screen came" and state S, the notice is
  // "No picture of the screen came: connected to it again (2 times, stream S)".
  if (reconnects == 0) return "Waiting for the first picture of the screen (stream " + state + ")";
  return reason + ": connected to it again (" + std::to_string(reconnects) +
         (reconnects == 1 ? " time" : " times") + ", stream " + state + ")";
}

PixelSize WaylandDesktop::screenSize() {
  std::shared_ptr<PipeWireCapture> capture;
  PixelSize size;
  {
    const std::lock_guard lock(mutex_);
    capture = capture_;
    size = portalSize_;
  }
  // The frame's own pixels win over the portal's reported size, which on a fractional scale is the
  // smaller logical one.
  if (capture) {
    const PixelSize frame = capture->frameSize();
    if (frame.width > 0 && frame.height > 0) return frame;
  }
  return size;
}

bool WaylandDesktop::shared() {
  const PixelSize size = screenSize();
  return size.width > 0 && size.height > 0;
}

// A single window, and none until a size is known.
std::vector<WindowHandle> WaylandDesktop::topLevelWindows() {
  if (!shared()) return {};
  return {MONITOR};
}

std::vector<WindowHandle> WaylandDesktop::childWindows(WindowHandle) {
  return {};
}

bool WaylandDesktop::isWindow(WindowHandle window) {
  return window == MONITOR && shared();
}

bool WaylandDesktop::isVisible(WindowHandle window) {
  return isWindow(window);
}

bool WaylandDesktop::isMinimised(WindowHandle) {
  return false;
}

std::string WaylandDesktop::windowTitle(WindowHandle window) {
  return isWindow(window) ? "Shared screen" : "";
}

std::string WaylandDesktop::windowClass(WindowHandle window) {
  return isWindow(window) ? "WaylandScreenCast" : "";
}

bool WaylandDesktop::isDesktopFurniture(WindowHandle) {
  return false;
}

PixelBounds WaylandDesktop::windowRect(WindowHandle window) {
  if (!isWindow(window)) return {};
  const PixelSize size = screenSize();
  return {0, 0, size.width, size.height};
}

WindowHandle WaylandDesktop::foregroundWindow() {
  return shared() ? MONITOR : 0;
}

void WaylandDesktop::setForegroundWindow(WindowHandle) {}

// Does not check sharing separately: with no size known, every point yields 0.
WindowHandle WaylandDesktop::windowFromPoint(int x, int y) {
  const PixelSize size = screenSize();
  return x >= 0 && y >= 0 && x < size.width && y < size.height ? MONITOR : 0;
}

Bitmap WaylandDesktop::captureScreen(const Rect& inclusive) {
  std::shared_ptr<PipeWireCapture> capture;
  bool settled = true;
  bool seen = true;
  std::chrono::steady_clock::time_point released;
  std::chrono::milliseconds limit{};
  Rect patch;
  Bitmap pixels;
  {
    const std::lock_guard lock(mutex_);
    capture = capture_;
    // Claimed here, so only the first capture after a release waits for the press to show.
    settled = pressSettled_;
    pressSettled_ = true;
    seen = pressSeen_;
    released = releasedAt_;
    limit = std::chrono::milliseconds(settleWait_.limitMs());
    patch = pressPatch_;
    // The before-press pixels are copied only while the press's effect has not yet been seen.
    if (!seen) pixels = pressPixels_;
  }
  // Between streams, the frame kept by renewStream is cropped instead.
  if (!capture) {
    const std::lock_guard lock(mutex_);
    return cropFrame(meanwhile_, inclusive);
  }
  const auto changed = [&] { return capture->crop(patch) != pixels; };
  // Long after the press, a change there is someone else's doing.
  const auto watchEnds = released + std::chrono::milliseconds(2 * PressSettleWait::MAX_MS);
  // Even a capture that does not wait checks once for the effect, up to 6000 ms after the release,
  // so a delay longer than the wait is still learned.
  bool appeared = !seen && std::chrono::steady_clock::now() < watchEnds && changed();
  // Polls every 4 ms until the patch changes or limitMs has passed since the release. Example: a
  // longest recent delay of 400 ms gives 800 ms; one of 200 ms gives the floor of 600.
  while (!settled && !appeared && std::chrono::steady_clock::now() < released + limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
    appeared = changed();
  }
  if (appeared) notePressSeen(released);
  return capture->crop(inclusive);
}

// Records the delay from the release to the effect at most once per release, for PressSettleWait.
void WaylandDesktop::notePressSeen(std::chrono::steady_clock::time_point released) {
  const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - released);
  const std::lock_guard lock(mutex_);
  // A release since then started another press's watch.
  if (pressSeen_ || releasedAt_ != released) return;
  pressSeen_ = true;
  // The before-press pixels are no longer needed.
  pressPixels_ = {};
  // Clamped to the uint32 range before seen, which caps it at MAX_MS.
  settleWait_.seen(static_cast<std::uint32_t>(std::min<std::int64_t>(delay.count(), UINT32_MAX)));
}

DesktopPoint WaylandDesktop::cursorPosition() {
  const std::lock_guard lock(mutex_);
  return pointer_;
}

void WaylandDesktop::moveMouseTo(int x, int y) {
  {
    const std::lock_guard lock(mutex_);
    // Recorded even when the portal refuses the move, so cursorPosition returns where the pointer
    // was sent.
    pointer_ = {x, y};
  }
  // screenSize gives the frame's pixels, which pointerMove maps onto the portal's stream size.
  portal_->movePointer({x, y}, screenSize());
}

void WaylandDesktop::pressButton(MouseButton button) {
  portal_->setButton(buttonCode(button), true);
}

void WaylandDesktop::releaseButton(MouseButton button) {
  // Only a release the portal accepted, on a live capture, starts a watch.
  if (!portal_->setButton(buttonCode(button), false)) return;
  const std::lock_guard lock(mutex_);
  if (!capture_) return;
  constexpr int REACH = 6;  // pixels on each side of the pointer
  releasedAt_ = std::chrono::steady_clock::now();
  pressPatch_ = {pointer_.x - REACH, pointer_.y - REACH, pointer_.x + REACH, pointer_.y + REACH};
  // A snapshot of the patch as it was at the release, which captureScreen compares against.
  pressPixels_ = capture_->crop(pressPatch_);
  pressSettled_ = false;
  pressSeen_ = false;
  // The serial tells the watcher a new press happened. generation ties it to this stream, and
  // frames records the stream's frame count at the release.
  lastPress_ = {lastPress_.serial + 1, generation_, clock_.tickCount(), capture_->frameCount()};
}

// No button state is read back; presses are only sent.
bool WaylandDesktop::isButtonDown(MouseButton) {
  return false;
}

bool WaylandDesktop::buttonsSwapped() {
  return false;
}

void WaylandDesktop::sendZoomResetChord() {}

}  // namespace vantro

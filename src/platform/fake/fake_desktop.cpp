/*
 * An in-memory desktop for tests. Windows live in a map by handle; top-level ones are also kept in
 * a stacking list ordered bottom to top, and children only in their parent's list. Hit-testing
 * walks the stacking list from the top, while screen capture paints it from the bottom, each
 * window followed by its pictured children clipped to it. Each input call records the event with
 * the clock's tick count and updates the cursor or button state. The clock is either the desktop's
 * own or one the caller passes in.
 */
#include "platform/fake/fake_desktop.h"

#include <algorithm>
#include <stdexcept>

namespace vantro {
namespace {

// The enum's underlying value is the index into buttonDown_.
int buttonIndex(MouseButton button) {
  return static_cast<int>(button);
}

// Inclusive intersection; right < left (or bottom < top) when empty.
Rect intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool isEmpty(const Rect& r) {
  return r.right < r.left || r.bottom < r.top;
}

// A window rectangle (right and bottom one past the end) as an inclusive one.
Rect inclusiveOf(const PixelBounds& outer) {
  // For example, a window with left 10 and right 20 covers columns 10 to 19.
  return {outer.left, outer.top, outer.right - 1, outer.bottom - 1};
}

}  // namespace

FakeDesktop::FakeDesktop() : clock_(&ownClock_) {}

// Only a pointer is kept, so the caller's clock must outlive the desktop.
FakeDesktop::FakeDesktop(FakeClock& clock) : clock_(&clock) {}

WindowHandle FakeDesktop::addWindow(FakeWindow window) {
  // Handles come from an increasing counter, so a removed window's handle is not handed out again.
  // A new top-level window goes on top of the stacking order.
  const WindowHandle handle = nextHandle_++;
  windows_[handle] = Entry{std::move(window), 0, {}};
  stacking_.push_back(handle);
  return handle;
}

WindowHandle FakeDesktop::addChildWindow(WindowHandle parent, FakeWindow window) {
  auto it = windows_.find(parent);
  if (it == windows_.end()) throw std::invalid_argument("FakeDesktop: no such parent window");
  const WindowHandle handle = nextHandle_++;
  it->second.children.push_back(handle);
  // Children stay out of stacking_: they are reached only through their parent and are drawn
  // inside it.
  windows_[handle] = Entry{std::move(window), parent, {}};
  return handle;
}

void FakeDesktop::removeWindow(WindowHandle window) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  // The list is copied because each recursive removal erases the child from this very list.
  const std::vector<WindowHandle> children = it->second.children;
  for (WindowHandle child : children) removeWindow(child);
  // Looked up anew after the children's removal, which erased other entries from windows_.
  it = windows_.find(window);
  const WindowHandle parent = it->second.parent;
  windows_.erase(it);
  if (parent != 0) {
    // The parent is still in the map, because a removal takes a window's children out before the
    // window itself.
    auto& siblings = windows_.at(parent).children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  }
  stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), window), stacking_.end());
  if (foreground_ == window) foreground_ = 0;
}

FakeWindow& FakeDesktop::window(WindowHandle window) {
  auto it = windows_.find(window);
  if (it == windows_.end()) throw std::invalid_argument("FakeDesktop: no such window");
  return it->second.record;
}

void FakeDesktop::raiseWindow(WindowHandle window) {
  auto it = std::find(stacking_.begin(), stacking_.end(), window);
  // Moving the one element to the end puts it on top and keeps the others' order: [1,2,3] raising
  // 1 gives [2,3,1]. Children are not in stacking_, so they are ignored.
  if (it != stacking_.end()) std::rotate(it, it + 1, stacking_.end());
}

void FakeDesktop::lowerWindow(WindowHandle window) {
  auto it = std::find(stacking_.begin(), stacking_.end(), window);
  // Moves the element to the front, the bottom of the stack: [1,2,3] lowering 3 gives [3,1,2].
  if (it != stacking_.end()) std::rotate(stacking_.begin(), it, it + 1);
}

std::vector<WindowHandle> FakeDesktop::topLevelWindows() {
  // Topmost first.
  return {stacking_.rbegin(), stacking_.rend()};
}

void FakeDesktop::setButtonDown(MouseButton button, bool down) {
  buttonDown_[buttonIndex(button)] = down;
}

const FakeDesktop::Entry* FakeDesktop::find(WindowHandle window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

std::vector<WindowHandle> FakeDesktop::childWindows(WindowHandle parent) {
  const Entry* entry = find(parent);
  return entry ? entry->children : std::vector<WindowHandle>{};
}

bool FakeDesktop::isWindow(WindowHandle window) {
  return find(window) != nullptr;
}

bool FakeDesktop::isVisible(WindowHandle window) {
  const Entry* entry = find(window);
  return entry && entry->record.visible;
}

bool FakeDesktop::isMinimised(WindowHandle window) {
  const Entry* entry = find(window);
  return entry && entry->record.minimised;
}

std::string FakeDesktop::windowTitle(WindowHandle window) {
  const Entry* entry = find(window);
  return entry ? entry->record.title : std::string();
}

std::string FakeDesktop::windowClass(WindowHandle window) {
  const Entry* entry = find(window);
  return entry ? entry->record.className : std::string();
}

bool FakeDesktop::isDesktopFurniture(WindowHandle window) {
  const Entry* entry = find(window);
  return entry && entry->record.furniture;
}

bool FakeDesktop::isOwnProcessWindow(WindowHandle window) {
  const Entry* entry = find(window);
  return entry && entry->record.ownProcess;
}

PixelBounds FakeDesktop::windowRect(WindowHandle window) {
  const Entry* entry = find(window);
  return entry ? entry->record.rect : PixelBounds{};
}

WindowHandle FakeDesktop::foregroundWindow() {
  return isWindow(foreground_) ? foreground_ : 0;
}

void FakeDesktop::setForegroundWindow(WindowHandle window) {
  // Every request is logged, including one for an unknown or minimised window.
  activations_.push_back(window);
  // A child's request climbs to its top-level ancestor, which is the window that gets raised and
  // becomes foreground.
  if (!isWindow(window)) return;
  while (windows_.at(window).parent != 0) window = windows_.at(window).parent;
  // A minimised window is neither raised nor made foreground.
  if (windows_.at(window).record.minimised) return;
  raiseWindow(window);
  foreground_ = window;
}

bool FakeDesktop::showsOnScreen(const Entry& entry) const {
  return entry.record.visible && !entry.record.minimised;
}

WindowHandle FakeDesktop::windowFromPoint(int x, int y) {
  // The topmost top-level window that shows and contains the point wins, its right and bottom
  // edges excluded. Children are not tested, so a point on a child yields its top-level window.
  if (x < 0 || y < 0 || x >= screen_.width || y >= screen_.height) return 0;
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    const WindowHandle handle = *it;
    const Entry& entry = windows_.at(handle);
    const PixelBounds& r = entry.record.rect;
    if (showsOnScreen(entry) && x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
      return handle;
    }
  }
  return 0;
}

void FakeDesktop::draw(Bitmap& target, const Rect& inclusive, const Entry& entry,
                       const Rect& clip) const {
  // Clipping to the parent's drawn area keeps a child inside its parent and inside the capture.
  const Rect area = intersect(clip, inclusiveOf(entry.record.rect));
  if (isEmpty(area)) return;
  const Bitmap& picture = entry.record.picture;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      const int px = x - entry.record.rect.left;
      const int py = y - entry.record.rect.top;
      // Pixels beyond the picture take the fill colour, so a window without a picture is a solid
      // block.
      const std::uint32_t colour =
          picture.contains(px, py) ? picture.pixel(px, py) : entry.record.fill;
      // Shifts into the shot's coordinates: when capturing from (100, 50), screen pixel (103, 52)
      // lands at (3, 2).
      target.setPixel(x - inclusive.left, y - inclusive.top, colour);
    }
  }
  for (WindowHandle child : entry.children) {
    const Entry& childEntry = windows_.at(child);
    // A child without a picture is skipped entirely, fill included.
    if (showsOnScreen(childEntry) && !childEntry.record.picture.empty()) {
      draw(target, inclusive, childEntry, area);
    }
  }
}

Bitmap FakeDesktop::captureScreen(const Rect& inclusive) {
  ++captures_;
  // Every call is counted, even an empty request, which gives an empty bitmap.
  if (isEmpty(inclusive)) return Bitmap();
  Bitmap shot(inclusive.width(), inclusive.height());
  const Rect clip = intersect(inclusive, {0, 0, screen_.width - 1, screen_.height - 1});
  // The shot keeps the requested size; when the request lies wholly off screen, no window is drawn
  // into it.
  if (isEmpty(clip)) return shot;
  // Drawn bottom to top, so higher windows overwrite lower ones.
  for (WindowHandle handle : stacking_) {
    const Entry& entry = windows_.at(handle);
    if (showsOnScreen(entry)) draw(shot, inclusive, entry, clip);
  }
  return shot;
}

void FakeDesktop::record(FakeInput input) {
  // Stamps the clock's current tick over whatever tick the caller passed.
  input.tick = clock_->tickCount();
  inputs_.push_back(input);
}

void FakeDesktop::moveMouseTo(int x, int y) {
  // The log keeps the requested point, while the cursor is clamped to the screen: on 1920 by 1080,
  // moving to (-5, 2000) leaves the cursor at (0, 1079).
  record({FakeInput::Kind::Move, 0, x, y, MouseButton::Left, 0});
  cursor_ = {std::clamp(x, 0, std::max(0, screen_.width - 1)),
             std::clamp(y, 0, std::max(0, screen_.height - 1))};
}

void FakeDesktop::pressButton(MouseButton button) {
  // Presses and releases are logged at the clamped cursor position.
  record({FakeInput::Kind::Press, 0, cursor_.x, cursor_.y, button, 0});
  buttonDown_[buttonIndex(button)] = true;
}

void FakeDesktop::releaseButton(MouseButton button) {
  record({FakeInput::Kind::Release, 0, cursor_.x, cursor_.y, button, 0});
  buttonDown_[buttonIndex(button)] = false;
}

bool FakeDesktop::isButtonDown(MouseButton button) {
  return buttonDown_[buttonIndex(button)];
}

void FakeDesktop::sendZoomResetChord() {
  // Logs the window that is foreground when the chord is sent, or 0 when there is none.
  record({FakeInput::Kind::ZoomResetChord, 0, cursor_.x, cursor_.y, MouseButton::Left,
          foregroundWindow()});
}

}  // namespace vantro

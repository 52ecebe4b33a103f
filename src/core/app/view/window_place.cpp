/*
 * Turns the window's top-left corner into "x,y" configuration text and back, and moves a window
 * rectangle onto a monitor when its top grip is on none. Small helpers measure span overlap,
 * shared area and squared gap, and clamp a span into a range. keepOnVisibleMonitor uses them in
 * two passes: first a reach test on every monitor, then a choice of the best monitor to press the
 * window into.
 */
#include "core/app/view/window_place.h"

#include <algorithm>
#include <cstdint>

#include "core/config/profile_text.h"

namespace vantro {

namespace {

std::int64_t overlap(std::int32_t lowA, std::int32_t highA, std::int32_t lowB, std::int32_t highB) {
  // Length of the overlap of two half-open spans, widened to 64 bits so extreme coordinates cannot
  // overflow. For [0,10) and [5,20) it is min(10,20) - max(0,5) = 5; spans that do not meet give
  // 0.
  return std::max<std::int64_t>(0, std::int64_t{std::min(highA, highB)} - std::max(lowA, lowB));
}

std::int64_t sharedArea(const PixelBounds& a, const PixelBounds& b) {
  return overlap(a.left, a.right, b.left, b.right) * overlap(a.top, a.bottom, b.top, b.bottom);
}

// How far apart two rectangles lie (0 when they touch or overlap), squared.
std::int64_t gapSquared(const PixelBounds& a, const PixelBounds& b) {
  const std::int64_t dx =
      std::max<std::int64_t>({0, std::int64_t{b.left} - a.right, std::int64_t{a.left} - b.right});
  const std::int64_t dy =
      std::max<std::int64_t>({0, std::int64_t{b.top} - a.bottom, std::int64_t{a.top} - b.bottom});
  // Squared, because it is only compared, so no root is needed. A window ending at x 100 with a
  // monitor starting at 130, and 40 rows apart, gives 30*30 + 40*40 = 2500.
  return dx * dx + dy * dy;
}

bool withinReach(const PixelBounds& window, const PixelBounds& monitor) {
  // The grip is the top strip, at most REACHABLE_GRIP_HEIGHT rows high; a shorter window uses its
  // whole height.
  const PixelBounds grip{window.left, window.top, window.right,
                         window.top + std::min(REACHABLE_GRIP_HEIGHT, window.height())};
  // Both conditions must hold on the same monitor: 48 columns across and the grip's full height
  // down.
  return overlap(grip.left, grip.right, monitor.left, monitor.right) >= REACHABLE_GRIP_WIDTH &&
         overlap(grip.top, grip.bottom, monitor.top, monitor.bottom) >= grip.height();
}

// The start of a span of `length` moved into [low, high); at `low` when it is longer.
std::int32_t pressedInto(std::int32_t start, std::int32_t length, std::int32_t low,
                         std::int32_t high) {
  // For a 300-wide span at 1900 in [0,1920), min(1900, 1620) = 1620. When the span is longer than
  // the range, high - length falls below low, so the result is low.
  return std::max(low, std::min(start, high - length));
}

}  // namespace

std::string windowPlaceText(DesktopPoint corner) {
  return std::to_string(corner.x) + "," + std::to_string(corner.y);
}

std::optional<DesktopPoint> parseWindowPlace(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<std::int32_t> x = profile::parseIntInRange(text.substr(0, comma));
  const std::optional<std::int32_t> y = profile::parseIntInRange(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  // Only numbers: "12abc" would read as 12 and hide a damaged value.
  if (std::to_string(*x) + "," + std::to_string(*y) != text) return std::nullopt;
  return DesktopPoint{*x, *y};
}

PixelBounds keepOnVisibleMonitor(const PixelBounds& window, std::span<const PixelBounds> monitors) {
  if (monitors.empty()) return window;
  for (const PixelBounds& monitor : monitors) {
    // One monitor holding the grip is enough, however much of the window lies elsewhere.
    if (withinReach(window, monitor)) return window;
  }
  const PixelBounds* best = &monitors.front();
  for (const PixelBounds& monitor : monitors) {
    const std::int64_t shared = sharedArea(window, monitor);
    const std::int64_t bestShared = sharedArea(window, *best);
    // Larger shared area wins. The gap only decides between monitors that both share nothing; on
    // equal ties the earlier monitor stays.
    if (shared > bestShared || (shared == bestShared && shared == 0 &&
                                gapSquared(window, monitor) < gapSquared(window, *best))) {
      best = &monitor;
    }
  }
  const std::int32_t left = pressedInto(window.left, window.width(), best->left, best->right);
  const std::int32_t top = pressedInto(window.top, window.height(), best->top, best->bottom);
  // Only the position changes; width and height are kept.
  return {left, top, left + window.width(), top + window.height()};
}

}  // namespace vantro

/*
 * Computes the main window's geometry from its client size: the status slots' rectangles, a larger
 * window size for high-resolution screens, and the positions of the buttons, display and ticker
 * strip for the expanded or collapsed state.
 */
#include "core/app/view/window_layout.h"

#include "core/ticker/status_bar_ticker.h"

namespace vantro {

// Bounds are given as left, top, right, bottom. Every slot is placed relative to the client's
// right and bottom edges, and the state slot also stretches with the width.
std::array<PixelBounds, STATUS_SLOT_COUNT> statusSlotRects(int w, int h) {
  return {{
      {9, h - 19, w - 75, h - 2},            // 0: state
      {w - 59, h - 19, w, h - 4},            // 1: clock
      {w - 218, h - 138, w - 116, h - 125},  // 2: games
      {w - 115, h - 138, w - 5, h - 125},    // 3: high score
      {w - 115, h - 120, w - 5, h - 105},    // 4: unused
      {w - 218, h - 120, w - 114, h - 105},  // 5: tokens
  }};
}

std::optional<PixelSize> windowSizeForResolution(int dpiX, int dpiY) {
  // The horizontal and vertical resolutions are averaged, and 96 or less keeps the default size.
  // Example: 120 gives a height factor of 1.18, 144 gives 1.21 and 150 gives 1.39, while the width
  // is always 1.03 times the skin's.
  const int dpi = (dpiX + dpiY) / 2;
  if (dpi <= 96) return std::nullopt;
  const double heightFactor = dpi > 144 ? 1.39 : dpi > 120 ? 1.21 : 1.18;
  return PixelSize{static_cast<int>(SKIN_SIZE.width * 1.03),
                   static_cast<int>(SKIN_SIZE.height * heightFactor)};
}

PixelBounds shiftedDown(const PixelBounds& rect, int dy) {
  return {rect.left, rect.top + dy, rect.right, rect.bottom + dy};
}

WindowLayout windowLayout(PixelSize clientNow, bool expandedNow, bool expanded) {
  // The height changes only when the state switches: collapsing removes COLLAPSE_HEIGHT and
  // expanding adds it back.
  const int heightChange = expanded == expandedNow ? 0
                           : expanded              ? COLLAPSE_HEIGHT
                                                   : -COLLAPSE_HEIGHT;
  // The buttons sit COLLAPSE_HEIGHT higher whenever the window is collapsed, whatever the previous
  // state, since their rectangles are the expanded positions.
  const int buttonShift = expanded ? 0 : -COLLAPSE_HEIGHT;
  WindowLayout layout;
  layout.client = {clientNow.width, clientNow.height + heightChange};
  layout.autoPlay = shiftedDown(AUTO_PLAY_BUTTON_RECT, buttonShift);
  layout.showHint = shiftedDown(SHOW_HINT_BUTTON_RECT, buttonShift);
  layout.playHint = shiftedDown(PLAY_HINT_BUTTON_RECT, buttonShift);
  layout.collapse = shiftedDown(COLLAPSE_BUTTON_RECT, buttonShift);
  layout.displayShown = expanded;
  // The ticker strip is placed from the new client size, after the height change.
  const TickerStripPlace strip = tickerStripPlace(layout.client.width, layout.client.height);
  layout.tickerStrip = {strip.x, strip.y, strip.x + strip.width, strip.y + strip.height};
  return layout;
}

}  // namespace vantro

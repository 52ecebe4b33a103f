#pragma once

#include <QRect>
#include <array>

#include "core/app/view/window_layout.h"

// Where the main window puts its controls and texts on the skin, in client pixels of the
// 227 x 328 window: the window's own layout, so the artwork frames exactly the places the
// program uses.
namespace art {

constexpr QRect toQRect(const vantro::PixelBounds& r) {
  return QRect(r.left, r.top, r.width(), r.height());
}

inline constexpr int SKIN_WIDTH = vantro::SKIN_SIZE.width;
inline constexpr int SKIN_HEIGHT = vantro::SKIN_SIZE.height;
inline constexpr int BUTTON_WIDTH = vantro::SHOW_HINT_BUTTON_RECT.width();
inline constexpr int BUTTON_HEIGHT = vantro::SHOW_HINT_BUTTON_RECT.height();

// Show Hint, Play Hint, AutoPlay, Collapse.
inline constexpr std::array<QRect, 4> BUTTON_SLOTS{
    toQRect(vantro::SHOW_HINT_BUTTON_RECT), toQRect(vantro::PLAY_HINT_BUTTON_RECT),
    toQRect(vantro::AUTO_PLAY_BUTTON_RECT), toQRect(vantro::COLLAPSE_BUTTON_RECT)};

// The board display's panel as the skin draws it, inside the display control's place; its
// content reaches down to row 177.
inline constexpr QRect DISPLAY_AREA(8, 11, 212, 168);

// Status texts, slots 0 to 5, on the expanded skin.
inline std::array<QRect, vantro::STATUS_SLOT_COUNT> statusSlots() {
  std::array<QRect, vantro::STATUS_SLOT_COUNT> rects{};
  const auto places = vantro::statusSlotRects(SKIN_WIDTH, SKIN_HEIGHT);
  for (std::size_t i = 0; i < rects.size(); ++i) rects[i] = toQRect(places[i]);
  return rects;
}

// The news ticker's strip, W - 75, H - 17, 71 x 14.
inline constexpr QRect TICKER_STRIP(SKIN_WIDTH - 75, SKIN_HEIGHT - 17, 71, 14);

// The window shows the skin from this row down while collapsed.
inline constexpr int COLLAPSED_TOP = vantro::COLLAPSE_HEIGHT;

}  // namespace art

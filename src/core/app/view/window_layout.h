#pragma once

#include <array>
#include <optional>

#include "core/app/view/status_texts.h"
#include "core/common/geometry.h"

namespace vantro {

// The main window's geometry. The skin bitmap is drawn at its own size, so these places are
// where its artwork puts the display frame, the button slots and the status strip.
inline constexpr PixelSize SKIN_SIZE{227, 328};
inline constexpr int COLLAPSE_HEIGHT = 232;

inline constexpr PixelBounds SHOW_HINT_BUTTON_RECT{11, 237, 11 + 98, 237 + 30};
inline constexpr PixelBounds PLAY_HINT_BUTTON_RECT{11, 270, 11 + 98, 270 + 30};
inline constexpr PixelBounds AUTO_PLAY_BUTTON_RECT{118, 237, 118 + 98, 237 + 30};
inline constexpr PixelBounds COLLAPSE_BUTTON_RECT{118, 270, 118 + 98, 270 + 30};
// The board display keeps this place at every resolution: it paints the skin from (8, 11) under
// the board picture, so only here does its background line up with the frame around it.
inline constexpr PixelBounds DISPLAY_RECT{8, 11, 8 + 220, 11 + 180};

// The six status slots for a client area of the given size. They hang from the bottom edge,
// so a collapsed window keeps slots 0 and 1 in its status strip.
std::array<PixelBounds, STATUS_SLOT_COUNT> statusSlotRects(int clientWidth, int clientHeight);

// The window size for the screen's logical resolution (dots per inch across and down), or
// nothing when the window keeps its own size (96 dots per inch or less).
std::optional<PixelSize> windowSizeForResolution(int dpiX, int dpiY);

// A rectangle moved vertically, as Collapse and Expand move the buttons.
PixelBounds shiftedDown(const PixelBounds& rect, int dy);

// Where the window's parts sit in one of its two states. Collapsed, the board display hides and
// the client area loses COLLAPSE_HEIGHT from the top of the skin, so the buttons move up with
// the status strip and the ticker keeps its room at the bottom right.
struct WindowLayout {
  PixelSize client;
  PixelBounds autoPlay;
  PixelBounds showHint;
  PixelBounds playHint;
  PixelBounds collapse;
  bool displayShown = true;
  PixelBounds tickerStrip;
  friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// The layout for `expanded`, from the client area the window has now (`clientNow`, in the state
// `expandedNow`): the width stays, and the height changes only when the state does, so a size
// the resolution gave the window is kept.
WindowLayout windowLayout(PixelSize clientNow, bool expandedNow, bool expanded);

}  // namespace vantro

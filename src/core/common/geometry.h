#pragma once

#include <cstdint>

namespace vantro {

// A point in game-window coordinates: pixels from the top-left of the game window's outer
// rectangle, frame included, as every point the game screen reads and the solver chooses. Not a
// point of the screen, despite its long-standing name; the move execution alone turns it into a
// DesktopPoint, at the moment of a click. (-1, -1) means "no point".
struct ScreenPoint {
  std::int32_t x = -1;
  std::int32_t y = -1;

  constexpr bool isNone() const { return x == -1 && y == -1; }
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

inline constexpr ScreenPoint NO_POINT{-1, -1};

// A point in screen pixels, from the top-left corner of the whole screen: where the desktop puts
// the pointer and its windows. Game-window points (ScreenPoint) become these only when the
// moves are played.
struct DesktopPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const DesktopPoint&, const DesktopPoint&) = default;
};

// A rectangle of pixels as desktops and toolkits hand them out: right and bottom lie one past the
// last pixel, so it covers right - left by bottom - top pixels. A window's outer rectangle (frame
// included) in screen pixels, or a place in a window's own client area. Not a Rect, whose edges
// are both inclusive.
struct PixelBounds {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  constexpr std::int32_t width() const { return right - left; }
  constexpr std::int32_t height() const { return bottom - top; }
  // A game-window point (relative to the outer rectangle's top-left corner) on the screen.
  constexpr DesktopPoint toDesktop(ScreenPoint point) const {
    return {point.x + left, point.y + top};
  }
  friend bool operator==(const PixelBounds&, const PixelBounds&) = default;
};

// A rectangle with both edges inclusive, as the game screen's records keep them (game-window
// coordinates) and captures are asked for: it covers right - left + 1 by bottom - top + 1 pixels.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  constexpr std::int32_t width() const { return right - left + 1; }
  constexpr std::int32_t height() const { return bottom - top + 1; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A size in pixels: of the screen, of a picture as it is drawn.
struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

}  // namespace vantro

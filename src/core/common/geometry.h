#pragma once

#include <cstdint>

namespace vantro {

// A point in game-window coordinates (pixels from the top-left of the game window's outer
// rectangle, frame included). (-1, -1) means "no point".
struct ScreenPoint {
  std::int32_t x = -1;
  std::int32_t y = -1;

  bool isNone() const { return x == -1 && y == -1; }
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

// A window's outer rectangle (frame included) in screen pixels, as desktops report it: right and
// bottom lie one past the last pixel, so it covers right - left by bottom - top pixels. Not a
// Rect, whose edges are both inclusive.
struct WindowBounds {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t width() const { return right - left; }
  std::int32_t height() const { return bottom - top; }
  // A game-window point (relative to the outer rectangle's top-left corner) on the screen.
  DesktopPoint toDesktop(ScreenPoint point) const { return {point.x + left, point.y + top}; }
  friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// A rectangle with both edges inclusive: it covers right - left + 1 by bottom - top + 1 pixels.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t width() const { return right - left + 1; }
  std::int32_t height() const { return bottom - top + 1; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vantro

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

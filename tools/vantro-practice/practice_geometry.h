#pragma once

#include <cstdint>

namespace vantro::practice {

// Where the page draws things, in canvas pixels. Everything is placed relative to the anchor.
inline constexpr int CANVAS_WIDTH = 920;
inline constexpr int CANVAS_HEIGHT = 520;
inline constexpr int ANCHOR_X = 352;
inline constexpr int ANCHOR_Y = 400;

enum class Layout { ORDINARY, FACEBOOK };
enum class BalloonSize { LARGE, SMALL };

struct CellGrid {
  int pitch;
  int firstX;  // centre of the top-left cell
  int firstY;
  int radius;
};
inline constexpr CellGrid LARGE_GRID{45, ANCHOR_X - 297, ANCHOR_Y - 247, 19};
inline constexpr CellGrid SMALL_GRID{35, ANCHOR_X - 267, ANCHOR_Y - 247, 14};
inline constexpr const CellGrid& gridOf(BalloonSize size) {
  return size == BalloonSize::SMALL ? SMALL_GRID : LARGE_GRID;
}

// Inclusive rectangle test, as the page's hit areas are written.
inline constexpr bool inside(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// A sand bag tile's size and its hit margin.
inline constexpr int SAND_BAG_WIDTH = 10;
inline constexpr int SAND_BAG_HEIGHT = 9;

}  // namespace vantro::practice

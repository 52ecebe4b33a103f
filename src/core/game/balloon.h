#pragma once

#include <cstdint>
#include <vector>

#include "core/common/geometry.h"

namespace vantro {

inline constexpr int BOARD_COLUMNS = 7;
inline constexpr int BOARD_ROWS = 7;
inline constexpr int BOARD_CELLS = 49;

// Balloon colours as the board reader assigns them; 0 is "no balloon".
enum BalloonColour : std::int32_t {
  COLOUR_NONE = 0,
  COLOUR_BLUE = 1,
  COLOUR_RED = 2,
  COLOUR_GREEN = 3,
  COLOUR_YELLOW = 4,
  COLOUR_PURPLE = 5,
};

// One cell of the board.
class balloon {
 public:
  virtual ~balloon() = default;
  balloon() = default;
  balloon(const balloon&) = default;
  balloon& operator=(const balloon&) = default;

  bool isObject =
      false;  // not a balloon: never grouped, never counted, but rises and holds its column
  bool visited = false;  // scratch mark of the group enumeration
  bool doomed = false;   // marked for removal by a pop
  std::int32_t colour = COLOUR_NONE;
  ScreenPoint point{};  // where the balloon was read; a click there pops it
};

// 49 cells, row-major from the top-left: index = row * 7 + column.
using Board = std::vector<balloon>;

}  // namespace vantro

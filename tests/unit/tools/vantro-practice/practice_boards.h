#pragma once

#include <initializer_list>
#include <string>

#include "core/common/geometry.h"
#include "practice_geometry.h"

namespace vantro::practice {

// A board of the large balloons as its rows from the top, each seven cells, padded with empty
// rows.
inline std::string rows(std::initializer_list<const char*> top) {
  std::string text;
  for (const char* row : top) text += row;
  return text + std::string(49 - text.size(), '0');
}

// The centre of a cell of the large balloons' board, counted row by row from the top left.
inline ScreenPoint centreOf(int cell) {
  return {LARGE_GRID.firstX + LARGE_GRID.pitch * (cell % 7),
          LARGE_GRID.firstY + LARGE_GRID.pitch * (cell / 7)};
}

}  // namespace vantro::practice

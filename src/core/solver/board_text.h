#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/geometry.h"
#include "core/game/balloon.h"

namespace vantro {

// A board written as text: 49 characters row by row from the top-left, '0' for an empty cell,
// '1' to '5' for the colours (blue, red, green, yellow, purple) and 'o' for an object. Used by
// the tools and tests to read and write boards.

inline constexpr std::int32_t TEXT_BOARD_PITCH = 45;  // cell pitch of the points given to cells
inline constexpr std::int32_t TEXT_BOARD_FIRST_CENTRE = 22;

// The point of a cell on the text board's grid, and the cell at a point (-1 when none).
ScreenPoint textBoardPoint(std::int32_t cell);
std::int32_t textBoardCellAt(ScreenPoint point);

// The board a line describes, every record's point on the grid; std::nullopt with `error` set
// when the line is not a board. Surrounding blanks are ignored.
std::optional<Board> parseBoardText(std::string_view line, std::string& error);

// The text of a board of 49 records (the inverse of parseBoardText).
std::string boardText(const Board& board);

// Puts every record's point back on the grid, as a fresh read of the screen would.
void placeOnTextGrid(Board& board);

}  // namespace vantro

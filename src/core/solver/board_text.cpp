/*
 * Converts between a 49-character text line and a Board. Each cell gets a point on a grid with
 * TEXT_BOARD_PITCH spacing, starting at TEXT_BOARD_FIRST_CENTRE, and textBoardCellAt maps those
 * points back to cells.
 */
#include "core/solver/board_text.h"

namespace vantro {

ScreenPoint textBoardPoint(std::int32_t cell) {
  // The column comes from cell % BOARD_COLUMNS and the row from the quotient. Cell 0 is (22, 22),
  // and each step right along a row adds 45 to x.
  return {TEXT_BOARD_FIRST_CENTRE + TEXT_BOARD_PITCH * (cell % BOARD_COLUMNS),
          TEXT_BOARD_FIRST_CENTRE + TEXT_BOARD_PITCH * (cell / BOARD_COLUMNS)};
}

std::int32_t textBoardCellAt(ScreenPoint point) {
  // A linear scan that matches exact grid points only; any other point, even one pixel off, gives
  // -1.
  for (std::int32_t cell = 0; cell < BOARD_CELLS; ++cell) {
    if (textBoardPoint(cell) == point) return cell;
  }
  return -1;
}

std::optional<Board> parseBoardText(std::string_view line, std::string& error) {
  const auto first = line.find_first_not_of(" \t\r\n");
  const auto last = line.find_last_not_of(" \t\r\n");
  // A line of blanks only becomes empty and fails the size check below, reporting 0 cells.
  line =
      first == std::string_view::npos ? std::string_view{} : line.substr(first, last - first + 1);
  if (line.size() != static_cast<std::size_t>(BOARD_CELLS)) {
    error = "a board needs 49 cells, this line has " + std::to_string(line.size());
    return std::nullopt;
  }
  Board board(static_cast<std::size_t>(BOARD_CELLS));
  for (std::int32_t cell = 0; cell < BOARD_CELLS; ++cell) {
    const char c = line[static_cast<std::size_t>(cell)];
    balloon& record = board[static_cast<std::size_t>(cell)];
    if (c >= '0' && c <= '5') {
      record.colour = c - '0';
    } else if (c == 'o') {
      record.isObject = true;
    } else {
      // Cells are numbered from 1 in the message.
      error = "cell " + std::to_string(cell + 1) + " is '" + std::string(1, c) +
              "', expected 0 to 5 or o";
      return std::nullopt;
    }
    record.point = textBoardPoint(cell);
  }
  return board;
}

std::string boardText(const Board& board) {
  std::string text;
  text.reserve(board.size());
  for (const balloon& record : board) {
    // An object is written as 'o' whatever its colour. A colour outside COLOUR_NONE to
    // COLOUR_PURPLE becomes '?', which parseBoardText rejects.
    if (record.isObject) {
      text += 'o';
    } else if (record.colour >= COLOUR_NONE && record.colour <= COLOUR_PURPLE) {
      text += static_cast<char>('0' + record.colour);
    } else {
      text += '?';
    }
  }
  return text;
}

void placeOnTextGrid(Board& board) {
  // Uses the board's own size, so boards of any length are placed.
  for (std::size_t cell = 0; cell < board.size(); ++cell) {
    board[cell].point = textBoardPoint(static_cast<std::int32_t>(cell));
  }
}

}  // namespace vantro

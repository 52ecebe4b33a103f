/*
 * Applies the pop rules to a 49-cell record board. GroupWalk does one flood fill from a start cell
 * and can mark the cells it reaches doomed or visited. scanGroups walks each candidate twice: once
 * to measure it, then again to mark the whole group visited so its other cells are skipped. A pop
 * marks a group doomed, then collapse runs rise, which pulls the cells below up over each doomed
 * cell, before closeColumns shifts empty columns left. Each function that groups or moves cells
 * first checks that the board has exactly 49 cells.
 */
#include "core/game/board_rules.h"

#include <algorithm>
#include <array>

namespace vantro {
namespace {

bool isWholeBoard(const Board& board) {
  return board.size() == static_cast<std::size_t>(BOARD_CELLS);
}

bool sameRow(std::int32_t a, std::int32_t b) {
  return a / BOARD_COLUMNS == b / BOARD_COLUMNS;
}

// One outermost group walk: its visited list and reference colour live only as long as it does.
class GroupWalk {
 public:
  // The reference colour comes from the start cell, so a walk started on a cell without colour
  // returns 0 at once.
  GroupWalk(Board& board, std::int32_t start) : board_(board), colour_(cell(start).colour) {}

  // Depth first in the order right, below, left, above; every examined index enters the visited
  // list, matching or not, so no cell is examined twice.
  std::int32_t walk(std::int32_t index, bool mark, bool setVisited) {
    visited_[visitedCount_++] = index;
    balloon& here = cell(index);
    // A start with no colour gives every walk 0, so cells without colour never form a group.
    if (colour_ == COLOUR_NONE || here.colour != colour_) return 0;
    if (mark) here.doomed = true;
    if (setVisited) here.visited = true;
    std::int32_t size = 1;
    const std::int32_t right = index + 1;
    const std::int32_t below = index + BOARD_COLUMNS;
    const std::int32_t left = index - 1;
    const std::int32_t above = index - BOARD_COLUMNS;
    // sameRow stops wrapping at the edge: from index 6 (row 0, column 6), right is 7, which is row
    // 1, column 0, so it is skipped.
    if (right < BOARD_CELLS && sameRow(right, index) && unseen(right)) {
      size += walk(right, mark, setVisited);
    }
    // Above and below stay in the same column, so only the board bounds need checking.
    if (below < BOARD_CELLS && unseen(below)) size += walk(below, mark, setVisited);
    if (left >= 0 && sameRow(left, index) && unseen(left)) size += walk(left, mark, setVisited);
    if (above >= 0 && unseen(above)) size += walk(above, mark, setVisited);
    return size;
  }

 private:
  balloon& cell(std::int32_t index) { return board_[static_cast<std::size_t>(index)]; }
  bool unseen(std::int32_t index) const {
    const auto end = visited_.begin() + visitedCount_;
    return std::find(visited_.begin(), end, index) == end;
  }

  Board& board_;
  std::int32_t colour_;
  // Each cell enters at most once, so 49 entries always suffice.
  std::array<std::int32_t, BOARD_CELLS> visited_;
  // Entries of visited_ past this count are never set and never searched.
  std::size_t visitedCount_ = 0;
};

bool validCell(const Board& board, std::int32_t cell) {
  return isWholeBoard(board) && cell >= 0 && cell < BOARD_CELLS;
}

// Scans the board for poppable groups in index order and returns the lowest index of the k-th
// (or -1 with the number of groups found in `count`). k = 0 counts all of them.
std::int32_t scanGroups(Board& board, std::int32_t k, std::int32_t& count) {
  count = 0;
  if (!isWholeBoard(board)) return -1;
  std::int32_t found = -1;
  for (std::int32_t i = 0; i < BOARD_CELLS; ++i) {
    // Only cells of counted groups (two or more) carry the visited mark; a single cell is walked
    // again whenever it is reached.
    if (board[static_cast<std::size_t>(i)].visited) continue;
    // The first walk only measures, leaving no marks, so a single cell is not flagged.
    if (GroupWalk(board, i).walk(i, false, false) < 2) continue;
    GroupWalk(board, i).walk(i, false, true);
    ++count;
    // With k = 0, this never matches because count is at least 1 here, so every group gets
    // counted.
    if (count == k) {
      found = i;
      break;
    }
  }
  // Clearing runs on the early break too, so the next scan starts without stale marks.
  for (balloon& cell : board) cell.visited = false;
  return found;
}

// Resets colour, point and all flags, so the vacated cell reads as empty.
void makeDefault(balloon& cell) {
  cell = balloon{};
}

void rise(Board& board) {
  for (std::int32_t i = 0; i < BOARD_CELLS; ++i) {
    // A while loop rather than an if: the cell that rises into i may itself be doomed. With cells
    // 3 and 10 doomed, the first shift moves 10 into 3, and the loop runs again.
    while (board[static_cast<std::size_t>(i)].doomed) {
      std::int32_t j = i;
      // j stops at the bottom cell of the column (index 42 or above), which then gets a default
      // cell.
      for (; j + BOARD_COLUMNS < BOARD_CELLS; j += BOARD_COLUMNS) {
        board[static_cast<std::size_t>(j)] = board[static_cast<std::size_t>(j + BOARD_COLUMNS)];
      }
      makeDefault(board[static_cast<std::size_t>(j)]);
    }
  }
}

void closeColumns(Board& board) {
  const auto top = [&board](std::int32_t column) -> const balloon& {
    return board[static_cast<std::size_t>(column)];
  };
  // After a shift, a stays put, because the column that moved into a may be empty too; each shift
  // leaves an empty column at the right, so the loop ends.
  for (std::int32_t a = 0; a < BOARD_COLUMNS;) {
    const bool empty = top(a).colour == COLOUR_NONE && !top(a).isObject;
    bool balloonToTheRight = false;
    for (std::int32_t c = a + 1; c < BOARD_COLUMNS; ++c) {
      // Only colour is checked here, so a column to the right whose top cell has no colour does
      // not cause a shift.
      if (top(c).colour != COLOUR_NONE) balloonToTheRight = true;
    }
    if (!empty || !balloonToTheRight) {
      ++a;
      continue;
    }
    for (std::int32_t row = 0; row < BOARD_ROWS; ++row) {
      const std::int32_t first = row * BOARD_COLUMNS;
      for (std::int32_t c = a; c < BOARD_COLUMNS - 1; ++c) {
        board[static_cast<std::size_t>(first + c)] = board[static_cast<std::size_t>(first + c + 1)];
      }
      makeDefault(board[static_cast<std::size_t>(first + BOARD_COLUMNS - 1)]);
    }
  }
}

}  // namespace

std::int32_t groupSize(Board& board, std::int32_t cell, bool mark) {
  if (!validCell(board, cell)) return 0;
  return GroupWalk(board, cell).walk(cell, mark, false);
}

std::int32_t countGroups(Board& board) {
  std::int32_t count = 0;
  scanGroups(board, 0, count);
  return count;
}

std::int32_t nthGroupCell(Board& board, std::int32_t k) {
  // k below 1 is refused because scanGroups reads k = 0 as "count all".
  if (k < 1) return -1;
  std::int32_t count = 0;
  return scanGroups(board, k, count);
}

void popGroup(Board& board, std::int32_t cell) {
  // For an invalid cell nothing is marked, but collapse still removes any cells already doomed.
  groupSize(board, cell, true);
  collapse(board);
}

void collapse(Board& board) {
  if (!isWholeBoard(board)) return;
  rise(board);
  closeColumns(board);
}

std::int32_t countBalloons(const Board& board) {
  return static_cast<std::int32_t>(std::count_if(
      board.begin(), board.end(), [](const balloon& cell) { return cell.colour != COLOUR_NONE; }));
}

bool boardsDiffer(const Board& a, const Board& b) {
  if (a.size() != b.size()) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].colour != b[i].colour || a[i].point != b[i].point) return true;
  }
  return false;
}

}  // namespace vantro

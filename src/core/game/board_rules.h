#pragma once

#include <cstdint>

#include "core/game/balloon.h"

namespace vantro {

// The rules of a pop on the record board. These are the reference form of the game: the search
// plays on the packed form (packed_board.h), which must agree with them move for move.
//
// Groups and moves need a board of BOARD_CELLS records. On a board of any other size (the screen
// board is empty before the first read) nothing is grouped or moved, and no cell outside the
// records is ever touched.

// Number of cells in the group that contains `cell` (0 for an empty or object cell, or an index
// outside the board). With `mark`, every cell of the group gets `doomed`.
std::int32_t groupSize(Board& board, std::int32_t cell, bool mark);

// Number of poppable groups (two or more cells).
std::int32_t countGroups(Board& board);

// Lowest index of the k-th poppable group (k counted from 1) in index order, or -1 when there
// are fewer than k groups.
std::int32_t nthGroupCell(Board& board, std::int32_t k);

// Marks the group of `cell` doomed and collapses the board.
void popGroup(Board& board, std::int32_t cell);

// Removes the doomed cells: the cells below rise to close each gap, then every column whose top
// cell is empty (and holds no object) is closed from the right, provided some top cell to its
// right holds a balloon.
void collapse(Board& board);

// Number of cells holding a balloon (objects are not counted).
std::int32_t countBalloons(const Board& board);

// True when the sizes differ or any cell's colour or point differs; the flags are not compared.
bool boardsDiffer(const Board& a, const Board& b);

}  // namespace vantro

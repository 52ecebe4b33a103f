/*
 * Supplies the solver benchmarks with reproducible full boards: one seeded generator fills each
 * board in turn, so the first 100 boards of randomBoards(500) equal randomBoards(100).
 */
#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "core/game/balloon.h"
#include "core/solver/board_text.h"

namespace vantro::bench {

// Full 7 x 7 boards in five colours, the same every run.
inline std::vector<Board> randomBoards(std::size_t count) {
  std::mt19937 generator(2026);
  // Both ends are inclusive, so each cell takes any colour from COLOUR_BLUE through COLOUR_PURPLE
  // with equal chance.
  std::uniform_int_distribution<int> colour(COLOUR_BLUE, COLOUR_PURPLE);
  std::vector<Board> boards;
  for (std::size_t b = 0; b < count; ++b) {
    Board board(static_cast<std::size_t>(BOARD_CELLS));
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
      board[static_cast<std::size_t>(cell)].colour = colour(generator);
      board[static_cast<std::size_t>(cell)].point = textBoardPoint(cell);
    }
    boards.push_back(board);
  }
  return boards;
}

}  // namespace vantro::bench

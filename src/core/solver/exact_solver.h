#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "core/platform/clock.h"
#include "core/solver/packed_board.h"
#include "core/solver/transposition_table.h"

namespace vantro {

// What ends an exact search before it has proved its line the best: an abort, the time budget
// (measured from `start`), or a line that leaves no more than `goal` balloons.
struct ExactStops {
  static constexpr std::uint32_t NO_BUDGET = std::numeric_limits<std::uint32_t>::max();

  const std::atomic<bool>& abort;
  const std::atomic<std::int32_t>& goal;
  Clock& clock;
  std::uint32_t start = 0;
  std::uint32_t budgetMs = NO_BUDGET;
};

enum class ExactEnd {
  Proven,   // no line leaves fewer balloons than the one found
  Goal,     // the line found reaches the goal
  Time,     // the budget ran out: the line found is the best so far
  Aborted,  // the line found, if any, is not to be acted on
};

struct ExactResult {
  ExactEnd end = ExactEnd::Aborted;
  // Balloons the line leaves; above BOARD_CELLS when the search was stopped before any line.
  std::int32_t remaining = BOARD_CELLS + 1;
  // The line: for each move the lowest cell of the group it pops, taken on the board as it is
  // before that move. It ends where no group is left.
  std::vector<std::int32_t> line;
  // No line leaves fewer balloons: the search ran to its end, or the line leaves only balloons
  // that were alone in their colour from the start.
  bool proven = false;
  std::uint64_t positions = 0;  // positions visited
};

// The least number of balloons that can remain from `board`, by a depth-first branch and bound
// over the groups: a line is only followed while it can still beat the best one found, what is
// learnt about each position is kept in `table`, and a colour down to one balloon counts as
// left for good. Anytime: whatever stops it, the result holds the best line found so far.
//
// `seed` is a line already known (as in ExactResult::line, played on `board`; continued with
// the first group at each step if it stops short); the search then only looks for better ones.
// A seed that is not playable on the board is ignored.
ExactResult solveExactly(const PackedBoard& board, TranspositionTable& table,
                         const ExactStops& stops, std::span<const std::int32_t> seed = {});

}  // namespace vantro

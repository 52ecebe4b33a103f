#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "core/common/geometry.h"
#include "core/platform/clock.h"
#include "core/solver/packed_board.h"
#include "core/solver/pseudo_random.h"
#include "core/solver/solver_state.h"
#include "core/solver/transposition_table.h"

namespace vantro {

inline constexpr std::uint32_t PERFECT_CLEAR_BUDGET_MS = 1000;
inline constexpr std::uint32_t SEARCH_BUDGET_MS = 750;

// The time one search may take: longer when the user asks for a perfect clear.
constexpr std::uint32_t searchBudgetMs(std::int32_t targetRemaining) {
  return targetRemaining == 0 ? PERFECT_CLEAR_BUDGET_MS : SEARCH_BUDGET_MS;
}

struct SearchSettings {
  std::uint32_t budgetOverrideMs = 0;  // 0: the budget follows the target
  std::size_t exactTableBytes = TranspositionTable::DEFAULT_BYTES;  // the exact solver's memory
};

// The group a draw picks: draw mod count, computed with a multiplication by a reciprocal, since a
// division is the slowest step of a move. With 32 fraction bits the quotient is exact for every
// draw of the generator (below 2^15) and every count up to MAX_GROUPS.
inline constexpr std::int32_t groupForDraw(std::int32_t draw, std::int32_t groupCount) {
  constexpr auto reciprocals = [] {
    std::array<std::uint64_t, MAX_GROUPS + 1> factor{};
    for (std::size_t g = 1; g <= MAX_GROUPS; ++g) factor[g] = (std::uint64_t{1} << 32) / g + 1;
    return factor;
  }();
  static_assert(PseudoRandom::MAX_VALUE < (1 << 15));
  const auto quotient = static_cast<std::int32_t>(
      (static_cast<std::uint64_t>(draw) * reciprocals[static_cast<std::size_t>(groupCount)]) >> 32);
  return draw - quotient * groupCount;
}

// The cells one playout popped, each taken on the board as it was before that move.
struct PlayoutMoves {
  std::int32_t count = 0;
  std::array<std::int32_t, MAX_PLAYOUT_MOVES> cells{};
};

// One playout on `board`: pops random groups until none is left. The plan, when followed, is
// replayed from entry `planStart`: an entry whose cell is poppable is played instead of the
// random group, one that is not is skipped without a move. A random number is drawn before
// every move and every skip. Returns false, with the board part-played, when `abort` was seen
// before a move.
bool playPlayout(PackedBoard& board, PseudoRandom& random, const std::vector<std::int32_t>& plan,
                 std::size_t planStart, bool followPlan, const std::atomic<bool>& abort,
                 PlayoutMoves& moves);

// Plays playouts from `state.engineBoard` until the budget has passed, a playout reaches
// `goalRemaining`, or `searchAbort` is seen; returns the point of the cell to pop first, or
// NO_POINT when aborted or when there is no move. Updates the goal and the plan as it ends.
// Runs on the search thread; `clock` gives the seed and the time.
ScreenPoint runSearch(SolverState& state, Clock& clock, const SearchSettings& settings);

}  // namespace vantro

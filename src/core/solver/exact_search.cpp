/*
 * Answers a move request with the exact solver, keeping its line in the solver state from call to
 * call. When the current board is one the kept plan passes through, and that plan is proven or
 * already at the goal, the plan's move is played without searching. Otherwise the rest of the plan
 * seeds solveExactly. A search that was not aborted then updates the goal and replaces the plan
 * through planOf.
 */
#include "core/solver/exact_search.h"

#include <algorithm>
#include <span>

namespace vantro {
namespace {

// Where the kept line expects this board, or -1.
std::int32_t planStepFor(const ExactPlan& plan, const PackedBoard& board) {
  // Boards match only when every layer is equal, and the index found is also the index of the cell
  // to play in plan.cells.
  const auto found = std::find_if(plan.boards.begin(), plan.boards.end(),
                                  [&](const PackedBoard& b) { return b.layer == board.layer; });
  return found == plan.boards.end() ? -1 : static_cast<std::int32_t>(found - plan.boards.begin());
}

// plan.boards[i] is the board before plan.cells[i] is played: for a line {3, 10}, boards holds the
// start and the start after popping the group holding cell 3.
ExactPlan planOf(const PackedBoard& start, const ExactResult& result) {
  ExactPlan plan;
  plan.cells = result.line;
  plan.remaining = result.remaining;
  plan.proven = result.proven;
  PackedBoard board = start;
  PackedGroups groups;
  for (const std::int32_t cell : plan.cells) {
    plan.boards.push_back(board);
    findGroups(board, groups);
    board.removeCells(groups.cells[static_cast<std::size_t>(groups.groupHolding(cell))]);
  }
  return plan;
}

ScreenPoint pointOf(const SolverState& state, std::int32_t cell) {
  return state.engineBoard[static_cast<std::size_t>(cell)].point;
}

}  // namespace

ScreenPoint runExactSearch(SolverState& state, Clock& clock, const SearchSettings& settings) {
  const std::uint32_t start = clock.tickCount();
  const PackedBoard board = packBoard(state.engineBoard);
  // Checked before the plan or the table is touched, so an abort changes no state.
  if (state.searchAbort.load(std::memory_order_relaxed)) return NO_POINT;

  std::span<const std::int32_t> seed;
  const std::int32_t step = planStepFor(state.exactPlan, board);
  if (step >= 0) {
    const ExactPlan& plan = state.exactPlan;
    if (plan.proven || plan.remaining <= state.goalRemaining.load()) {
      return pointOf(state, plan.cells[static_cast<std::size_t>(step)]);
    }
    seed = std::span(plan.cells).subspan(static_cast<std::size_t>(step));
  }

  // Made once and kept, so what was learnt about positions carries into later searches.
  if (!state.exactTable) {
    state.exactTable = std::make_unique<TranspositionTable>(settings.exactTableBytes);
  }
  const ExactStops stops{state.searchAbort, state.goalRemaining, clock, start,
                         settings.budgetOverrideMs != 0 ? settings.budgetOverrideMs
                                                        : searchBudgetMs(state.targetRemaining)};
  // The seed points into the kept plan, which is replaced only once the search is over.
  const ExactResult result = solveExactly(board, *state.exactTable, stops, seed);
  if (result.end == ExactEnd::Aborted) return NO_POINT;

  switch (result.end) {
    case ExactEnd::Goal:
      if (state.goalFromTarget.load()) state.goalRemaining = result.remaining;
      state.goalFromTarget = false;
      break;
    case ExactEnd::Proven:
      state.goalRemaining = result.remaining;
      state.goalFromTarget = false;
      break;
    case ExactEnd::Time:
    case ExactEnd::Aborted:
      // The goal stays: the next search starts from this line and must be free to beat it.
      break;
  }
  // Replaced even when time ran out, so the next call seeds its search from this line.
  state.exactPlan = planOf(board, result);
  return result.line.empty() ? NO_POINT : pointOf(state, result.line.front());
}

}  // namespace vantro

/*
 * Searches by random playouts on the packed board. playPlayout plays one game to the end, taking
 * cells from a stored plan while it follows one and random groups otherwise. SearchRun repeats
 * playouts from the same start board until the budget runs out or one reaches the goal, then
 * writes the goal and plan into the shared state. Playout n follows the plan from entry n, so each
 * of the first plan.size() playouts starts the plan one entry later.
 */
#include "core/solver/search.h"

namespace vantro {

bool playPlayout(PackedBoard& board, PseudoRandom& random, const std::vector<std::int32_t>& plan,
                 std::size_t planStart, bool followPlan, const std::atomic<bool>& abort,
                 PlayoutMoves& moves) {
  moves.count = 0;
  std::size_t planEntry = planStart;
  PackedGroups groups;
  findGroups(board, groups);
  while (groups.count > 0) {
    if (abort.load(std::memory_order_relaxed)) return false;
    // Drawn at every step, even when the plan decides the move, so the sequence advances once per
    // step.
    const std::int32_t drawn = groupForDraw(random.next(), groups.count);
    std::int32_t move = drawn;
    std::int32_t cell = groups.firstCell(drawn);
    if (followPlan && planEntry < plan.size()) {
      const std::int32_t planned = plan[planEntry++];
      const std::int32_t plannedGroup =
          planned >= 0 && planned < BOARD_CELLS ? groups.groupHolding(planned) : -1;
      // The entry is used up, so the loop retries with the next entry.
      if (plannedGroup < 0) continue;  // not poppable here: skipped, the board is unchanged
      move = plannedGroup;
      cell = planned;
    }
    moves.cells[static_cast<std::size_t>(moves.count++)] = cell;
    board.removeCells(groups.cells[static_cast<std::size_t>(move)]);
    findGroups(board, groups);
  }
  // False only on abort, which leaves the board part played.
  return true;
}

namespace {

// The results a search ends with, and how it writes them into the shared state.
class SearchRun {
 public:
  // Seeded from calendar seconds, so searches started in different seconds draw different
  // sequences.
  SearchRun(SolverState& state, Clock& clock, const SearchSettings& settings)
      : state_(state),
        clock_(clock),
        budget_(settings.budgetOverrideMs != 0 ? settings.budgetOverrideMs
                                               : searchBudgetMs(state.targetRemaining)),
        random_(static_cast<std::uint32_t>(clock.calendarSeconds())),
        start_(clock.tickCount()),
        startBoard_(packBoard(state.engineBoard)) {}

  ScreenPoint run() {
    const std::vector<std::int32_t>& plan = state_.bestPlan;
    std::size_t playoutNumber = 0;
    bool followPlan = true;
    for (;;) {
      PackedBoard board = startBoard_;
      if (aborted()) return NO_POINT;
      if (!playPlayout(board, random_, plan, playoutNumber, followPlan, state_.searchAbort,
                       moves_)) {
        return NO_POINT;
      }
      // A playout in progress always finishes; the one that overran the budget is not scored.
      if (clock_.tickCount() - start_ > budget_) return finishByTime();
      const std::int32_t remaining = board.countBalloons();
      if (remaining < bestRemaining_) {
        bestRemaining_ = remaining;
        // A playout with no moves keeps the earlier first move.
        if (moves_.count > 0) bestFirstMove_ = firstMovePoint();
        state_.bestPlanSoFar.assign(moves_.cells.begin(), moves_.cells.begin() + moves_.count);
        if (remaining <= state_.goalRemaining.load()) return finishByGoal(remaining);
      }
      ++playoutNumber;
      // After plan.size() playouts the plan is dropped and playouts are wholly random.
      if (playoutNumber == plan.size()) followPlan = false;
    }
  }

 private:
  bool aborted() const { return state_.searchAbort.load(std::memory_order_relaxed); }

  ScreenPoint firstMovePoint() const {
    return state_.engineBoard[static_cast<std::size_t>(moves_.cells[0])].point;
  }

  ScreenPoint finishByTime() {
    // The best count of this run becomes the goal, and bestPlanSoFar becomes the plan.
    state_.goalRemaining = bestRemaining_;
    state_.bestPlan = state_.bestPlanSoFar;
    state_.goalFromTarget = false;
    if (!bestFirstMove_.isNone()) return bestFirstMove_;
    // No improving playout kept a first move, so the first move of the last playout is given
    // instead.
    if (moves_.count > 0) return firstMovePoint();
    return NO_POINT;
  }

  ScreenPoint finishByGoal(std::int32_t remaining) {
    // Only a goal taken from the target is lowered to the count reached, together with its line.
    if (state_.goalFromTarget.load()) {
      state_.goalRemaining = remaining;
      state_.bestPlan.assign(moves_.cells.begin(), moves_.cells.begin() + moves_.count);
    }
    state_.goalFromTarget = false;
    return bestFirstMove_;
  }

  SolverState& state_;
  Clock& clock_;
  const std::uint32_t budget_;
  PseudoRandom random_;
  const std::uint32_t start_;
  const PackedBoard startBoard_;
  PlayoutMoves moves_;
  std::int32_t bestRemaining_ = BOARD_CELLS;
  ScreenPoint bestFirstMove_ = NO_POINT;
};

}  // namespace

ScreenPoint runSearch(SolverState& state, Clock& clock, const SearchSettings& settings) {
  return SearchRun(state, clock, settings).run();
}

}  // namespace vantro

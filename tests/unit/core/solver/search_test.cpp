/*
 * Checks runSearch, the packed search, against test::referenceSearch and pins down how it ends.
 * The main test plays whole games with both searches from copied states and identical stepping
 * clocks, and requires the same move, goal, plans and number of clock reads after every search.
 * HookedClock counts reads and can run a hook on any read, which lets a test end a search by
 * budget or raise the abort flag between playouts. The remaining tests cover ending by goal or by
 * budget, when a plan carries over, aborting, how a playout follows a plan, groupForDraw and
 * searchBudgetMs.
 */
#include "core/solver/search.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/game/board_rules.h"
#include "reference_search.h"
#include "solver_test_support.h"

namespace vantro {
namespace {

using test::boardOf;
using test::SteppingClock;

// A clock whose reads can trigger something, for stepping into a search between playouts.
class HookedClock final : public Clock {
 public:
  // The hook sees the read number before time moves, and the value returned is the time after the
  // step: with step 100 the reads give 100, 200, 300 and so on.
  std::uint32_t tickCount() override {
    ++reads;
    if (onRead) onRead(reads);
    return now += step;
  }
  // A fixed calendar time, so a seed taken from it is the same on every run.
  std::int64_t calendarSeconds() override { return 99; }
  // Sleeping does not move time; only reads do.
  void sleep(std::uint32_t) override {}

  std::uint32_t now = 0;
  std::uint32_t step = 1;
  int reads = 0;
  std::function<void(int)> onRead;
};

// One stored state to start a search from, and what it ended with.
struct Outcome {
  ScreenPoint move;
  std::int32_t goalRemaining;
  bool goalFromTarget;
  std::vector<std::int32_t> bestPlan;
  std::vector<std::int32_t> bestPlanSoFar;
};

// goalRemaining and goalFromTarget are atomics and are read out with load() into plain values.
Outcome outcomeOf(const SolverState& s, ScreenPoint move) {
  return {move, s.goalRemaining.load(), s.goalFromTarget.load(), s.bestPlan, s.bestPlanSoFar};
}

// Gives the plain search the same starting state as the packed one; the atomic fields are copied
// through load().
void copyState(SolverState& to, const SolverState& from) {
  to.engineBoard = from.engineBoard;
  to.targetRemaining = from.targetRemaining;
  to.goalRemaining = from.goalRemaining.load();
  to.goalFromTarget = from.goalFromTarget.load();
  to.bestPlan = from.bestPlan;
  to.bestPlanSoFar = from.bestPlanSoFar;
}

// Plays whole games as the application does (search, play its first move, search again with
// the plan carried over) with the packed search and the plain one side by side: every search
// must give the same move, goal and plans.
TEST(SearchTest, MatchesThePlainSearchMoveForMove) {
  std::mt19937 generator(7);
  struct Setting {
    test::RandomBoardShape shape;
    std::int32_t target;
    std::uint32_t budget;
  };
  const std::vector<Setting> settings = {
      {{5, 0.0, 0.0}, 0, 30}, {{4, 0.0, 0.0}, 5, 60}, {{3, 0.1, 0.05}, 10, 20},
      {{5, 0.0, 0.1}, 0, 5},  {{2, 0.0, 0.0}, 0, 40},
  };
  int searches = 0;
  for (const Setting& setting : settings) {
    for (int game = 0; game < 12; ++game) {
      SolverState fast;
      SolverState plain;
      fast.engineBoard = test::randomBoard(generator, setting.shape);
      fast.targetRemaining = setting.target;
      fast.goalRemaining = setting.target;
      for (int move = 0; move < 30; ++move) {
        copyState(plain, fast);
        // Both clocks step by 1 ms per read and share a calendar time that changes with each game
        // and move, so the two searches take the same seed while successive searches take
        // different ones.
        SteppingClock fastClock(1, 1000 + game * 31 + move);
        SteppingClock plainClock(1, 1000 + game * 31 + move);
        const ScreenPoint fastMove = runSearch(fast, fastClock, {setting.budget});
        const ScreenPoint plainMove = test::referenceSearch(plain, plainClock, setting.budget);
        const Outcome a = outcomeOf(fast, fastMove);
        const Outcome b = outcomeOf(plain, plainMove);
        const std::string where = boardText(plain.engineBoard) + " search " + std::to_string(move);
        ASSERT_EQ(a.move, b.move) << where;
        ASSERT_EQ(a.goalRemaining, b.goalRemaining) << where;
        ASSERT_EQ(a.goalFromTarget, b.goalFromTarget) << where;
        ASSERT_EQ(a.bestPlan, b.bestPlan) << where;
        ASSERT_EQ(a.bestPlanSoFar, b.bestPlanSoFar) << where;
        // Both clocks start at the same time with the same step, so equal reads mean the same
        // number of playouts.
        ASSERT_EQ(fastClock.reads(), plainClock.reads()) << where << " playouts differ";
        ++searches;
        // No move means the board has no group left, and the game is over.
        if (fastMove.isNone()) break;
        // The game plays the move; the screen is read again, points back on the grid.
        popGroup(fast.engineBoard, textBoardCellAt(fastMove));
        // popGroup moves balloons together with their points; placing the points back on the grid
        // stands for a fresh read of the screen.
        placeOnTextGrid(fast.engineBoard);
        // Every third move the user's target comes back, as the decision does on a big board.
        if (move % 3 == 2) {
          fast.goalRemaining = setting.target;
          fast.goalFromTarget = true;
        }
      }
    }
  }
  EXPECT_GT(searches, 200);
}

// One board and starting state for runSearch with an empty budget, and the clock reads, answer and
// goal it must end with.
struct EndCase {
  const char* what;
  std::vector<const char*> rows;
  std::int32_t target;
  std::int32_t goal;
  bool goalFromTarget;
  std::uint32_t step;  // clock milliseconds per read
  // Expected:
  int clockReads;     // the start plus one per playout
  std::int32_t cell;  // cell whose point is the answer, -1 for none
  std::int32_t goalAfter;
  bool goalFromTargetAfter;
};

TEST(SearchTest, EndsByGoalOrByBudget) {
  const std::vector<const char*> lone = {"1234500", "2345100", "0000000", "0000000",
                                         "0000000", "0000000", "0000000"};
  const std::vector<const char*> pair = {"1100000", "0000000", "0000000", "0000000",
                                         "0000000", "0000000", "0000000"};
  // The lone board has ten balloons and no group. With step 100 the start read is 100 and playout
  // i reads 100(i + 1). A 1000 ms budget is passed at playout 11, giving 12 reads, and a 750 ms
  // budget at playout 8, giving 9 reads. The goal left is the 10 balloons. In the last case a 2000
  // ms step passes the budget on the first playout, before any best result is stored, so the goal
  // becomes BOARD_CELLS and the answer is that playout's first move.
  const std::vector<EndCase> cases = {
      {"no group, count within the goal: ends at once", lone, 10, 10, true, 100, 2, -1, 10, false},
      {"no group above the goal, target 0: 1000 ms", lone, 0, 0, true, 100, 12, -1, 10, false},
      {"no group above the goal, target 5: 750 ms", lone, 5, 5, true, 100, 9, -1, 10, false},
      {"a clearable board ends with the first clear", pair, 0, 0, true, 100, 2, 0, 0, false},
      {"an inherited goal is reached without a new goal", pair, 0, 3, false, 100, 2, 0, 3, false},
      {"a first playout over the budget still answers", pair, 0, 0, true, 2000, 2, 0, 49, false},
  };
  for (const EndCase& c : cases) {
    SolverState s;
    s.engineBoard = boardOf(c.rows);
    s.targetRemaining = c.target;
    s.goalRemaining = c.goal;
    s.goalFromTarget = c.goalFromTarget;
    HookedClock clock;
    clock.step = c.step;
    // No budget is given, so the cases' timings come from the target: 1000 ms for 0 and 750 ms for
    // 5.
    const ScreenPoint move = runSearch(s, clock, {});
    EXPECT_EQ(clock.reads, c.clockReads) << c.what;
    EXPECT_EQ(move, c.cell < 0 ? NO_POINT : textBoardPoint(c.cell)) << c.what;
    EXPECT_EQ(s.goalRemaining, c.goalAfter) << c.what;
    EXPECT_EQ(s.goalFromTarget, c.goalFromTargetAfter) << c.what;
  }
}

// Plan entries 30 and 31 are empty cells, so the playout skips them and clears the pair with cell
// 0. Reaching goal 0 replaces bestPlan with {0} only when the goal came from the target; otherwise
// the old plan stays.
TEST(SearchTest, PlanCarriesOverOnlyWhenTheGoalCameFromTheTarget) {
  const Board board =
      boardOf({"1100000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"});
  for (const bool fromTarget : {true, false}) {
    SolverState s;
    s.engineBoard = board;
    s.goalRemaining = 0;
    s.goalFromTarget = fromTarget;
    s.bestPlan = {30, 31};
    SteppingClock clock(1);
    runSearch(s, clock, {});
    EXPECT_EQ(s.bestPlanSoFar, std::vector<std::int32_t>{0});
    EXPECT_EQ(s.bestPlan,
              fromTarget ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>({30, 31}));
  }
}

// A 5000 ms step passes the budget on the first playout, before any improvement is recorded.
// bestPlan therefore takes whatever bestPlanSoFar still held, and the goal becomes BOARD_CELLS.
TEST(SearchTest, OverrunFirstPlayoutTakesTheStalePlanSoFar) {
  SolverState s;
  s.engineBoard =
      boardOf({"1100000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"});
  s.bestPlanSoFar = {12, 13};  // left by an earlier search; a new search does not empty it
  SteppingClock clock(5000);
  EXPECT_EQ(runSearch(s, clock, {}), textBoardPoint(0));
  EXPECT_EQ(s.goalRemaining, 49);
  EXPECT_EQ(s.bestPlan, std::vector<std::int32_t>({12, 13}));
}

TEST(SearchTest, AbortLeavesGoalAndPlanUntouched) {
  const Board board =
      boardOf({"1122330", "4455120", "0000000", "0000000", "0000000", "0000000", "0000000"});
  // Read 1 is the search's start read; read 3 falls between later playouts. Either way the search
  // must answer NO_POINT and leave the goal, its source and the plan as they were.
  for (const int abortAtRead : {1, 3}) {
    SolverState s;
    s.engineBoard = board;
    s.goalRemaining = 0;
    s.bestPlan = {5, 6};
    s.bestPlanSoFar = {7};
    HookedClock clock;
    clock.onRead = [&s, abortAtRead](int read) {
      if (read == abortAtRead) s.searchAbort = true;
    };
    EXPECT_EQ(runSearch(s, clock, {}), NO_POINT) << abortAtRead;
    EXPECT_EQ(s.goalRemaining, 0);
    EXPECT_TRUE(s.goalFromTarget);
    EXPECT_EQ(s.bestPlan, std::vector<std::int32_t>({5, 6}));
  }
}

TEST(SearchTest, PlayoutFollowsThePlanFromItsStartAndSkipsWhatCannotPop) {
  const Board board =
      boardOf({"1122334", "1122334", "5000000", "0000000", "0000000", "0000000", "0000000"});
  struct Case {
    const char* what;
    std::vector<std::int32_t> plan;
    std::size_t start;
    bool follow;
    std::vector<std::int32_t> firstMoves;
  };
  // Groups: 0 (1s), 2 (2s), 4 (3s), 6 (4s); cell 14 is a lone 5.
  const std::vector<Case> cases = {
      {"from the beginning", {9, 7, 2}, 0, true, {9, 7, 2}},
      {"from entry 1", {9, 7, 2}, 1, true, {7, 2}},
      {"unpoppable entries are skipped", {14, 48, 3}, 0, true, {3}},
      {"not following", {14}, 0, false, {}},
  };
  for (const Case& c : cases) {
    PackedBoard packed = packBoard(board);
    PseudoRandom random(5);
    std::atomic<bool> abort{false};
    PlayoutMoves moves;
    ASSERT_TRUE(playPlayout(packed, random, c.plan, c.start, c.follow, abort, moves)) << c.what;
    ASSERT_GE(moves.count, static_cast<int>(c.firstMoves.size())) << c.what;
    for (std::size_t i = 0; i < c.firstMoves.size(); ++i) {
      EXPECT_EQ(moves.cells[i], c.firstMoves[i]) << c.what << " move " << i;
    }
    EXPECT_EQ(moves.count, 4) << c.what;  // four pairs of columns, whatever the order
  }
}

// With abort already raised, playPlayout returns false before its first pop, so both balloons
// stay.
TEST(SearchTest, PlayoutStopsBeforeAMoveWhenAborted) {
  PackedBoard packed = packBoard(
      boardOf({"1100000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"}));
  PseudoRandom random(5);
  std::atomic<bool> abort{true};
  PlayoutMoves moves;
  EXPECT_FALSE(playPlayout(packed, random, {}, 0, true, abort, moves));
  EXPECT_EQ(moves.count, 0);
  EXPECT_EQ(packed.countBalloons(), 2);
}

TEST(SearchTest, GroupForDrawIsTheDrawModuloTheCount) {
  // Checks every draw against every group count from 1 to MAX_GROUPS, matching the reference's r %
  // g choice.
  for (std::int32_t count = 1; count <= MAX_GROUPS; ++count) {
    for (std::int32_t draw = 0; draw <= PseudoRandom::MAX_VALUE; ++draw) {
      ASSERT_EQ(groupForDraw(draw, count), draw % count) << draw << " " << count;
    }
  }
}

TEST(SearchTest, BudgetFollowsTheTarget) {
  // Target 0 gives 1000 ms; targets 5 and 10 both give 750 ms.
  EXPECT_EQ(searchBudgetMs(0), 1000u);
  EXPECT_EQ(searchBudgetMs(5), 750u);
  EXPECT_EQ(searchBudgetMs(10), 750u);
}

}  // namespace
}  // namespace vantro

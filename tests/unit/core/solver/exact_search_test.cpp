#include "core/solver/exact_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "core/game/board_rules.h"
#include "core/solver/engine.h"
#include "engine_rigs.h"
#include "solver_test_support.h"

namespace vantro {
namespace {

using test::boardOf;
using test::waitForSearchEnd;

const char* const EMPTY_ROW = "0000000";

// Optimum 0: the middle pair first, then the outer balloons meet.
Board clearableBoard() {
  return boardOf({"1221300", "3000000", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW});
}

// Full random boards, the same every run.
Board randomFullBoard(unsigned seed) {
  std::mt19937 generator(seed);
  return test::randomBoard(generator);
}

std::int32_t provenOptimum(const Board& board) {
  TranspositionTable table;
  const std::atomic<bool> abort{false};
  const std::atomic<std::int32_t> noGoal{-1};
  test::SteppingClock clock;
  const ExactStops stops{abort, noGoal, clock};
  return solveExactly(packBoard(board), table, stops).remaining;
}

void prepare(SolverState& state, const Board& board, std::int32_t target) {
  state.engineBoard = board;
  state.targetRemaining = target;
  state.goalRemaining = target;
  state.exactSolve = true;
}

// The screen after the move at `point`: the board popped and read again.
void play(Board& board, ScreenPoint point) {
  const std::int32_t cell = textBoardCellAt(point);
  ASSERT_GE(groupSize(board, cell, false), 2) << "not a move: " << cell;
  popGroup(board, cell);
  placeOnTextGrid(board);
}

TEST(ExactSearchTest, PublishesTheFirstMoveOfTheBestLineAndSetsTheGoal) {
  struct Case {
    const char* what;
    Board board;
    std::int32_t target;
    bool goalFromTarget;
    std::int32_t goalAfter;  // -1: at most the target
  };
  // The blue balloon has no partner; everything else can go.
  const Board loneBlue =
      boardOf({"3322000", "1000000", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW});
  const std::vector<Case> cases = {
      {"cleared: the goal of the target is reached", clearableBoard(), 0, true, 0},
      {"one left for good: proven, and the goal follows", loneBlue, 0, true, 1},
      {"any line within five will do", randomFullBoard(4), 5, true, -1},
  };
  test::SteppingClock clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SolverState state;
    prepare(state, c.board, c.target);
    state.goalFromTarget = c.goalFromTarget;
    const ScreenPoint move = runExactSearch(state, clock, {});
    const ExactPlan& plan = state.exactPlan;
    ASSERT_FALSE(plan.cells.empty());
    EXPECT_EQ(move, c.board[static_cast<std::size_t>(plan.cells.front())].point);
    if (c.goalAfter >= 0) {
      EXPECT_TRUE(plan.proven);
      EXPECT_EQ(state.goalRemaining.load(), c.goalAfter);
      EXPECT_EQ(plan.remaining, c.goalAfter);
    } else {
      EXPECT_LE(plan.remaining, c.target);
      EXPECT_EQ(state.goalRemaining.load(), plan.remaining);
    }
    EXPECT_FALSE(state.goalFromTarget.load());
  }
}

TEST(ExactSearchTest, ABoardWithoutAMoveAnswersNoPoint) {
  const Board board =
      boardOf({"1210000", "2120000", EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW, EMPTY_ROW});
  test::SteppingClock clock(100);
  SolverState state;
  prepare(state, board, 0);
  EXPECT_EQ(runExactSearch(state, clock, {}), NO_POINT);
  EXPECT_EQ(state.goalRemaining.load(), 6);
  EXPECT_TRUE(state.exactPlan.cells.empty());
}

TEST(ExactSearchTest, AProvenLineIsFollowedWithoutSearchingAgain) {
  Board board = randomFullBoard(7);
  test::SteppingClock clock;
  SolverState state;
  prepare(state, board, 0);
  ScreenPoint move = runExactSearch(state, clock, {});
  ASSERT_TRUE(state.exactPlan.proven);
  const ExactPlan plan = state.exactPlan;
  state.exactTable.reset();  // a search would make a new one
  for (std::size_t step = 1; step < plan.cells.size(); ++step) {
    play(board, move);
    state.engineBoard = board;
    move = runExactSearch(state, clock, {});
    EXPECT_EQ(textBoardCellAt(move), plan.cells[step]) << step;
  }
  EXPECT_EQ(state.exactTable, nullptr);
  play(board, move);
  EXPECT_EQ(countGroups(board), 0);
  EXPECT_EQ(countBalloons(board), plan.remaining);
}

TEST(ExactSearchTest, ALineCutByTheBudgetIsTheOneTheNextSearchMustBeat) {
  Board board = randomFullBoard(11);
  const std::int32_t optimum = provenOptimum(board);
  test::SteppingClock clock(2);  // every look at the clock is past a budget of 1 ms
  SolverState state;
  prepare(state, board, 0);
  const SearchSettings tiny{1};

  const ScreenPoint first = runExactSearch(state, clock, tiny);
  ASSERT_FALSE(state.exactPlan.proven) << "the board was proven within the first positions";
  const std::int32_t cutRemaining = state.exactPlan.remaining;
  EXPECT_GE(cutRemaining, optimum);
  EXPECT_EQ(state.goalRemaining.load(), 0);  // the goal stays with the target
  EXPECT_TRUE(state.goalFromTarget.load());

  play(board, first);
  state.engineBoard = board;
  clock.setStep(0);  // time stands still: this search runs to its proof
  state.exactTable.reset();
  const ScreenPoint second = runExactSearch(state, clock, tiny);
  EXPECT_NE(state.exactTable, nullptr);
  EXPECT_TRUE(state.exactPlan.proven);
  EXPECT_LE(state.exactPlan.remaining, cutRemaining);
  EXPECT_EQ(textBoardCellAt(second), state.exactPlan.cells.front());
}

TEST(ExactSearchTest, AnAbortedSearchChangesNothing) {
  test::SteppingClock clock;
  SolverState state;
  prepare(state, randomFullBoard(3), 0);
  state.searchAbort = true;
  state.goalFromTarget = true;
  EXPECT_EQ(runExactSearch(state, clock, {}), NO_POINT);
  EXPECT_EQ(state.goalRemaining.load(), 0);
  EXPECT_TRUE(state.goalFromTarget.load());
  EXPECT_TRUE(state.exactPlan.cells.empty());
}

// The decision with the search held until the test runs it; the second look at the clock is
// past the budget.
struct HeldRig : test::HeldEngineRig {
  HeldRig() : HeldEngineRig(600, 5) {
    records.screenBoard = randomFullBoard(11);
    options.exactsolve = true;
  }
};

TEST(ExactSearchTest, TheDecisionTakesTheChoiceOfSearchOnlyBetweenSearches) {
  HeldRig rig;
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), MoveList{});
  EXPECT_TRUE(rig.solver.exactSolve);
  rig.options.exactsolve = false;  // the options dialog closes while the search runs
  rig.decide(BLANK_SNAPSHOT);
  EXPECT_TRUE(rig.solver.exactSolve);

  // Even a search cut off by its budget publishes a move, and the decision answers with it.
  rig.runHeldSearches();
  EXPECT_NE(rig.solver.exactTable, nullptr);
  const ScreenPoint move = rig.solver.publishedMove.load();
  EXPECT_GE(groupSize(rig.records.screenBoard, textBoardCellAt(move), false), 2);
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), MoveList{ACT_AT_POINT});
  EXPECT_FALSE(rig.solver.exactSolve);
}

// The exact search on its own thread, as the application runs it.
struct ThreadedRig : test::ThreadedEngineRig {
  explicit ThreadedRig(SearchSettings settings = {}) : ThreadedEngineRig(true, settings) {}
};

TEST(ExactSearchConcurrencyTest, WholeGamesEndAtTheProvenOptimum) {
  for (const unsigned seed : {21u, 22u, 23u}) {
    ThreadedRig rig;
    Board board = randomFullBoard(seed);
    const std::int32_t optimum = provenOptimum(board);
    while (countGroups(board) > 0) {
      rig.records.screenBoard = board;
      rig.decide(BLANK_SNAPSHOT);
      ASSERT_TRUE(waitForSearchEnd(rig.solver, std::chrono::seconds(30)));
      const ScreenPoint move = rig.solver.publishedMove.load(std::memory_order_acquire);
      play(board, move);
    }
    EXPECT_EQ(countBalloons(board), optimum) << seed;
  }
}

// A clock that holds whoever reads it until the test opens it.
class GateClock final : public Clock {
 public:
  std::uint32_t tickCount() override {
    while (!open.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
  }
  std::int64_t calendarSeconds() override { return 0; }
  void sleep(std::uint32_t) override {}

  std::atomic<bool> open{false};
};

TEST(ExactSearchConcurrencyTest, AChangedScreenStopsARunningSearch) {
  EngineState state;
  SolverState& solver = state.solver;
  BoardRecords records;
  Options options;
  options.exactsolve = true;
  GateClock clock;  // the search waits at its first look at the clock
  PseudoRandom callerRandom{3};
  Engine engine(state, clock, callerRandom);
  records.screenBoard = randomFullBoard(11);
  test::decideWith(engine, options, records, BLANK_SNAPSHOT);
  ASSERT_TRUE(solver.searchRunning.load());
  records.screenBoard[0].colour = records.screenBoard[0].colour % 5 + 1;
  EXPECT_EQ(test::decideWith(engine, options, records, BLANK_SNAPSHOT), MoveList{});
  EXPECT_TRUE(solver.searchAbort.load());
  clock.open = true;
  ASSERT_TRUE(waitForSearchEnd(solver, std::chrono::seconds(10)));
  EXPECT_EQ(solver.publishedMove.load(), NO_POINT);
  EXPECT_EQ(solver.goalRemaining.load(), 0);
  EXPECT_TRUE(solver.exactPlan.cells.empty());
}

}  // namespace
}  // namespace vantro

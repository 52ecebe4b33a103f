#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/game/board_rules.h"
#include "core/solver/engine.h"
#include "engine_rigs.h"
#include "solver_test_support.h"

namespace vantro {
namespace {

using test::boardOf;
using test::waitForSearchEnd;
using ThreadedRig = test::ThreadedEngineRig;

// A board no playout can clear: its only purple balloon has no partner.
Board unclearableBoard() {
  return boardOf({"1122334", "1122334", "5112233", "1122334", "0000000", "0000000", "0000000"});
}

TEST(EngineConcurrencyTest, PublishedMoveIsReadAfterTheSearchEnds) {
  ThreadedRig rig;
  rig.records.screenBoard =
      boardOf({"1100000", "2200000", "0000000", "0000000", "0000000", "0000000", "0000000"});
  // The search may end before the call returns; then the call already answers with its move.
  const MoveList first = rig.decide(BLANK_SNAPSHOT);
  EXPECT_TRUE(first == MoveList{} || first == MoveList{ACT_AT_POINT});
  ASSERT_TRUE(waitForSearchEnd(rig.solver, std::chrono::seconds(10)));
  const ScreenPoint move = rig.solver.publishedMove.load(std::memory_order_acquire);
  EXPECT_GE(groupSize(rig.records.screenBoard, textBoardCellAt(move), false), 2);
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), MoveList{ACT_AT_POINT});
}

TEST(EngineConcurrencyTest, ChangedScreenStopsARunningSearch) {
  ThreadedRig rig;
  rig.records.screenBoard = unclearableBoard();
  rig.decide(BLANK_SNAPSHOT);
  ASSERT_TRUE(rig.solver.searchRunning.load());
  rig.records.screenBoard[0].colour = COLOUR_PURPLE;
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), MoveList{});
  EXPECT_TRUE(rig.solver.searchAbort.load());
  ASSERT_TRUE(waitForSearchEnd(rig.solver, std::chrono::seconds(10)));
  EXPECT_EQ(rig.solver.publishedMove.load(), NO_POINT);
  EXPECT_EQ(rig.solver.goalRemaining.load(), 0);
  // The next call sees the new board and searches it.
  rig.decide(BLANK_SNAPSHOT);
  EXPECT_FALSE(boardsDiffer(rig.solver.engineBoard, rig.records.screenBoard));
}

TEST(EngineConcurrencyTest, DestroyingTheEngineWaitsForItsSearch) {
  ThreadedRig rig;
  rig.records.screenBoard = unclearableBoard();
  rig.decide(BLANK_SNAPSHOT);
  ASSERT_TRUE(rig.solver.searchRunning.load());
  rig.engine.reset();
  EXPECT_FALSE(rig.solver.searchRunning.load());
  EXPECT_EQ(rig.solver.publishedMove.load(), NO_POINT);
}

// A whole game as the application plays it: decide, poll, play the published move, read again.
TEST(EngineConcurrencyTest, PlaysAGameToTheEndThroughDecisionsAndPolls) {
  ThreadedRig rig;
  rig.clock.setStep(20);  // every search runs out of time after about fifty playouts
  std::mt19937 generator(11);
  rig.records.screenBoard = test::randomBoard(generator, {3, 0.0, 0.0});
  int moves = 0;
  while (countGroups(rig.records.screenBoard) > 0 && moves < 40) {
    MoveList answer = rig.decide(BLANK_SNAPSHOT);
    // No move yet: a search was started, which may already have ended by now. Poll until it
    // has, then ask again, as the application does.
    if (answer.empty()) {
      ASSERT_TRUE(waitForSearchEnd(rig.solver, std::chrono::seconds(10)));
      answer = rig.decide(BLANK_SNAPSHOT);
    }
    ASSERT_EQ(answer, MoveList{ACT_AT_POINT});
    const int cell = textBoardCellAt(rig.solver.publishedMove.load(std::memory_order_acquire));
    ASSERT_GE(groupSize(rig.records.screenBoard, cell, false), 2);
    popGroup(rig.records.screenBoard, cell);
    placeOnTextGrid(rig.records.screenBoard);
    ++moves;
  }
  EXPECT_EQ(countGroups(rig.records.screenBoard), 0);
  EXPECT_GT(moves, 3);
}

}  // namespace
}  // namespace vantro

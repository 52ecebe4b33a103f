/*
 * Tests the engine's decision step through a rig whose searches are held until the test calls
 * runHeldSearches, so each test can look at what a search left before or after it ends. Each test
 * calls decide with a snapshot of screen marks and then checks the returned move list, the shared
 * solver state, the decision state and how many threads were started. Button marks, item points,
 * changed boards, notices and failed thread starts each take a separate path through decide.
 */
#include "core/solver/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game/board_rules.h"
#include "engine_rigs.h"
#include "solver_test_support.h"

namespace vantro {
namespace {

using test::boardWithGroups;
using test::boardWithoutGroups;
using test::snapshotWith;

// Two or three playouts per search.
struct Rig : test::HeldEngineRig {
  // The board becomes the screen board that every decide reads; numbersolve sets the option the
  // first call turns into a goal.
  explicit Rig(Board board = boardWithGroups(), std::int32_t numbersolve = 0)
      : HeldEngineRig(600, 77) {
    records.screenBoard = std::move(board);
    options.numbersolve = numbersolve;
  }
  // Reads the flag the search thread shares with the decision.
  bool running() const { return solver.searchRunning.load(); }
};

// An empty list means the decision is waiting, whether because a search runs or because nothing is
// left to click.
const MoveList NOTHING{};
const MoveList AT_POINT{ACT_AT_POINT};

TEST(EngineTest, FirstCallTakesTheGoalFromTryForAndStartsASearch) {
  struct Case {
    std::int32_t numbersolve;
    std::int32_t goal;
  };
  // Each pair gives the goal and target the first call must derive from numbersolve; 7 maps to 0,
  // like 0 does.
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 5}, {2, 10}, {7, 0}}) {
    Rig rig(boardWithGroups(), c.numbersolve);
    // The first call answers nothing while its search runs, but records the snapshot and board it
    // searched.
    EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), NOTHING);
    EXPECT_EQ(rig.solver.goalRemaining, c.goal) << c.numbersolve;
    EXPECT_EQ(rig.solver.targetRemaining, c.goal) << c.numbersolve;
    EXPECT_EQ(rig.threadStarts, 1);
    EXPECT_TRUE(rig.running());
    EXPECT_EQ(rig.solver.publishedMove.load(), NO_POINT);
    EXPECT_EQ(rig.decision.lastSearchedSnapshot, BLANK_SNAPSHOT);
    EXPECT_FALSE(boardsDiffer(rig.decision.searchStartBoard, rig.records.screenBoard));
  }
}

TEST(EngineTest, ButtonsOnScreenAreClickedAndStopTheSearch) {
  struct Case {
    std::vector<int> marks;
    std::int32_t action;
  };
  // Where two buttons show, the expected action gives the priority: the green button over play
  // again, and play again over the lower button.
  const std::vector<Case> cases = {
      {{POS_GREEN_BUTTON}, POS_GREEN_BUTTON},
      {{POS_PLAY_AGAIN}, POS_PLAY_AGAIN},
      {{POS_GREEN_BUTTON, POS_PLAY_AGAIN}, POS_GREEN_BUTTON},
      {{POS_PLAY_AGAIN, POS_LOWER_BUTTON}, POS_PLAY_AGAIN},
  };
  for (const Case& c : cases) {
    Rig rig(boardWithGroups(), 1);
    rig.decide(BLANK_SNAPSHOT);  // a search runs
    // Moves the goal away from the target so the reset to 5 and goalFromTarget turning true can be
    // seen.
    rig.solver.goalRemaining = 30;
    rig.solver.goalFromTarget = false;
    EXPECT_EQ(rig.decide(snapshotWith(c.marks)), MoveList{c.action});
    EXPECT_TRUE(rig.solver.searchAbort);
    EXPECT_EQ(rig.solver.goalRemaining, 5);
    EXPECT_TRUE(rig.solver.goalFromTarget);
    // Forgetting the searched snapshot lets the next call search the same board again.
    EXPECT_TRUE(rig.decision.lastSearchedSnapshot.empty());
    // Once the search has stopped, the same board is searched afresh.
    rig.runHeldSearches();
    EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), NOTHING);
    EXPECT_EQ(rig.threadStarts, 2);
  }
}

TEST(EngineTest, AnItemIsClickedBeforeAnyBalloonMove) {
  Rig rig;
  rig.records.itemPoints = {{10, 10}, {20, 20}, {30, 30}};
  rig.solver.publishedMove = ScreenPoint{5, 5};
  PseudoRandom sameDraws(77);
  // The rig's generator is seeded with 77, so one draw modulo the three items picks the point the
  // decision must click.
  const auto expected = static_cast<std::size_t>(sameDraws.next()) % 3;
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), AT_POINT);
  EXPECT_EQ(rig.solver.publishedMove.load(), rig.records.itemPoints[expected]);
  // Clicking an item starts no search.
  EXPECT_EQ(rig.threadStarts, 0);
}

TEST(EngineTest, ARunningSearchStopsOnlyWhenTheScreenBoardChanges) {
  struct Case {
    const char* what;
    bool changeOneBalloon;
  };
  for (const Case& c : std::vector<Case>{{"unchanged", false}, {"one balloon changed", true}}) {
    Rig rig;
    rig.decide(BLANK_SNAPSHOT);
    const Board searched = rig.solver.engineBoard;
    // Cell 14 turns green, so the screen board no longer matches the board being searched.
    if (c.changeOneBalloon) rig.records.screenBoard[14].colour = COLOUR_GREEN;
    EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), NOTHING) << c.what;
    // The decision aborts only on a change, keeps engineBoard as the searched board and never
    // starts a second thread while the first runs.
    EXPECT_EQ(rig.solver.searchAbort, c.changeOneBalloon) << c.what;
    EXPECT_FALSE(boardsDiffer(rig.solver.engineBoard, searched)) << c.what;
    EXPECT_EQ(rig.threadStarts, 1) << c.what;
  }
}

TEST(EngineTest, AFinishedSearchIsAnsweredWithoutANewOne) {
  Rig rig;
  rig.decide(BLANK_SNAPSHOT);
  rig.runHeldSearches();
  ASSERT_FALSE(rig.running());
  const ScreenPoint move = rig.solver.publishedMove;
  // The published move must hit a group of at least two balloons.
  EXPECT_GE(groupSize(rig.records.screenBoard, textBoardCellAt(move), false), 2);
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), AT_POINT);
  EXPECT_EQ(rig.solver.publishedMove.load(), move);
  EXPECT_EQ(rig.threadStarts, 1);
}

// The search ends between the decision's two reads of what it left. Read in that order, the
// decision sees it still running (and waits) or sees its move, never "ended without a move":
// that would forget the board it searched and start a second search on it.
TEST(EngineTest, ASearchEndingBetweenTheReadsKeepsItsMove) {
  Rig rig;
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), NOTHING);
  ASSERT_TRUE(rig.running());
  // The callback runs between the two reads, so the search ends exactly in that gap.
  const SearchOutcome outcome = readSearchOutcome(rig.solver, [&rig] { rig.runHeldSearches(); });
  ASSERT_FALSE(rig.running());
  const ScreenPoint move = rig.solver.publishedMove;
  ASSERT_FALSE(move.isNone());
  EXPECT_TRUE(outcome.running || outcome.published == move)
      << "ended without its move: running=" << outcome.running;
  EXPECT_FALSE(rig.decision.searchStartBoard.empty());
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), AT_POINT);
  EXPECT_EQ(rig.solver.publishedMove.load(), move);
  EXPECT_EQ(rig.threadStarts, 1);
}

TEST(EngineTest, NoMoveFoundAnswersTheLowerButtonAndSearchesAgainNextTime) {
  for (const bool lowerButton : {true, false}) {
    Rig rig(boardWithoutGroups());
    const BoardSnapshot snapshot = lowerButton ? snapshotWith({POS_LOWER_BUTTON}) : BLANK_SNAPSHOT;
    EXPECT_EQ(rig.decide(snapshot), NOTHING);
    rig.runHeldSearches();
    EXPECT_EQ(rig.solver.publishedMove.load(), NO_POINT);
    EXPECT_EQ(rig.decide(snapshot), lowerButton ? MoveList{POS_LOWER_BUTTON} : NOTHING);
    EXPECT_EQ(rig.threadStarts, 1);
    // The start board is cleared after a search without a move, so the third call searches again.
    EXPECT_TRUE(rig.decision.searchStartBoard.empty());
    rig.decide(snapshot);
    EXPECT_EQ(rig.threadStarts, 2);
  }
}

TEST(EngineTest, GoalReturnsToTheTargetOnlyOnABigBoard) {
  struct Case {
    const char* what;
    Board board;
    std::int32_t goalAfter;
    bool fromTargetAfter;
  };
  Board nine = boardWithoutGroups();
  // Emptying cells 9 to 20 turns the 20-balloon board into the 9-balloon one.
  for (int cell = 9; cell < 21; ++cell) nine[static_cast<std::size_t>(cell)].colour = 0;
  const std::vector<Case> cases = {
      {"20 balloons", boardWithoutGroups(), 5, true},
      {"9 balloons", nine, 8, false},
  };
  for (const Case& c : cases) {
    Rig rig(c.board, 1);
    // With the first-call setup skipped, only the board-size rule can change the goal.
    rig.decision.goalNeedsInit = false;
    rig.solver.goalRemaining = 8;
    rig.solver.goalFromTarget = false;
    rig.decide(BLANK_SNAPSHOT);
    EXPECT_EQ(rig.solver.goalRemaining, c.goalAfter) << c.what;
    EXPECT_EQ(rig.solver.goalFromTarget, c.fromTargetAfter) << c.what;
  }
}

TEST(EngineTest, NoticesForceANewSearchOnAnUnchangedBoard) {
  struct Case {
    const char* what;
    // A pointer to the flag to raise; nullptr raises none.
    bool DecisionState::*notice;
    int starts;
  };
  const std::vector<Case> cases = {
      {"no notice", nullptr, 1},
      {"options changed", &DecisionState::optionsChangedNotice, 2},
      {"game area lost", &DecisionState::gameAreaLostNotice, 2},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.decide(BLANK_SNAPSHOT);
    rig.runHeldSearches();
    if (c.notice != nullptr) rig.decision.*c.notice = true;
    rig.decide(BLANK_SNAPSHOT);
    EXPECT_EQ(rig.threadStarts, c.starts) << c.what;
    // Both notices are consumed by decide whether or not one was raised.
    EXPECT_FALSE(rig.decision.optionsChangedNotice) << c.what;
    EXPECT_FALSE(rig.decision.gameAreaLostNotice) << c.what;
  }
}

TEST(EngineTest, AThreadThatCannotStartIsTriedAgainOnTheNextCall) {
  Rig rig;
  // A failed start leaves no running search and no start board, so the next call tries again.
  rig.threadsFail = true;
  EXPECT_EQ(rig.decide(BLANK_SNAPSHOT), NOTHING);
  EXPECT_FALSE(rig.running());
  EXPECT_TRUE(rig.decision.searchStartBoard.empty());
  rig.threadsFail = false;
  rig.decide(BLANK_SNAPSHOT);
  // The failed attempt is counted too, giving two starts.
  EXPECT_EQ(rig.threadStarts, 2);
  EXPECT_TRUE(rig.running());
}

TEST(EngineTest, ASnapshotTooShortForTheButtonsIsAnInvalidArgument) {
  Rig rig;
  // A snapshot of 40 marks cannot reach the button positions.
  EXPECT_THROW(rig.decide(BoardSnapshot(40, MARK_CLEAR)), std::invalid_argument);
}

}  // namespace
}  // namespace vantro

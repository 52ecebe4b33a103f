// The engine's answers as values: a reading goes in, a decision in cells, items or named buttons
// comes out, and answerFor tells whether a found move still fits the board a reading shows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/game/board_rules.h"
#include "core/solver/engine.h"
#include "engine_rigs.h"
#include "solver_test_support.h"

namespace vantro {
namespace {

using test::boardWithGroups;
using test::boardWithoutGroups;
using test::snapshotWith;

// Two or three playouts per search; searches run only when the test says so.
struct Rig : test::HeldEngineRig {
  explicit Rig(Board board) : HeldEngineRig(600, 77) { records.screenBoard = std::move(board); }
  Decision decide(const BoardSnapshot& snapshot = BLANK_SNAPSHOT) {
    engine.setGoal(test::goalFor(options));
    return engine.decide(test::readingOf(records, snapshot));
  }
  FoundMove answer(const Board& board) const {
    BoardReading reading;
    reading.screenBoard = board;
    return engine.answerFor(reading);
  }
  // The cell the finished search chose, on the board it searched.
  std::int32_t foundCell() const { return textBoardCellAt(solver.publishedMove.load()); }
};

TEST(EngineDecisionTest, ReadingsToDecisions) {
  PseudoRandom sameDraws(77);
  const auto itemPick = static_cast<std::int32_t>(sameDraws.next() % 3);
  const auto searchAndFinish = [](Rig& rig, const BoardSnapshot& shown) {
    rig.decide(shown);
    rig.runHeldSearches();
  };
  const auto searchStarted = [](Rig& rig, const BoardSnapshot&) { rig.decide(); };
  struct Case {
    const char* name;
    Board board;
    std::vector<int> marks;
    std::vector<ScreenPoint> items;
    // What the engine went through before this reading, given the reading's marker text.
    std::function<void(Rig&, const BoardSnapshot&)> before;
    std::function<Decision(const Rig&)> expected;
  };
  const std::vector<Case> cases = {
      {"a new board: a search starts",
       boardWithGroups(),
       {},
       {},
       {},
       [](const Rig&) { return Decision::nothing(true); }},
      {"the search still runs",
       boardWithGroups(),
       {},
       {},
       searchStarted,
       [](const Rig&) { return Decision::nothing(true); }},
      {"the green button",
       boardWithGroups(),
       {POS_GREEN_BUTTON},
       {},
       {},
       [](const Rig&) { return Decision::pressButton(POS_GREEN_BUTTON); }},
      {"play again while a search runs",
       boardWithGroups(),
       {POS_PLAY_AGAIN},
       {},
       searchStarted,
       [](const Rig&) { return Decision::pressButton(POS_PLAY_AGAIN, true); }},
      {"items on the board",
       boardWithGroups(),
       {},
       {{10, 10}, {20, 20}, {30, 30}},
       {},
       [itemPick](const Rig&) { return Decision::useItem(itemPick); }},
      {"a found move on the same board",
       boardWithGroups(),
       {},
       {},
       searchAndFinish,
       [](const Rig& rig) { return Decision::popCell(rig.foundCell()); }},
      {"no move found, the lower button shown",
       boardWithoutGroups(),
       {POS_LOWER_BUTTON},
       {},
       searchAndFinish,
       [](const Rig&) { return Decision::pressButton(POS_LOWER_BUTTON); }},
      {"no move found, nothing shown",
       boardWithoutGroups(),
       {},
       {},
       searchAndFinish,
       [](const Rig&) { return Decision::nothing(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.board);
    const BoardSnapshot shown = snapshotWith(c.marks);
    if (c.before) c.before(rig, shown);
    rig.records.itemPoints = c.items;
    EXPECT_EQ(rig.decide(shown), c.expected(rig));
  }
}

TEST(EngineDecisionTest, AFoundMoveFitsOnlyTheBoardItWasSearchedOn) {
  const Board searched = boardWithGroups();
  Board changed = searched;
  changed[14].colour = COLOUR_GREEN;
  Board moved = searched;  // the same balloons, read after the game window moved
  for (balloon& cell : moved) cell.point = {cell.point.x + 5, cell.point.y};
  Board before = searched;  // a reading taken before the move that led to the searched board
  before[16].colour = COLOUR_GREEN;
  struct Case {
    const char* name;
    const Board& shown;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"the same board", searched, true},
      {"a board with one balloon changed", changed, false},
      {"the same balloons elsewhere on the screen", moved, false},
      {"a stale reading from before the searched board", before, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(searched);
    rig.decide();
    rig.runHeldSearches();
    const FoundMove found = rig.answer(c.shown);
    EXPECT_EQ(found.stale, !c.fits);
    EXPECT_EQ(found.decision, c.fits ? Decision::popCell(rig.foundCell()) : Decision::nothing());
  }
}

TEST(EngineDecisionTest, NothingIsFoundWhileTheSearchRunsOrWhenItFoundNoMove) {
  Rig running(boardWithGroups());
  running.decide();
  EXPECT_EQ(running.answer(boardWithGroups()).decision, Decision::nothing(true));
  EXPECT_FALSE(running.answer(boardWithGroups()).stale);

  Rig noMove(boardWithoutGroups());
  noMove.decide();
  noMove.runHeldSearches();
  const FoundMove found = noMove.answer(boardWithoutGroups());
  EXPECT_EQ(found.decision, Decision::nothing());
  EXPECT_FALSE(found.stale);
}

// An item click leaves the item's point published. Once the item has gone, that point names
// nothing on the board: it is not clicked again, and the next call searches the board afresh.
TEST(EngineDecisionTest, AnItemThatHasGoneIsNotClickedAgain) {
  Rig rig(boardWithGroups());
  rig.decide();
  rig.runHeldSearches();
  rig.records.itemPoints = {{10, 10}};
  ASSERT_EQ(rig.decide(), Decision::useItem(0));
  rig.records.itemPoints.clear();
  EXPECT_EQ(rig.decide(), Decision::nothing());
  EXPECT_EQ(rig.threadStarts, 1);
  EXPECT_EQ(rig.decide(), Decision::nothing(true));
  EXPECT_EQ(rig.threadStarts, 2);
}

// The goal travels with the engine: the options are not read by the solver.
TEST(EngineDecisionTest, TheGoalIsTakenOnlyBetweenSearches) {
  Rig rig(boardWithGroups());
  rig.engine.setGoal({5, false});
  rig.engine.decide(test::readingOf(rig.records, BLANK_SNAPSHOT));
  EXPECT_EQ(rig.solver.targetRemaining, 5);
  EXPECT_FALSE(rig.solver.exactSolve);
  rig.engine.setGoal({10, true});
  rig.engine.decide(test::readingOf(rig.records, BLANK_SNAPSHOT));
  EXPECT_EQ(rig.solver.targetRemaining, 5) << "a running search keeps its goal";
  rig.runHeldSearches();
  rig.engine.decide(test::readingOf(rig.records, BLANK_SNAPSHOT));
  EXPECT_EQ(rig.solver.targetRemaining, 10);
  EXPECT_TRUE(rig.solver.exactSolve);
}

}  // namespace
}  // namespace vantro

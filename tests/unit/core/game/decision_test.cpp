/*
 * Checks, case by case, which move codes each kind of Decision maps to and which screen point it
 * resolves to on a reading where only cell 12 and item 0 carry known points. A cell or item index
 * outside the board or the item list still gives ACT_AT_POINT but resolves to NO_POINT.
 */
#include "core/game/decision.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

// What each kind of decision stands for as move codes and as a point on the reading.
TEST(DecisionTest, CodesAndPointsOfEachKind) {
  BoardReading reading;
  // Filling all BOARD_CELLS cells makes index BOARD_CELLS the first one past the end, which the
  // out-of-range cell case relies on.
  reading.screenBoard.assign(BOARD_CELLS, balloon());
  reading.screenBoard[12].point = {150, 200};
  reading.itemPoints = {{40, 50}};
  struct Case {
    const char* name;
    Decision decision;
    MoveList codes;
    ScreenPoint point;
  };
  const std::vector<Case> cases = {
      {"nothing", Decision::nothing(), {}, NO_POINT},
      {"still searching", Decision::nothing(true), {}, NO_POINT},
      {"a button", Decision::pressButton(POS_PLAY_AGAIN), {POS_PLAY_AGAIN}, NO_POINT},
      {"a cell", Decision::popCell(12), {ACT_AT_POINT}, {150, 200}},
      {"an item", Decision::useItem(0), {ACT_AT_POINT}, {40, 50}},
      {"a cell beyond the board", Decision::popCell(BOARD_CELLS), {ACT_AT_POINT}, NO_POINT},
      {"an item the reading does not hold", Decision::useItem(1), {ACT_AT_POINT}, NO_POINT},
      {"a negative cell", Decision::popCell(-1), {ACT_AT_POINT}, NO_POINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(moveCodes(c.decision), c.codes);
    EXPECT_EQ(targetPoint(c.decision, reading), c.point);
  }
}

}  // namespace
}  // namespace vantro

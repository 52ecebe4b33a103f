/*
 * Tests the board rules on 7×7 boards written as seven row strings, where cell index is row × 7 +
 * column. In these strings a digit is a balloon colour, 'o' is an object and '0' an empty cell.
 * The tests check group sizes, group counting and numbering, pops that lift balloons and close
 * emptied columns, balloon counts and board comparison. They also check that no visited or doomed
 * flag is left behind after these calls.
 */
#include "core/game/board_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/core/solver/solver_test_support.h"

namespace vantro {
namespace {

using test::boardOf;

// Cell 8 is the object, and row 3 holds a single balloon at cell 21.
Board sampleBoard() {
  return boardOf({"1122300",  //
                  "1o22300",  //
                  "3433000",  //
                  "5000000",  //
                  "0000000",  //
                  "0000000",  //
                  "0000000"});
}

TEST(BoardRulesTest, GroupSizeOfEachKindOfCell) {
  struct Case {
    const char* what;
    int cell;
    int size;
  };
  // Cells outside 0 to 48 give 0 instead of reading past the board. Cell 0's group takes in cells
  // 1 and 7, hence size 3.
  const std::vector<Case> cases = {
      {"empty cell", 6, 0},
      {"object cell", 8, 0},
      {"lone balloon", 21, 1},
      {"vertical pair", 0, 3},
      {"square of four", 2, 4},
      {"horizontal pair", 17, 2},
      {"cell outside the board", 49, 0},
      {"negative cell", -1, 0},
  };
  for (const Case& c : cases) {
    // A fresh board for each case keeps any marks from carrying over between cases.
    Board board = sampleBoard();
    EXPECT_EQ(groupSize(board, c.cell, false), c.size) << c.what;
  }
}

TEST(BoardRulesTest, MarkingDoomsExactlyTheGroupAndLeavesNoVisitedMark) {
  Board board = sampleBoard();
  // Any member finds the whole group, and true marks each member doomed.
  EXPECT_EQ(groupSize(board, 9, true), 4);
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    const bool inGroup = cell == 2 || cell == 3 || cell == 9 || cell == 10;
    EXPECT_EQ(board[static_cast<std::size_t>(cell)].doomed, inGroup) << cell;
    EXPECT_FALSE(board[static_cast<std::size_t>(cell)].visited) << cell;
  }
}

TEST(BoardRulesTest, RowEndsAreNotNeighboursButColumnsAre) {
  // Cells 6 and 7 are adjacent by index but sit at opposite ends of two rows.
  Board board =
      boardOf({"0000001", "1000001", "0000000", "0000000", "0000000", "0000000", "0000000"});
  EXPECT_EQ(groupSize(board, 6, false), 2);  // 6 and 13 touch
  EXPECT_EQ(groupSize(board, 7, false), 1);  // 7 does not touch 6
  // Only groups of two or more count, so lone cell 7 adds nothing.
  EXPECT_EQ(countGroups(board), 1);
  // Group numbers start at 1.
  EXPECT_EQ(nthGroupCell(board, 1), 6);
}

TEST(BoardRulesTest, GroupsAreNumberedByTheirLowestCell) {
  Board board = sampleBoard();
  // Groups {0, 7}, {2, 3, 9, 10}, {4, 11} and {16, 17}; 14 and 15 stand alone.
  EXPECT_EQ(countGroups(board), 4);
  EXPECT_EQ(nthGroupCell(board, 1), 0);
  EXPECT_EQ(nthGroupCell(board, 2), 2);
  EXPECT_EQ(nthGroupCell(board, 3), 4);
  EXPECT_EQ(nthGroupCell(board, 4), 16);
  EXPECT_EQ(nthGroupCell(board, 5), -1);
  // Both 0 and a number past the last group give -1.
  EXPECT_EQ(nthGroupCell(board, 0), -1);
  for (const balloon& cell : board) EXPECT_FALSE(cell.visited);
}

TEST(BoardRulesTest, PopsRiseAndCloseColumns) {
  struct Case {
    const char* what;
    std::vector<const char*> before;
    int cell;
    std::vector<const char*> after;
  };
  const std::vector<Case> cases = {
      {"a vertical pair leaves two default cells at the bottom",
       {"1200000", "1300000", "4500000", "2100000", "3200000", "4300000", "5400000"},
       0,
       {"4200000", "2300000", "3500000", "4100000", "5200000", "0300000", "0400000"}},
      {"an emptied column closes from the right in every row",
       {"1230000", "1450000", "0230000", "0000000", "0000000", "0000000", "0000000"},
       7,
       {"2300000", "4500000", "2300000", "0000000", "0000000", "0000000", "0000000"}},
      {"two adjacent emptied columns both close",
       {"1134000", "0054000", "0000000", "0000000", "0000000", "0000000", "0000000"},
       0,
       {"3400000", "5400000", "0000000", "0000000", "0000000", "0000000", "0000000"}},
      {"an emptied column at the right-hand side stays",
       {"2311000", "2300000", "0000000", "0000000", "0000000", "0000000", "0000000"},
       2,
       {"2300000", "2300000", "0000000", "0000000", "0000000", "0000000", "0000000"}},
      {"a column holding an object at the top is not closed",
       {"11o2000", "00o2000", "0000000", "0000000", "0000000", "0000000", "0000000"},
       0,
       {"o200000", "o200000", "0000000", "0000000", "0000000", "0000000", "0000000"}},
      {"an object below a popped balloon rises and keeps the column",
       {"1120000", "o030000", "0000000", "0000000", "0000000", "0000000", "0000000"},
       1,
       {"o200000", "0300000", "0000000", "0000000", "0000000", "0000000", "0000000"}},
      {"an empty column with only objects to its right stays",
       {"110o000", "000o000", "0000000", "0000000", "0000000", "0000000", "0000000"},
       0,
       {"000o000", "000o000", "0000000", "0000000", "0000000", "0000000", "0000000"}},
  };
  for (const Case& c : cases) {
    std::string beforeText, afterText;
    for (const char* row : c.before) beforeText += row;
    for (const char* row : c.after) afterText += row;
    std::string error;
    // Rows are joined into one 49-character text for parseBoardText.
    Board board = parseBoardText(beforeText, error).value();
    popGroup(board, c.cell);
    EXPECT_EQ(boardText(board), afterText) << c.what;
    // The pop must clear every doomed mark it set.
    for (const balloon& cell : board) EXPECT_FALSE(cell.doomed) << c.what;
  }
}

TEST(BoardRulesTest, BalloonsKeepTheirPointsThroughPops) {
  Board board =
      boardOf({"1230000", "1450000", "0230000", "0000000", "0000000", "0000000", "0000000"});
  const Board read = board;
  popGroup(board, 0);  // column 0 empties; the rest moves one column left
  // Points travel with their balloons: after the shift, cell 0 holds what was at cell 1.
  EXPECT_EQ(board[0].point, read[1].point);
  EXPECT_EQ(board[8].point, read[9].point);
  EXPECT_EQ(board[15].point, read[16].point);
  // Default records fill the right-hand column.
  EXPECT_EQ(board[6].point, NO_POINT);
  EXPECT_EQ(board[48].point, NO_POINT);
}

TEST(BoardRulesTest, CountBalloonsSkipsObjectsAndEmptyCells) {
  Board board = sampleBoard();
  // The sample holds 14 balloons; the object and the empty cells are not counted.
  EXPECT_EQ(countBalloons(board), 14);
  EXPECT_EQ(countBalloons(Board{}), 0);
}

TEST(BoardRulesTest, BoardsDifferByColourPointOrSizeButNotByFlags) {
  const Board base = sampleBoard();
  struct Case {
    const char* what;
    void (*change)(Board&);
    bool differ;
  };
  const std::vector<Case> cases = {
      {"same board", [](Board&) {}, false},
      {"flags only",
       [](Board& b) {
         b[0].visited = true;
         b[1].doomed = true;
         b[5].isObject = true;
       },
       false},
      {"one colour", [](Board& b) { b[20].colour = 5; }, true},
      {"one point", [](Board& b) { b[48].point.y += 1; }, true},
      {"fewer records", [](Board& b) { b.pop_back(); }, true},
      {"no records", [](Board& b) { b.clear(); }, true},
  };
  for (const Case& c : cases) {
    Board changed = base;
    c.change(changed);
    // Checked both ways round, since a size difference must be found whichever board is shorter.
    EXPECT_EQ(boardsDiffer(base, changed), c.differ) << c.what;
    EXPECT_EQ(boardsDiffer(changed, base), c.differ) << c.what;
  }
}

TEST(BoardRulesTest, ABoardOfTheWrongSizeHasNoGroupsAndNeverMoves) {
  // A board of the wrong size has no groups, and popGroup leaves it exactly as it was.
  Board empty;
  EXPECT_EQ(countGroups(empty), 0);
  EXPECT_EQ(nthGroupCell(empty, 1), -1);
  EXPECT_EQ(groupSize(empty, 0, true), 0);
  popGroup(empty, 0);
  EXPECT_TRUE(empty.empty());

  Board shortBoard = sampleBoard();
  shortBoard.resize(20);
  EXPECT_EQ(countGroups(shortBoard), 0);
  popGroup(shortBoard, 0);
  EXPECT_EQ(shortBoard.size(), 20u);
  // Cell 0 keeps its '1' balloon, which this check expects to be COLOUR_BLUE, so the pop did
  // nothing.
  EXPECT_EQ(shortBoard[0].colour, COLOUR_BLUE);
}

}  // namespace
}  // namespace vantro

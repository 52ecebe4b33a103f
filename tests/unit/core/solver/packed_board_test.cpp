/*
 * Plays random boards on the record board and on the two packed forms side by side, and checks
 * after every pop that both describe the same position. Each board is packed once as a traced
 * board and once as a plain one; a random group is chosen from the traced board's groups and
 * removed from all three. After each pop the records, balloon counts, bit layers and group lists
 * must agree with what countGroups, nthGroupCell and groupSize report on the record board. Two
 * small tests pin the cell-to-bit numbering and the empty result for a board of the wrong size.
 */
#include "core/solver/packed_board.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "core/game/board_rules.h"
#include "solver_test_support.h"

namespace vantro {
namespace {

// Cells of the group holding `cell` on the record board, as a packed mask.
std::uint64_t recordGroupCells(const Board& board, int cell) {
  // Marking works on a copy: the `true` pass leaves the group's cells flagged doomed, and
  // expectSameRecords requires the record board itself to carry no doomed or visited flags.
  Board marked = board;
  groupSize(marked, cell, true);
  std::uint64_t cells = 0;
  for (int i = 0; i < BOARD_CELLS; ++i) {
    if (marked[static_cast<std::size_t>(i)].doomed) cells |= packedCellMask(i);
  }
  return cells;
}

// Record boards compare by every field a pop can change: colour, object, point and flags.
void expectSameRecords(const Board& packed, const Board& record, const std::string& where) {
  ASSERT_EQ(packed.size(), record.size()) << where;
  for (std::size_t i = 0; i < record.size(); ++i) {
    EXPECT_EQ(packed[i].colour, record[i].colour) << where << " cell " << i;
    EXPECT_EQ(packed[i].isObject, record[i].isObject) << where << " cell " << i;
    EXPECT_EQ(packed[i].point, record[i].point) << where << " cell " << i;
    // The record board must come out of groupSize(…, false) and popGroup with no marks left over,
    // or every later comparison would rest on a dirty board.
    EXPECT_FALSE(record[i].doomed || record[i].visited) << where << " cell " << i;
  }
}

// The record board is passed mutable because countGroups, nthGroupCell and groupSize take it that
// way.
void expectSameGroups(Board& record, const TracedPackedBoard& traced, const PackedBoard& packed,
                      const std::string& where) {
  PackedGroups groups;
  findGroups(traced, groups);
  const int count = countGroups(record);
  // The count must match before the loop, which indexes the packed groups by the record board's
  // count.
  ASSERT_EQ(groups.count, count) << where;
  EXPECT_EQ(countPackedGroups(packed), count) << where;
  std::uint64_t grouped = 0;
  // The record board numbers groups from 1 and the packed list from 0, so group k is entry k - 1;
  // its first cell must match too, which pins the order as well as the contents.
  for (int k = 1; k <= count; ++k) {
    const int first = nthGroupCell(record, k);
    ASSERT_EQ(groups.firstCell(k - 1), first) << where << " group " << k;
    EXPECT_EQ(groups.cells[static_cast<std::size_t>(k - 1)], recordGroupCells(record, first))
        << where << " group " << k;
    grouped |= groups.cells[static_cast<std::size_t>(k - 1)];
  }
  // One past the last group must find nothing, so the record board has no group the packed list
  // missed.
  EXPECT_EQ(nthGroupCell(record, count + 1), -1) << where;
  EXPECT_EQ(groups.grouped, grouped) << where;
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    const int g = groups.groupHolding(cell);
    const int size = groupSize(record, cell, false);
    // Only groups of two or more cells count, so a single balloon or an empty cell must give -1
    // from groupHolding.
    if (size >= 2) {
      ASSERT_GE(g, 0) << where << " cell " << cell;
      EXPECT_EQ(std::popcount(groups.cells[static_cast<std::size_t>(g)]), size) << where;
    } else {
      EXPECT_EQ(g, -1) << where << " cell " << cell;
    }
  }
}

// Plays random games on both forms side by side: after every pop (of a random cell of a random
// group, as the plan may name any cell) the groups, their order and cells, the counts and the
// records with their points must be the same.
TEST(PackedBoardTest, PlaysEveryMoveLikeTheRecordBoard) {
  struct Shape {
    const char* what;
    test::RandomBoardShape shape;
    int boards;
  };
  const std::vector<Shape> shapes = {
      {"full five-colour boards", {5, 0.0, 0.0}, 300},
      {"full three-colour boards (large groups)", {3, 0.0, 0.0}, 200},
      {"two colours", {2, 0.0, 0.0}, 100},
      {"boards with gaps", {4, 0.2, 0.0}, 200},
      {"boards with objects", {4, 0.05, 0.12}, 200},
  };
  // A fixed seed makes every board repeat, and `where` carries the board text so a failure can be
  // replayed.
  std::mt19937 generator(20240611);
  int movesChecked = 0;
  for (const Shape& s : shapes) {
    for (int b = 0; b < s.boards; ++b) {
      const Board read = test::randomBoard(generator, s.shape);
      Board record = read;
      TracedPackedBoard traced = packTracedBoard(read);
      PackedBoard packed = packBoard(read);
      const std::string where = std::string(s.what) + " " + boardText(read);
      // The loop ends only when no group remains, or at the first failure.
      for (int move = 0;; ++move) {
        const std::string at = where + " move " + std::to_string(move);
        expectSameRecords(unpackTracedBoard(traced, read), record, at);
        EXPECT_EQ(traced.countBalloons(), countBalloons(record)) << at;
        for (int layer = 0; layer < PackedBoard::LAYERS; ++layer) {
          EXPECT_EQ(packed.layer[static_cast<std::size_t>(layer)],
                    traced.layer[static_cast<std::size_t>(layer)])
              << at;
        }
        expectSameGroups(record, traced, packed, at);
        // Once the forms differ, every later move would fail as well, so the test stops at the
        // first difference.
        if (testing::Test::HasFailure()) return;
        PackedGroups groups;
        findGroups(traced, groups);
        if (groups.count == 0) break;
        const auto group = groups.cells[static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, groups.count - 1)(generator))];
        std::vector<int> members;
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
          if ((group & packedCellMask(cell)) != 0) members.push_back(cell);
        }
        // The record board pops by naming one cell, and any cell of the group must do; the packed
        // forms remove the whole mask.
        const int cell = members[static_cast<std::size_t>(std::uniform_int_distribution<int>(
            0, static_cast<int>(members.size()) - 1)(generator))];
        popGroup(record, cell);
        traced.removeCells(group);
        packed.removeCells(group);
        ++movesChecked;
      }
    }
  }
  // Guards against shapes that end too soon to test much: 1000 boards must give more than 5000
  // pops.
  EXPECT_GT(movesChecked, 5000);
}

TEST(PackedBoardTest, CellAndBitNumberingAgree) {
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    EXPECT_EQ(cellOfPackedBit(packedBit(cell)), cell);
    // The last bit of every packed row is a guard bit and must never hold a cell.
    EXPECT_NE(packedBit(cell) % PACKED_ROW_BITS, PACKED_ROW_BITS - 1) << "guard bit used";
  }
}

TEST(PackedBoardTest, ABoardOfTheWrongSizePacksEmpty) {
  // Board(10) has 10 cells rather than BOARD_CELLS, so packing gives no balloons and no groups.
  const PackedBoard packed = packBoard(Board(10));
  EXPECT_EQ(packed.countBalloons(), 0);
  EXPECT_EQ(countPackedGroups(packed), 0);
}

}  // namespace
}  // namespace vantro

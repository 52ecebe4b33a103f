/*
 * Tests the board reader through GameScreenFixture. Each test draws a synthetic game with a board
 * anchor, cells and sometimes items, and shows it in the fake window. It then reads until the
 * screen reports the game ready. The tests check each of the 49 cells of screenBoard, with its
 * colour, whether it is an object, and its centre at a pitch of 45 for large balloons or 35 for
 * small ones. They also check the item points and where the board and grid pictures are cut.
 */
#include "core/screen/board_reader.h"

#include <gtest/gtest.h>

#include "game_screen_fixture.h"

namespace vantro::testing {
namespace {

// Colours cycle through 1 to 5 as i * 7 % 5 + 1, so cell 1 gets 3 and cell 2 gets 5. Cell 10 is an
// object with colour 0.
CellGrid fullBoard() {
  CellGrid cells;
  for (int i = 0; i < 49; ++i) cells[static_cast<std::size_t>(i)].colour = i * 7 % 5 + 1;
  cells[10] = Cell{0, true};
  return cells;
}

class BoardReaderTest : public GameScreenFixture {
 protected:
  // Shows a game with the board anchor and `cells`, and reads it.
  BoardSnapshot readBoardOf(const CellGrid& cells, bool small = false) {
    game.putBoardAnchor(ANCHOR);
    game.putBoard(ORIGIN, cells, small);
    show();
    BoardSnapshot text = read();
    // The first read may come before the screen is ready, so up to six more reads are made. The
    // last snapshot is returned either way.
    for (int i = 0; i < 6 && !screen.isGameReady(); ++i) text = read();
    return text;
  }
  // Cells in columns at or beyond occupiedColumns are expected to be empty. An object cell is
  // expected to read colour 0. Every centre must lie on the grid at the given pitch.
  void expectBoard(const CellGrid& cells, int occupiedColumns, int pitch) {
    ASSERT_EQ(lastRead.screenBoard.size(), 49u);
    EXPECT_EQ(screen.lastPitch(), pitch);
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 7; ++column) {
        const auto i = static_cast<std::size_t>(row * 7 + column);
        const balloon& b = lastRead.screenBoard[i];
        // A default Cell is the expected empty cell: colour 0 and no object.
        const Cell want = column < occupiedColumns ? cells[i] : Cell{};
        EXPECT_EQ(b.colour, want.object ? 0 : want.colour) << row << "," << column;
        EXPECT_EQ(b.isObject, want.object) << row << "," << column;
        EXPECT_EQ(b.point, cellCentre(ORIGIN, row, column, pitch)) << row << "," << column;
      }
    }
  }
};

TEST_F(BoardReaderTest, FullLargeBoard) {
  const CellGrid cells = fullBoard();
  // Reading the full board returns BLANK_SNAPSHOT.
  EXPECT_EQ(readBoardOf(cells), BLANK_SNAPSHOT);
  expectBoard(cells, 7, 45);
  EXPECT_TRUE(lastRead.itemPoints.empty());
  // The board picture is cut at fixed offsets from the anchor. It spans -322 to -17, which is 306
  // columns, and -276 to -16, which is 261 rows, as the sizes below confirm.
  EXPECT_EQ(lastRead.pictures->boardPictureRect,
            (Rect{ANCHOR.x - 322, ANCHOR.y - 276, ANCHOR.x - 17, ANCHOR.y - 16}));
  EXPECT_EQ(lastRead.pictures->boardPicture.width(), 306);
  EXPECT_EQ(lastRead.pictures->boardPicture.height(), 261);
}

TEST_F(BoardReaderTest, TheGridPictureHoldsEveryCellAtTheReadPitch) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "small balloons" : "large balloons");
    readBoardOf(fullBoard(), small);
    const int pitch = small ? 35 : 45;
    ASSERT_EQ(screen.lastPitch(), pitch);
    const ScreenPoint first = cellCentre(ORIGIN, 0, 0, pitch);
    const ScreenPoint last = cellCentre(ORIGIN, 6, 6, pitch);
    const Rect grid = lastRead.pictures->gridPictureRect;
    // At pitch 45 the grid is 315 pixels square and at 35 it is 245. Either way it reaches at
    // least half a pitch beyond the first and last cell centres.
    EXPECT_EQ(grid, gridRectAround(first, pitch));
    EXPECT_EQ(grid.width(), 7 * pitch);
    EXPECT_EQ(grid.height(), 7 * pitch);
    EXPECT_LE(grid.left, first.x - pitch / 2);
    EXPECT_LE(grid.top, first.y - pitch / 2);
    EXPECT_GE(grid.right, last.x + pitch / 2);
    EXPECT_GE(grid.bottom, last.y + pitch / 2);
    EXPECT_EQ(lastRead.pictures->gridPicture.width(), grid.width());
    EXPECT_EQ(lastRead.pictures->gridPicture.height(), grid.height());
    // The fixed board picture other readers rely on stays where it was.
    EXPECT_EQ(lastRead.pictures->boardPictureRect,
              (Rect{ANCHOR.x - 322, ANCHOR.y - 276, ANCHOR.x - 17, ANCHOR.y - 16}));
  }
}

TEST_F(BoardReaderTest, OccupiedColumnsFromTopRow) {
  for (int occupied : {1, 3, 6}) {
    CellGrid cells = fullBoard();
    for (int i = 0; i < 49; ++i) {
      // Empties the same columns in every row, so the top row shows where occupied columns stop.
      if (i % 7 >= occupied) cells[static_cast<std::size_t>(i)] = Cell{};
    }
    // Clears the previous loop's board so its cells do not remain in the picture.
    game.clear();
    readBoardOf(cells);
    expectBoard(cells, occupied, 45);
  }
}

TEST_F(BoardReaderTest, OneSmallFragmentSwitchesToSmallPitch) {
  CellGrid cells = fullBoard();
  // A small board: 7 columns of 35 pixels.
  readBoardOf(cells, true);
  expectBoard(cells, 7, 35);
}

TEST_F(BoardReaderTest, FramedObjectInTopRowCountsAsOccupied) {
  CellGrid cells = fullBoard();
  // An object in the top row, at column 2, still counts that column as occupied, so all 7 columns
  // are read.
  cells[2] = Cell{0, true};
  readBoardOf(cells);
  expectBoard(cells, 7, 45);
  EXPECT_TRUE(lastRead.screenBoard[2].isObject);
}

TEST_F(BoardReaderTest, NoFragmentGivesEmptyDefaultGrid) {
  game.putBoardAnchor(ANCHOR);
  show();
  while (!screen.isGameReady()) read();
  // With no cells drawn, 49 empty cells are still given. Their centres step 45 from the anchor, so
  // column 6 is at ANCHOR.x + 10.
  ASSERT_EQ(lastRead.screenBoard.size(), 49u);
  for (int j = 0; j < 7; ++j) {
    for (int k = 0; k < 7; ++k) {
      const balloon& b = lastRead.screenBoard[static_cast<std::size_t>(j * 7 + k)];
      EXPECT_EQ(b.colour, 0);
      EXPECT_FALSE(b.isObject);
      EXPECT_EQ(b.point, (ScreenPoint{ANCHOR.x - 260 + 45 * k, ANCHOR.y - 255 + 45 * j}));
    }
  }
}

TEST_F(BoardReaderTest, ColourTestsInOrder) {
  struct Case {
    const char* name;
    std::uint32_t first;
    std::uint32_t second;
    int colour;
    bool object;
  };
  // Each case fills the top and bottom halves of a 25-pixel box around cell (1, 0), index 7.
  // Yellow matches at 2 off per channel but not at 3 off, while purple is accepted 25 off. Red
  // with the object colour reads as red, and the object colour alone marks an object with colour
  // 0.
  const std::vector<Case> cases = {
      // Two balloon colours in one box are no one balloon: the cell is read as unknown (see
      // BlendedCellsAreUnknown), not as the first colour tested.
      {"green and blue is no colour", rgb(0, 83, 185), rgb(71, 216, 81), 0, false},
      {"red beats the object colour", rgb(222, 132, 41), rgb(179, 49, 47), 2, false},
      {"yellow exact", rgb(202, 191, 69), BACKGROUND, 4, false},
      {"yellow 2 off", rgb(204, 189, 71), BACKGROUND, 4, false},
      {"yellow 3 off is nothing", rgb(202, 191, 72), BACKGROUND, 0, false},
      {"purple within 25", rgb(177, 60, 209), BACKGROUND, 5, false},
      {"object colour", rgb(222, 132, 41), BACKGROUND, 0, true},
  };
  for (const auto& c : cases) {
    // A fresh game for each case, so no earlier fill remains in the picture.
    SyntheticGame g{WIDTH, HEIGHT, templates};
    CellGrid cells;
    cells[0].colour = 1;
    g.putBoardAnchor(ANCHOR);
    g.putBoard(ORIGIN, cells, false);
    // Cell (1, 0) gets two colours in its sampling box.
    const ScreenPoint centre = cellCentre(ORIGIN, 1, 0, 45);
    g.fill({centre.x - 12, centre.y - 12, centre.x + 12, centre.y}, c.first);
    g.fill({centre.x - 12, centre.y + 1, centre.x + 12, centre.y + 12}, c.second);
    desktop.window(window).picture = g.picture();
    // Seven reads, so the read after the game becomes ready is the one checked.
    for (int i = 0; i < 7; ++i) read();
    ASSERT_EQ(lastRead.screenBoard.size(), 49u);
    EXPECT_EQ(lastRead.screenBoard[7].colour, c.colour) << c.name;
    EXPECT_EQ(lastRead.screenBoard[7].isObject, c.object) << c.name;
  }
}

TEST_F(BoardReaderTest, ItemPointsAndTallerPicture) {
  CellGrid cells = fullBoard();
  const ScreenPoint itemA = cellCentre(ORIGIN, 3, 2, 45);
  const ScreenPoint itemB = cellCentre(ORIGIN, 5, 4, 45);
  cells[3 * 7 + 2] = Cell{};
  cells[5 * 7 + 4] = Cell{};
  game.putBoard(ORIGIN, cells, false);
  // Items go into the two emptied cells, B first. The expected list is still A then B, so the
  // order does not follow the pasting.
  game.paste(213, itemB);
  game.paste(213, itemA);
  readBoardOf(cells);
  EXPECT_EQ(lastRead.itemPoints, (std::vector<ScreenPoint>{itemA, itemB}));
  // With items present the picture is cut taller, from -374 to +24 around the anchor, 399 rows in
  // all.
  EXPECT_EQ(lastRead.pictures->boardPictureRect,
            (Rect{ANCHOR.x - 315, ANCHOR.y - 374, ANCHOR.x - 26, ANCHOR.y + 24}));
}

TEST_F(BoardReaderTest, FragmentsAtTheStripEdgesAndOffWindow) {
  // A game drawn so close to the window's left edge that the strip starts outside the picture:
  // the read must not fail there.
  const ScreenPoint anchor{300, 400};
  game.putBoardAnchor(anchor);
  show();
  while (!screen.isGameReady()) read();
  EXPECT_EQ(lastRead.screenBoard.size(), 49u);
  // 300 - 322 puts the board picture's left edge at -22, outside the window's picture, yet it is
  // kept there.
  EXPECT_EQ(lastRead.pictures->boardPictureRect.left, anchor.x - 322);
}

}  // namespace
}  // namespace vantro::testing

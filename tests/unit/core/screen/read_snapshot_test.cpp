/*
 * Tests GameScreen::readSnapshot on pictures composed in the fixture's fake window. The
 * 71-character marker text has 'X' at set positions, and setPositions turns it into a short list
 * of indices. The cases check several things. Nothing is filled in before the game is located.
 * Markers depend on the window layout and on a Facebook host window. Button rectangles are
 * narrowed. The result screen moves the anchor but keeps the last board. A held mouse button
 * repeats the last text. Each Reading is independent of later reads.
 */
#include <gtest/gtest.h>

#include "core/screen/game_layout.h"
#include "core/screen/snapshot_records.h"
#include "core/screen/window_discovery.h"
#include "game_screen_fixture.h"

namespace vantro::testing {
namespace {

// Colours cycle 1, 2, 3, 4, 5 by cell index, so neighbouring cells always differ.
CellGrid someBoard() {
  CellGrid cells;
  for (int i = 0; i < 49; ++i) cells[static_cast<std::size_t>(i)].colour = i % 5 + 1;
  return cells;
}

class ReadSnapshotTest : public GameScreenFixture {
 protected:
  // Reads at most six times, stopping as soon as the game is ready; the ASSERT ends only this
  // helper, but the test is still marked failed.
  void locate() {
    for (int i = 0; i < 6 && !screen.isGameReady(); ++i) read();
    ASSERT_TRUE(screen.isGameReady());
  }
  // Each set index is followed by a space, e.g. "49 55 " for two markers; an all-clear text gives
  // "".
  std::string setPositions(const BoardSnapshot& text) {
    std::string out;
    for (int i = 0; i < 71; ++i) {
      if (text[static_cast<std::size_t>(i)] == 'X') out += std::to_string(i) + " ";
    }
    return out;
  }
};

// The window shows an empty picture, so the game is never found. Over seven reads, the text stays
// blank and no board, item points, marker pictures or stored text appear.
TEST_F(ReadSnapshotTest, BeforeTheGameIsFoundEverythingStaysEmpty) {
  show();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(read(), BLANK_SNAPSHOT);
  EXPECT_TRUE(lastRead.screenBoard.empty());
  EXPECT_TRUE(lastRead.itemPoints.empty());
  for (const auto& p : lastRead.pictures->markerPictures) EXPECT_FALSE(p.has_value());
  EXPECT_FALSE(records.storedText.has_value());
}

// Each case builds its own GameScreen, records and picture, so nothing one case locates carries
// into the next.
TEST_F(ReadSnapshotTest, ButtonMarkers) {
  struct Case {
    const char* name;
    std::function<void(SyntheticGame&)> draw;
    std::string expected;
    bool facebook = false;
  };
  const ScreenPoint a = ANCHOR;
  const std::vector<Case> cases = {
      {"nothing", [](SyntheticGame&) {}, ""},
      {"lower button",
       [a](SyntheticGame& g) {
         g.paste(217, {a.x + 30, a.y + 20});
       },
       "59 "},
      {"lower button bright",
       [a](SyntheticGame& g) {
         g.paste(218, {a.x + 60, a.y + 25});
       },
       "59 "},
      {"lower button one level off",
       [a](SyntheticGame& g) {
         g.paste(217, {a.x + 30, a.y + 20});
         // One pixel inside the pasted template is raised by one, and the case expects no marker:
         // a one-unit difference there is enough to lose the match.
         const auto c = g.picture().pixel(a.x + 27, a.y + 16);
         g.picture().setPixel(a.x + 27, a.y + 16, c + 1);
       },
       ""},
      {"green button",
       [a](SyntheticGame& g) {
         g.paste(166, {a.x + 450, a.y - 29});
       },
       "49 "},
      {"green button bright",
       [a](SyntheticGame& g) {
         g.paste(167, {a.x + 450, a.y - 29});
       },
       "49 "},
      {"yellow corner",
       [a](SyntheticGame& g) {
         g.paste(216, {a.x + 120, a.y - 85});
       },
       "55 "},
      {"green and play again",
       [a](SyntheticGame& g) {
         g.paste(166, {a.x + 450, a.y - 29});
         g.paste(216, {a.x + 120, a.y - 85});
       },
       "49 55 "},
      {"facebook lettering",
       [a](SyntheticGame& g) {
         g.paste(199, {a.x + 450, a.y - 28});
       },
       "55 ", true},
      {"facebook lettering on the ordinary layout",
       [a](SyntheticGame& g) {
         g.paste(199, {a.x + 450, a.y - 28});
       },
       ""},
  };
  for (const auto& c : cases) {
    GameScreenRecords fresh;
    GameScreen gs{desktop, desktop.clock(), fresh, 0, syntheticTemplates()};
    SyntheticGame g{WIDTH, HEIGHT, templates};
    g.putBoardAnchor(ANCHOR);
    c.draw(g);
    desktop.window(window).picture = g.picture();
    FakeWindow fb;
    fb.title = std::string(FACEBOOK_TITLE);
    fb.rect = {0, 0, 50, 50};
    // 0 stands for no host window, and the removal below checks for it. The same pasted picture
    // gives 55 with the host window and nothing without it.
    const WindowHandle fbWindow = c.facebook ? desktop.addWindow(fb) : 0;
    BoardSnapshot text;
    // text keeps the snapshot of the last read taken, which is the read that found the game ready,
    // or the sixth.
    for (int i = 0; i < 6 && !gs.isGameReady(); ++i) text = gs.readSnapshot().snapshot;
    EXPECT_EQ(setPositions(text), c.expected) << c.name;
    if (fbWindow != 0) desktop.removeWindow(fbWindow);
  }
}

// Once located, position 59's rectangle is 68 x 25 around the template pasted at (+30, +20), and
// position 55's is 94 x 26.
TEST_F(ReadSnapshotTest, NarrowedButtonRectangles) {
  game.putBoardAnchor(ANCHOR);
  game.paste(217, {ANCHOR.x + 30, ANCHOR.y + 20});
  game.paste(216, {ANCHOR.x + 120, ANCHOR.y - 85});
  show();
  locate();
  const auto& rects = screen.located().positionRects;
  EXPECT_EQ(rects[59], (Rect{ANCHOR.x + 15, ANCHOR.y + 8, ANCHOR.x + 83, ANCHOR.y + 33}));
  EXPECT_EQ(rects[55], (Rect{ANCHOR.x + 99, ANCHOR.y - 98, ANCHOR.x + 193, ANCHOR.y - 72}));
}

// When the board gives way to the result screen, the anchor jumps to the play-again button at
// edge. The board read before is still returned cell for cell, with the same colours and points.
TEST_F(ReadSnapshotTest, PlayAgainButtonKeepsTheLastBoard) {
  game.putBoardAnchor(ANCHOR);
  game.putBoard(ORIGIN, someBoard(), false);
  show();
  locate();
  ASSERT_EQ(lastRead.screenBoard.size(), 49u);
  const Board before = lastRead.screenBoard;

  // The result screen: the play-again button becomes the anchor.
  SyntheticGame result{WIDTH, HEIGHT, templates};
  const ScreenPoint edge{640, 500};
  result.putPlayAgainButton(edge);
  desktop.window(window).picture = result.picture();
  BoardSnapshot text;
  // Up to eight reads, until the button shows as set at 55.
  for (int i = 0; i < 8 && text[55] != 'X'; ++i) text = read();
  ASSERT_EQ(text[55], 'X');
  EXPECT_EQ(screen.anchor(), edge);
  // This rectangle is 122 x 27 by its edge differences, while the picture kept below is 123 x 28.
  EXPECT_EQ(screen.located().positionRects[55],
            (Rect{edge.x + 30, edge.y - 12, edge.x + 152, edge.y + 15}));
  ASSERT_EQ(lastRead.screenBoard.size(), 49u);
  for (std::size_t i = 0; i < 49; ++i) {
    EXPECT_EQ(lastRead.screenBoard[i].colour, before[i].colour);
    EXPECT_EQ(lastRead.screenBoard[i].point, before[i].point);
  }
  // The button's first picture is kept, even when its look changes.
  ASSERT_TRUE(lastRead.pictures->markerPictures[55].has_value());
  const Bitmap first = *lastRead.pictures->markerPictures[55];
  EXPECT_EQ(first.width(), 123);
  EXPECT_EQ(first.height(), 28);
  // A light strip over part of the button changes its look. The button still reads as set, and the
  // stored picture stays the first one.
  result.fill({edge.x + 40, edge.y - 12, edge.x + 150, edge.y - 9}, rgb(250, 250, 250));
  desktop.window(window).picture = result.picture();
  ASSERT_EQ(read()[55], 'X');
  EXPECT_EQ(*lastRead.pictures->markerPictures[55], first);
}

// While the left button is held, the read returns the previous text even though the picture
// changed. After release, the new picture reads as 49 only.
TEST_F(ReadSnapshotTest, HeldPrimaryButtonReturnsPreviousText) {
  game.putBoardAnchor(ANCHOR);
  game.paste(217, {ANCHOR.x + 30, ANCHOR.y + 20});
  show();
  locate();
  const BoardSnapshot before = read();
  ASSERT_EQ(before[59], 'X');
  SyntheticGame changed{WIDTH, HEIGHT, templates};
  changed.putBoardAnchor(ANCHOR);
  changed.paste(166, {ANCHOR.x + 450, ANCHOR.y - 29});
  desktop.window(window).picture = changed.picture();
  desktop.setButtonDown(MouseButton::Left, true);
  EXPECT_EQ(read(), before);
  desktop.setButtonDown(MouseButton::Left, false);
  const BoardSnapshot after = read();
  EXPECT_EQ(setPositions(after), "49 ");
}

// A Reading owns its board and picture: a second read of another board changes neither in the
// first.
TEST_F(ReadSnapshotTest, AReadingIsAValueThatLaterReadsLeaveAlone) {
  game.putBoardAnchor(ANCHOR);
  game.putBoard(ORIGIN, someBoard(), false);
  show();
  locate();
  const Reading first = screen.readSnapshot();
  EXPECT_TRUE(first.located);
  EXPECT_FALSE(first.obstructed);
  EXPECT_EQ(first.positionRects, screen.located().positionRects);
  ASSERT_EQ(first.screenBoard.size(), 49u);
  const Board board = first.screenBoard;
  const Bitmap picture = first.pictures->boardPicture;

  CellGrid other = someBoard();
  // colour % 5 + 1 sends 1→2, …, 4→5, 5→1, so every cell differs from someBoard's.
  for (auto& cell : other) cell.colour = cell.colour % 5 + 1;
  game.clear();
  game.putBoardAnchor(ANCHOR);
  game.putBoard(ORIGIN, other, false);
  show();
  const Reading second = screen.readSnapshot();
  ASSERT_EQ(second.screenBoard.size(), 49u);
  EXPECT_NE(second.screenBoard[0].colour, board[0].colour);
  EXPECT_NE(second.pictures->boardPicture, picture);
  for (std::size_t i = 0; i < 49; ++i) EXPECT_EQ(first.screenBoard[i].colour, board[i].colour);
  EXPECT_EQ(first.pictures->boardPicture, picture);
}

// With the anchor drawn in the variant this second argument selects, locating records a framed
// layout, and the read carries no board even though one is drawn.
TEST_F(ReadSnapshotTest, FramedLayoutSuppressesTheBoard) {
  game.putBoardAnchor(ANCHOR, 215);
  game.putBoard(ORIGIN, someBoard(), false);
  show();
  locate();
  EXPECT_TRUE(records.locate.framedLayout);
  EXPECT_TRUE(lastRead.screenBoard.empty());
}

// With three markers drawn, the text is 71 long and only 49, 55 and 59 are set; every other
// position stays clear.
TEST_F(ReadSnapshotTest, UnusedPositionsAlwaysClear) {
  game.putBoardAnchor(ANCHOR);
  game.paste(217, {ANCHOR.x + 30, ANCHOR.y + 20});
  game.paste(166, {ANCHOR.x + 450, ANCHOR.y - 29});
  game.paste(216, {ANCHOR.x + 120, ANCHOR.y - 85});
  show();
  locate();
  const BoardSnapshot text = read();
  ASSERT_EQ(text.size(), 71u);
  EXPECT_EQ(setPositions(text), "49 55 59 ");
}

}  // namespace
}  // namespace vantro::testing

namespace vantro::testing {
namespace {

constexpr ScreenPoint ANCHOR_HOST{700, 620};
class PlayAgainHostTest : public GameScreenFixture {};

// The game is located by its board anchor first, then the play-again button is added 100 right and
// 50 down. The anchor stays put in both cases. The button counts as set without a Facebook host
// window, but clear with one.
TEST_F(PlayAgainHostTest, FacebookHostNeverTriesTheOrangeEdgeButton) {
  for (bool facebook : {false, true}) {
    GameScreenRecords fresh;
    GameScreen gs{desktop, desktop.clock(), fresh, 0, syntheticTemplates()};
    SyntheticGame g{WIDTH, HEIGHT, templates};
    g.putBoardAnchor(ANCHOR_HOST);
    desktop.window(window).picture = g.picture();
    // At most six reads, which is enough for the assert below to find the game ready.
    for (int i = 0; i < 6 && !gs.isGameReady(); ++i) gs.readSnapshot();
    ASSERT_TRUE(gs.isGameReady());
    // The button appears beside the tracked anchor, outside the square the locate searches.
    g.putPlayAgainButton({ANCHOR_HOST.x + 100, ANCHOR_HOST.y + 50});
    desktop.window(window).picture = g.picture();
    FakeWindow host;
    host.title = std::string(FACEBOOK_TITLE);
    host.rect = {0, 0, 50, 50};
    const WindowHandle hostWindow = facebook ? desktop.addWindow(host) : 0;
    const BoardSnapshot text = gs.readSnapshot().snapshot;
    EXPECT_EQ(gs.anchor(), ANCHOR_HOST);
    EXPECT_EQ(text[POS_PLAY_AGAIN], facebook ? MARK_CLEAR : MARK_SET) << facebook;
    if (hostWindow != 0) desktop.removeWindow(hostWindow);
  }
}

}  // namespace
}  // namespace vantro::testing

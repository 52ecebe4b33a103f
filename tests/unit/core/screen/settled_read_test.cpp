// A read is acted on only when it shows a still game: every cell a known balloon, crate or
// empty, nothing changed for a settling interval, and nothing of the page drawn over the game.
#include <gtest/gtest.h>

#include <functional>

#include "core/screen/game_area.h"
#include "core/screen/game_layout.h"
#include "game_screen_fixture.h"

namespace vantro::testing {
namespace {

// Light and not of one colour, as the site's advertisements and banners are.
constexpr std::uint32_t COVER_LIGHT = rgb(250, 248, 240);
constexpr std::uint32_t COVER_TEXT = rgb(60, 67, 82);

CellGrid fullBoard() {
  CellGrid cells;
  for (int i = 0; i < 49; ++i) cells[static_cast<std::size_t>(i)].colour = i % 5 + 1;
  return cells;
}

class SettledReadTest : public GameScreenFixture {
 protected:
  SettledReadTest() {
    showBoard();
    for (int i = 0; i < 6 && !screen.isGameReady(); ++i) read();
    passZoomReset();
  }
  // The board, with `change` drawn over it.
  void showBoard(const std::function<void(SyntheticGame&)>& change = {}) {
    game.clear();
    game.putBoardAnchor(ANCHOR);
    game.putBoard(ORIGIN, fullBoard(), false);
    if (change) change(game);
    show();
  }
  // The board with one pixel of its last cell's sampling box in a shade of its own: the same
  // cells, another picture.
  void showNudgedBoard(int shade) {
    showBoard([&](SyntheticGame& g) {
      const ScreenPoint c = cellCentre(ORIGIN, 6, 6, 45);
      g.picture().setPixel(c.x, c.y, rgb(100, 100, static_cast<std::uint8_t>(shade)));
    });
  }
  // A light panel with a line of text over `rect`.
  static void drawCover(SyntheticGame& g, const Rect& rect) {
    g.fill(rect, COVER_LIGHT);
    const int middle = (rect.top + rect.bottom) / 2;
    g.fill({rect.left + 10, middle, rect.right - 10, middle + 6}, COVER_TEXT);
  }
  // Reads every `gap` ms, `reads` times.
  void readEvery(std::uint32_t gap, int reads) {
    for (int i = 0; i < reads; ++i) {
      if (i > 0) desktop.clock().advance(gap);
      read();
    }
  }
};

TEST_F(SettledReadTest, ABoardIsSettledOnlyOnceItStoodStillForTheInterval) {
  ASSERT_TRUE(screen.isGameReady());
  struct Case {
    const char* name;
    std::function<void()> between;  // between two reads SETTLE_INTERVAL_MS apart
    bool settled;
  };
  const std::vector<Case> cases = {
      {"the same picture", [] {}, true},
      // A balloon a few pixels on its way: every cell still shows the colour it showed.
      {"a balloon moved inside its cell",
       [&] {
         showBoard([](SyntheticGame& g) {
           const ScreenPoint c = cellCentre(ORIGIN, 3, 2, 45);
           g.fill({c.x - 12, c.y - 12, c.x + 12, c.y + 12}, BACKGROUND);
           g.fill({c.x - 12, c.y - 9, c.x + 12, c.y + 12}, balloonColour(fullBoard()[23].colour));
         });
       },
       false},
      {"the picture moved on and back", [&] { showBoard(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    showBoard();
    readEvery(SETTLE_INTERVAL_MS, 2);
    ASSERT_TRUE(lastRead.settled);
    c.between();
    desktop.clock().advance(1);
    read();
    desktop.clock().advance(SETTLE_INTERVAL_MS - 1);
    read();
    EXPECT_EQ(lastRead.settled, c.settled);
  }
  // A first read of a picture is never settled, however long ago the last one was.
  showNudgedBoard(1);
  desktop.clock().advance(5000);
  read();
  EXPECT_FALSE(lastRead.settled);
  desktop.clock().advance(SETTLE_INTERVAL_MS - 1);
  read();
  EXPECT_FALSE(lastRead.settled) << "still for less than the interval";
  desktop.clock().advance(1);
  read();
  EXPECT_TRUE(lastRead.settled);
}

TEST_F(SettledReadTest, ABlendedCellIsUnknownAndItsBoardNeverSettles) {
  // Cell (2, 3) shows the lower half of one balloon and the upper half of another, as a read in
  // the middle of a rise does.
  showBoard([](SyntheticGame& g) {
    const ScreenPoint c = cellCentre(ORIGIN, 2, 3, 45);
    g.fill({c.x - 12, c.y - 12, c.x + 12, c.y}, balloonColour(1));
    g.fill({c.x - 12, c.y + 1, c.x + 12, c.y + 12}, balloonColour(2));
  });
  readEvery(SETTLE_INTERVAL_MS, 5);
  EXPECT_EQ(lastRead.unknownCells, std::vector<int>{2 * 7 + 3});
  EXPECT_EQ(lastRead.screenBoard[2 * 7 + 3].colour, COLOUR_NONE) << "not guessed";
  EXPECT_FALSE(lastRead.settled);
  EXPECT_EQ(pressesPlaying(MOVE), 0);

  showBoard();
  readEvery(SETTLE_INTERVAL_MS, 2);
  EXPECT_TRUE(lastRead.unknownCells.empty());
  EXPECT_TRUE(lastRead.settled);
  EXPECT_EQ(pressesPlaying(MOVE), 1);
}

// A browser window seen in front for a while has its zoom reset: the page then changes its zoom
// a moment later, so what is read in between is not settled and nothing is pressed on it.
class ZoomResetReadTest : public GameScreenFixture {};

TEST_F(ZoomResetReadTest, NothingSettlesUntilThePageHadTimeToChangeItsZoom) {
  game.clear();
  game.putBoardAnchor(ANCHOR);
  game.putBoard(ORIGIN, fullBoard(), false);
  show();
  for (int i = 0; i < 6 && !screen.isGameReady(); ++i) read();
  desktop.clock().advance(SETTLE_INTERVAL_MS);
  read();
  ASSERT_TRUE(lastRead.settled);
  desktop.clock().advance(ZOOM_RESET_DELAY_MS);
  read();  // the chord goes out
  ASSERT_FALSE(records.locate.zoomResetPending);
  for (std::uint32_t after = 0; after + SETTLE_INTERVAL_MS < ZOOM_RESET_SETTLE_MS;
       after += SETTLE_INTERVAL_MS) {
    desktop.clock().advance(SETTLE_INTERVAL_MS);
    read();
    EXPECT_FALSE(lastRead.settled) << after + SETTLE_INTERVAL_MS << " ms after the chord";
  }
  desktop.clock().advance(SETTLE_INTERVAL_MS);
  read();
  EXPECT_TRUE(lastRead.settled) << "settled once the zoom had time to change";
}

TEST_F(SettledReadTest, AMoveIsPressedOnlyOnASettledBoard) {
  struct Case {
    const char* name;
    std::function<void()> reads;
    int presses;
  };
  const std::vector<Case> cases = {
      {"one read", [&] { read(); }, 0},
      {"two reads closer than the interval", [&] { readEvery(SETTLE_INTERVAL_MS / 2, 2); }, 0},
      {"two equal reads the interval apart", [&] { readEvery(SETTLE_INTERVAL_MS, 2); }, 1},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Another picture each time, so that no earlier read counts.
    showNudgedBoard(100 + 10 * ++n);
    desktop.clock().advance(1000);
    c.reads();
    EXPECT_EQ(pressesPlaying(MOVE), c.presses);
  }
}

TEST_F(SettledReadTest, ThePageDrawingOverTheGameCoversIt) {
  ASSERT_TRUE(screen.isGameReady());
  const Rect region = layout::GAME_REGION.at(ANCHOR);
  struct Case {
    const char* name;
    std::function<void(SyntheticGame&)> draw;
    bool overlaid;
    bool hidden;  // the game is not found at all
  };
  const std::vector<Case> cases = {
      {"a banner over the board's three left columns",
       [&](SyntheticGame& g) {
         drawCover(g,
                   {ORIGIN.x - 22, ORIGIN.y - 30, ORIGIN.x + 2 * 45 + 22, ORIGIN.y + 6 * 45 + 40});
       },
       true, false},
      {"a banner over the middle columns",
       [&](SyntheticGame& g) {
         drawCover(g, {ORIGIN.x + 2 * 45 - 22, ORIGIN.y - 30, ORIGIN.x + 3 * 45 + 22,
                       ORIGIN.y + 6 * 45 + 40});
       },
       true, false},
      {"an advertisement over the whole game", [&](SyntheticGame& g) { drawCover(g, region); },
       true, true},
      {"a box over the whole window",
       [&](SyntheticGame& g) {
         drawCover(g, {0, 0, WIDTH - 1, HEIGHT - 1});
       },
       true, true},
      // A page that shows nothing at all has no game, and nothing over one either.
      {"a blank page", [&](SyntheticGame& g) { g.clear(); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    showBoard();
    readEvery(SETTLE_INTERVAL_MS, 2);
    ASSERT_TRUE(lastRead.settled);
    showBoard(c.draw);
    readEvery(500, 3);
    EXPECT_EQ(lastRead.overlaid, c.overlaid);
    EXPECT_EQ(screen.gameHidden(), c.hidden);
    EXPECT_FALSE(lastRead.settled);
    EXPECT_EQ(screen.lastReadOverlaid(), c.overlaid);
    // A cover counts from the read that found it standing still: the second, 500 ms before the
    // third.
    EXPECT_EQ(screen.coveredFor(), c.overlaid ? 500u : 0u);
    EXPECT_EQ(pressesPlaying(MOVE), 0)
        << "nothing is pressed on the page's cover, nor on a blank page";
    // Gone again: the game is read as before, and the cover time ends.
    showBoard();
    for (int i = 0; i < 8 && !screen.isGameReady(); ++i) read();
    readEvery(SETTLE_INTERVAL_MS, 2);
    EXPECT_FALSE(lastRead.overlaid);
    EXPECT_FALSE(screen.gameHidden());
    EXPECT_TRUE(lastRead.settled);
    EXPECT_EQ(screen.coveredFor(), 0u);
  }
}

}  // namespace
}  // namespace vantro::testing

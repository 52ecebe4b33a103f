// A press is made only from a read of the frame the screen shows now, never from what another
// window showed over the game, and not once presses stopped changing the board.
#include <gtest/gtest.h>

#include <functional>

#include "core/screen/game_layout.h"
#include "game_screen_fixture.h"

namespace vantro::testing {
namespace {

CellGrid boardNumber(int n) {
  CellGrid cells;
  for (int i = 0; i < 49; ++i) cells[static_cast<std::size_t>(i)].colour = (i + n) % 5 + 1;
  return cells;
}

class PressFrameTest : public GameScreenFixture {
 protected:
  PressFrameTest() {
    showBoard(0);
    for (int i = 0; i < 6 && !screen.isGameReady(); ++i) read();
    passZoomReset();
  }
  void showBoard(int n) {
    game.clear();
    game.putBoardAnchor(ANCHOR);
    game.putBoard(ORIGIN, boardNumber(n), false);
    show();
  }
  // Two reads a settling interval apart, as a move is decided only from a still game.
  void settledRead() {
    read();
    desktop.clock().advance(SETTLE_INTERVAL_MS);
    read();
  }
  // A settled read, then whatever happens before the move decided from it is played.
  int pressesAfter(const std::function<void()>& between) {
    settledRead();
    between();
    return pressesPlaying(MOVE);
  }
  WindowHandle addWindowAbove(PixelBounds rect) {
    FakeWindow w;
    w.title = "Above";
    w.className = "Other";
    w.rect = rect;
    return desktop.addWindow(w);
  }
};

TEST_F(PressFrameTest, AMoveIsPressedOnlyOnTheFrameItWasDecidedFrom) {
  ASSERT_TRUE(screen.isGameReady());
  struct Case {
    const char* name;
    std::function<void()> between;
    int presses;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, 1},
      {"a wait, the same board", [&] { desktop.clock().advance(REPEAT_PRESS_GAP_MS); }, 1},
      {"a wait, another board",
       [&] {
         desktop.clock().advance(1000);
         showBoard(1);
       },
       0},
      {"brought to the front, another board",
       [&] {
         screen.bringGameToForeground();
         showBoard(2);
       },
       0},
      {"brought to the front, the same board", [&] { screen.bringGameToForeground(); }, 1},
      {"the window moved",
       [&] {
         desktop.window(window).rect = {130, 50, 130 + WIDTH, 50 + HEIGHT};
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pressesAfter(c.between), c.presses);
  }
}

TEST_F(PressFrameTest, WithoutWindowsAtPointsTheScreenIsReadAgainRightBeforeEveryPress) {
  ASSERT_TRUE(screen.isGameReady());
  // Another board within the moment a read counts as fresh: a desktop that names the window
  // under the pointer trusts that read, one that shows only a shared screen looks again.
  struct Case {
    bool knowsWindowsAtPoints;
    int presses;
  };
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.knowsWindowsAtPoints ? "windows at points" : "a shared screen only");
    desktop.setKnowsWindowsAtPoints(c.knowsWindowsAtPoints);
    EXPECT_EQ(pressesAfter([&] { showBoard(4 + static_cast<int>(c.knowsWindowsAtPoints)); }),
              c.presses);
  }
  // The same board read again is pressed.
  EXPECT_EQ(pressesAfter([] {}), 1);
}

TEST_F(PressFrameTest, TheSameFrameRightAfterAPressWaitsForThePressToShow) {
  // The same frame right after a press from it may only show that the screen lags behind the
  // press (a shared stream, or a browser under load that repaints late): pressed again at once,
  // the move would land on whatever the pop brought into that place. It waits, and goes ahead
  // once the press is long past (a game that ignores it is still caught as unresponsive, later).
  for (const bool knowsWindowsAtPoints : {true, false}) {
    SCOPED_TRACE(knowsWindowsAtPoints ? "windows at points" : "a shared screen only");
    desktop.setKnowsWindowsAtPoints(knowsWindowsAtPoints);
    desktop.clock().advance(REPEAT_PRESS_GAP_MS);
    EXPECT_EQ(pressesAfter([] {}), 1);
    EXPECT_EQ(pressesAfter([] {}), 0);
    EXPECT_EQ(pressesAfter([&] { desktop.clock().advance(REPEAT_PRESS_GAP_MS); }), 1);
    // A new frame (the press showed) is pressed at once.
    showBoard(knowsWindowsAtPoints ? 7 : 8);
    EXPECT_EQ(pressesAfter([] {}), 1);
  }
}

TEST_F(PressFrameTest, AWindowOverTheGameRegionIsNeverReadAsTheGame) {
  ASSERT_TRUE(screen.isGameReady());
  const Board before = lastRead.screenBoard;
  struct Case {
    const char* name;
    PixelBounds rect;  // screen pixels; the window is at (100, 50)
    bool own;
    bool obstructed;
  };
  const Rect region = layout::GAME_REGION.at(ANCHOR);
  const std::vector<Case> cases = {
      {"the program's own window over the board", {450, 300, 700, 550}, true, true},
      {"another window over a corner of the region",
       {100 + region.left - 50, 50 + region.bottom - 10, 100 + region.left + 11, 990},
       false,
       true},
      {"a window beside the region", {0, 0, 100 + region.left, 990}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowHandle above = addWindowAbove(c.rect);
    if (c.own) screen.addOwnWindow(above);
    // What the window shows must not reach the records: another board lies under it meanwhile.
    showBoard(3);
    read();
    EXPECT_EQ(screen.lastReadObstructed(), c.obstructed);
    if (c.obstructed) {
      EXPECT_EQ(lastRead.screenBoard.front().colour, before.front().colour);
      // A move decided now is not pressed, though its target may lie outside the window.
      EXPECT_EQ(pressesPlaying(MOVE), 0);
    }
    screen.removeOwnWindow(above);
    desktop.removeWindow(above);
    showBoard(0);
    read();
    ASSERT_FALSE(screen.lastReadObstructed());
  }
}

TEST_F(PressFrameTest, CoverTimeCountsFromTheFirstCoveredReadUntilAFreeOne) {
  EXPECT_EQ(screen.coveredFor(), 0u);
  const WindowHandle above = addWindowAbove({450, 300, 700, 550});
  read();
  desktop.clock().advance(1200);
  read();
  EXPECT_EQ(screen.coveredFor(), 1200u);
  desktop.removeWindow(above);
  read();
  EXPECT_EQ(screen.coveredFor(), 0u);
}

TEST_F(PressFrameTest, PressesThatChangeNothingStopOnlyAGameThatNeverResponds) {
  struct Case {
    const char* name;
    int pressesPerChange;  // the board changes after this many presses; 0: never
    int tries;
    int pressed;
    bool unresponsive;
  };
  // A dead page takes five presses and refuses the sixth; a slow one that shows a pop only
  // after four presses plays on. The presses come as far apart as a move from an unchanged
  // frame may be pressed again.
  const std::vector<Case> cases = {
      {"a still picture", 0, 12, UNRESPONSIVE_PRESSES, true},
      {"a slow page", UNRESPONSIVE_PRESSES - 1, 24, 24, false},
      {"a page that answers every press", 1, 12, 12, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen.restartPlayWatch();
    int shown = 0;
    showBoard(shown);
    const int before = presses();
    for (int i = 0; i < c.tries; ++i) {
      settledRead();
      const bool pressed = pressesPlaying(MOVE) > 0;
      const int total = presses() - before;
      if (pressed && c.pressesPerChange > 0 && total % c.pressesPerChange == 0) {
        showBoard(++shown);
      }
      desktop.clock().advance(REPEAT_PRESS_GAP_MS);
    }
    EXPECT_EQ(presses() - before, c.pressed);
    EXPECT_EQ(screen.gameUnresponsive(), c.unresponsive);
  }
}

TEST_F(PressFrameTest, AResultScreenThatStaysIsNoSignOfADeadGame) {
  game.clear();
  game.putPlayAgainButton(ANCHOR);
  show();
  options.AlwaysPlayAgain = true;
  for (int i = 0; i < 3 * UNRESPONSIVE_PRESSES; ++i) {
    read();
    executor.playMoves({POS_PLAY_AGAIN}, NO_POINT, controls);
  }
  EXPECT_EQ(presses(), 3 * UNRESPONSIVE_PRESSES);
  EXPECT_FALSE(screen.gameUnresponsive());
}

}  // namespace
}  // namespace vantro::testing

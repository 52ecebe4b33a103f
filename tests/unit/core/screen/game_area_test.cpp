/*
 * Tests how GameScreen finds the game in its window: each failed locateGameArea call moves the
 * search to the next of six areas (quarters, then a middle column and a middle row), and once the
 * anchor is found later calls track it in a small square around the last match (phase 7). Most
 * tests build fresh GameScreenRecords and a GameScreen over the fixture's fake desktop, put a
 * SyntheticGame picture into the window, call locateGameArea repeatedly and then check the
 * records. Other tests cover a resize restarting the search, a held primary button repeating the
 * last result, the play-again button anchor, the rectangles placed from each anchor template, and
 * when the zoom-reset chord is sent.
 */
#include "core/screen/game_area.h"

#include <gtest/gtest.h>

#include "core/screen/game_layout.h"
#include "core/screen/snapshot_records.h"
#include "game_screen_fixture.h"

namespace vantro::testing {
namespace {

class GameAreaTest : public GameScreenFixture {};

// Each anchor point is placed so that the test expects one phase to find it: for example (600,
// 200) sits on the border between the two top quarters and is expected in phase 5, the middle
// column.
TEST_F(GameAreaTest, PhasesRunUntilTheAreaHoldingTheAnchor) {
  struct Case {
    ScreenPoint anchor;
    int callsToLocate;  // phase of the area that holds the anchor
  };
  const std::vector<Case> cases = {
      {{200, 150}, 1}, {{900, 150}, 2}, {{200, 700}, 3},
      {{900, 700}, 4}, {{600, 200}, 5}, {{300, 450}, 6},
  };
  for (const auto& c : cases) {
    GameScreenRecords fresh;
    GameScreen gs{desktop, desktop.clock(), fresh, 0, syntheticTemplates()};
    SyntheticGame g{WIDTH, HEIGHT, templates};
    g.putBoardAnchor(c.anchor);
    desktop.window(window).picture = g.picture();
    int took = 0;
    // The loop stops at the first success; if all six calls fail, took stays 0 and the first
    // expectation fails.
    for (int i = 1; i <= 6 && took == 0; ++i) {
      if (gs.locateGameArea()) took = i;
    }
    EXPECT_EQ(took, c.callsToLocate) << c.anchor.x << "," << c.anchor.y;
    EXPECT_EQ(gs.anchor(), c.anchor);
    // Found once, it is tracked in the square around the last match.
    EXPECT_TRUE(gs.locateGameArea());
    // The extra call after a find runs the tracking phase, which is numbered 7.
    EXPECT_EQ(fresh.locate.searchPhase, 7);
    EXPECT_EQ(fresh.window.rememberedWindow, window);
  }
}

TEST_F(GameAreaTest, NotFoundLeavesAnchorClear) {
  show();
  for (int phase = 1; phase <= 8; ++phase) {
    EXPECT_FALSE(screen.locateGameArea());
    // Failed calls cycle through phases 1 to 6 and then start again: the seventh call is back at
    // phase 1 and the eighth at phase 2.
    EXPECT_EQ(records.locate.searchPhase, (phase - 1) % 6 + 1);
  }
  EXPECT_EQ(screen.anchor(), (ScreenPoint{0, 0}));
  // A failed search still keeps the window, but the game is not ready without an anchor.
  EXPECT_TRUE(screen.hasGameWindow());
  EXPECT_FALSE(screen.isGameReady());
}

TEST_F(GameAreaTest, ResizeRestartsTheSearchAtTheTopLeftQuarter) {
  game.putBoardAnchor({900, 700});
  show();
  ASSERT_EQ(locateWithin(6), 4);
  ASSERT_TRUE(screen.locateGameArea());
  // Widening the window by one pixel counts as a resize, so the tracked match is dropped.
  desktop.window(window).rect.right += 1;
  EXPECT_FALSE(screen.locateGameArea());
  EXPECT_EQ(records.locate.searchPhase, 1);
  EXPECT_EQ(screen.anchor(), (ScreenPoint{0, 0}));
}

TEST_F(GameAreaTest, SmallMovesAreTrackedLargeOnesLost) {
  game.putBoardAnchor({900, 700});
  show();
  ASSERT_EQ(locateWithin(6), 4);
  // The picture shifts by 20 pixels: still inside the tracking square.
  SyntheticGame moved{WIDTH, HEIGHT, templates};
  moved.putBoardAnchor({920, 680});
  desktop.window(window).picture = moved.picture();
  ASSERT_TRUE(screen.locateGameArea());
  EXPECT_EQ(screen.anchor(), (ScreenPoint{920, 680}));
  // The tracking square reaches 25 pixels either side of the last match (see phase 7 below). A
  // 20-pixel move stays inside it, but x = 960 is 60 pixels from 900 and falls outside.
  SyntheticGame far{WIDTH, HEIGHT, templates};
  far.putBoardAnchor({960, 680});
  desktop.window(window).picture = far.picture();
  EXPECT_FALSE(screen.locateGameArea());
}

TEST_F(GameAreaTest, PrimaryButtonHeldRepeatsLastResult) {
  game.putBoardAnchor({200, 150});
  show();
  ASSERT_TRUE(screen.locateGameArea());
  // The blank picture can hold no anchor, so only the repeated last result can succeed while the
  // button is down.
  desktop.window(window).picture = Bitmap(WIDTH, HEIGHT);
  desktop.setButtonDown(MouseButton::Left, true);
  EXPECT_TRUE(screen.locateGameArea());
  desktop.setButtonDown(MouseButton::Left, false);
  EXPECT_FALSE(screen.locateGameArea());
  desktop.setButtonDown(MouseButton::Left, true);
  // Pressing again repeats the last result, which is now the failure.
  EXPECT_FALSE(screen.locateGameArea());
}

TEST_F(GameAreaTest, ButtonAnchorAndPlayAgainAtLeftOfTheGame) {
  struct Case {
    int boardX;  // where the board anchor was seen before the result screen; 0: never
    int edgeX;
    int labelPixels;
    bool located;
    bool atLeft;
  };
  // The game spans 867 pixels from 334 left of the board anchor: a third ends 45 left of it.
  // Without a board seen, the game lies around the button, which is then never at its left, so
  // the window's width (1200 here) plays no part.
  const std::vector<Case> cases = {
      {0, 100, 200, true, false},   {0, 399, 200, true, false},  {700, 654, 200, true, true},
      {700, 655, 200, true, false}, {700, 700, 50, true, false}, {0, 399, 49, false, false},
  };
  // From board 700 the left third ends at 700 - 45 = 655, so edge 654 is at the left and 655 is
  // not. With 49 label pixels the button is refused, while 50 passes.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.boardX << " " << c.edgeX << " " << c.labelPixels);
    GameScreenRecords fresh;
    GameScreen gs{desktop, desktop.clock(), fresh, 0, syntheticTemplates()};
    // Finding the board first gives the game a known position for the button to be measured
    // against.
    if (c.boardX != 0) {
      SyntheticGame board{WIDTH, HEIGHT, templates};
      board.putBoardAnchor({c.boardX, 400});
      desktop.window(window).picture = board.picture();
      bool found = false;
      for (int call = 0; call < 8 && !found; ++call) found = gs.locateGameArea();
      ASSERT_TRUE(found);
    }
    SyntheticGame g{WIDTH, HEIGHT, templates};
    g.putPlayAgainButton({c.edgeX, 400}, c.labelPixels);
    desktop.window(window).picture = g.picture();
    bool located = false;
    // Eight calls are enough for six search phases plus tracking.
    for (int call = 0; call < 8 && !located; ++call) located = gs.locateGameArea();
    EXPECT_EQ(located, c.located);
    EXPECT_EQ(fresh.locate.playAgainAtLeft, c.atLeft);
  }
}

// The button has too few label pixels, so the anchor comes from the board template 188 found in
// the same search.
TEST_F(GameAreaTest, FailedButtonTestFallsBackToBoardAnchorsInSameArea) {
  game.putPlayAgainButton({300, 100}, 49);
  game.putBoardAnchor({150, 300}, 188);
  show();
  ASSERT_TRUE(screen.locateGameArea());
  EXPECT_EQ(screen.anchor(), (ScreenPoint{150, 300}));
  EXPECT_FALSE(records.locate.playAgainAtLeft);
}

TEST_F(GameAreaTest, AnchorTemplatesAndTheirRectangles) {
  struct Case {
    int id;
    bool framed;
  };
  for (const Case c : std::vector<Case>{
           {157, false}, {188, false}, {215, true}, {197, false}, {201, false}, {174, false}}) {
    GameScreenRecords fresh;
    GameScreen gs{desktop, desktop.clock(), fresh, 0, syntheticTemplates()};
    SyntheticGame g{WIDTH, HEIGHT, templates};
    g.putBoardAnchor({200, 150}, c.id);
    desktop.window(window).picture = g.picture();
    ASSERT_TRUE(gs.locateGameArea()) << c.id;
    EXPECT_EQ(fresh.locate.framedLayout, c.framed) << c.id;
    const ScreenPoint a = gs.anchor();
    const auto& rects = gs.located().positionRects;
    // Rectangles 49 and 59 sit at the same offsets from the anchor for every template; only
    // rectangle 55 depends on the framed layout.
    EXPECT_EQ(rects[49], (Rect{a.x + 372, a.y - 42, a.x + 532, a.y - 16}));
    EXPECT_EQ(rects[59], (Rect{a.x + 7, a.y + 8, a.x + 83, a.y + 33}));
    EXPECT_EQ(rects[55], c.framed ? (Rect{a.x + 99, a.y - 98, a.x + 193, a.y - 72})
                                  : (Rect{a.x - 101, a.y - 51, a.x + 227, a.y + 218}));
  }
}

TEST_F(GameAreaTest, SearchRectangles) {
  const ScreenPoint m{300, 200};
  // With a 1201 by 901 window the halves split at 600 and 450. Phases 5 and 6 are 60-pixel strips
  // centred on those lines (570..630, 420..480), and phase 7 is m ±25.
  EXPECT_EQ(GameArea::searchRect(1, 1201, 901, m), (Rect{0, 0, 600, 450}));
  EXPECT_EQ(GameArea::searchRect(2, 1201, 901, m), (Rect{600, 0, 1201, 450}));
  EXPECT_EQ(GameArea::searchRect(3, 1201, 901, m), (Rect{0, 450, 600, 901}));
  EXPECT_EQ(GameArea::searchRect(4, 1201, 901, m), (Rect{600, 450, 1201, 901}));
  EXPECT_EQ(GameArea::searchRect(5, 1201, 901, m), (Rect{570, 0, 630, 901}));
  EXPECT_EQ(GameArea::searchRect(6, 1201, 901, m), (Rect{0, 420, 1201, 480}));
  EXPECT_EQ(GameArea::searchRect(7, 1201, 901, m), (Rect{275, 175, 325, 225}));
}

TEST_F(GameAreaTest, ZoomResetOncePerNewWindowAfterThreeSecondsInFront) {
  show();
  auto chords = [this] {
    int n = 0;
    for (const auto& in : desktop.inputs()) n += in.kind == FakeInput::Kind::ZoomResetChord;
    return n;
  };
  screen.locateGameArea();
  EXPECT_TRUE(records.locate.zoomResetPending);
  // At 2999 ms the window has not yet been in front for three seconds.
  desktop.clock().advance(2999);
  screen.locateGameArea();
  EXPECT_EQ(chords(), 0);
  // At the 3000 ms mark the window is not in front, so no chord is sent.
  desktop.setFocusedWindow(0);
  desktop.clock().advance(1);
  screen.locateGameArea();
  EXPECT_EQ(chords(), 0);
  desktop.setFocusedWindow(window);
  // As soon as focus returns the chord goes out, once, and the pending flag clears; later calls
  // send none.
  screen.locateGameArea();
  EXPECT_EQ(chords(), 1);
  EXPECT_FALSE(records.locate.zoomResetPending);
  desktop.clock().advance(10000);
  screen.locateGameArea();
  EXPECT_EQ(chords(), 1);
}

TEST(ZoomResetBrowserTest, Classes) {
  struct Case {
    const char* windowClass;
    bool edgeChild;
    bool resets;
  };
  const std::vector<Case> cases = {
      {"Chrome_WidgetWin_1", false, true},
      {"MozillaWindowClass", false, true},
      {"IEFrame", false, true},
      {"ApplicationFrameWindow", true, true},
      {"ApplicationFrameWindow", false, false},
      {"Chromium", false, true},
      {"Chromium-browser", false, true},
      {"Google-chrome", false, true},
      {"firefox", false, true},
      {"Firefox-esr", false, true},
      {"Microsoft-edge", false, true},
      {"Brave-browser", false, true},
      {"Vivaldi-stable", false, true},
      {"Opera", false, true},
      {"XTerm", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isZoomResetBrowser(c.windowClass, c.edgeChild), c.resets) << c.windowClass;
  }
}

TEST_F(GameAreaTest, NoChordForOtherWindowClasses) {
  desktop.window(window).className = "XTerm";
  show();
  // Over 15 seconds of calls, an XTerm window receives no input at all.
  for (int i = 0; i < 3; ++i) {
    screen.locateGameArea();
    desktop.clock().advance(5000);
  }
  EXPECT_TRUE(desktop.inputs().empty());
}

}  // namespace
}  // namespace vantro::testing

#include "core/play/move_executor.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/game/snapshot.h"
#include "fixed_random.h"
#include "platform/fake/fake_desktop.h"

namespace vantro {
namespace {

using Kind = FakeInput::Kind;

// The window's events during the executor's waits: what the test scripts.
struct ScriptedPump final : EventPump {
  void pumpMessages() override {
    if (inside) inside();
  }
  std::function<void()> inside;
};

class MoveExecutorTest : public ::testing::Test {
 protected:
  MoveExecutorTest() {
    FakeWindow w;
    w.title = "Game";
    w.className = "Chromium";
    w.rect = {100, 50, 1300, 950};
    window = desktop.addWindow(w);
    desktop.setFocusedWindow(window);
    desktop.setCursorPosition(7, 9);
    game.gameWindow = window;
    game.anchor = {500, 400};
    game.positionRects[POS_PLAY_AGAIN] = {400, 350, 520, 380};
    game.positionRects[POS_LOWER_BUTTON] = {515, 408, 583, 433};
    game.positionRects[POS_GREEN_BUTTON] = {872, 358, 1032, 384};
  }

  std::vector<FakeInput> clicks() const {
    std::vector<FakeInput> out;
    for (const auto& in : desktop.inputs()) {
      if (in.kind == Kind::Press || in.kind == Kind::Release) out.push_back(in);
    }
    return out;
  }
  void play(const MoveList& moves, ScreenPoint published = {100, 200}) {
    executor.playMoves(moves, published, controls);
  }
  std::uint32_t now() { return desktop.clock().tickCount(); }

  FakeDesktop desktop;
  FixedRandom random{{5, 4, 3}};
  LocatedGame game;
  WindowHandle window = 0;
  bool autoPlayOn = true;
  bool singleMoveMode = false;
  Options options;
  ScriptedPump pump;
  PumpingWait wait{pump, desktop.clock()};
  PlayControls controls{autoPlayOn, singleMoveMode, options, wait};
  std::set<WindowHandle> ownWindows;
  MoveExecutor executor{desktop, desktop.clock(), random, game, ownWindows};
};

TEST_F(MoveExecutorTest, PublishedMoveClickNearPointAndCursorRestored) {
  play({ACT_AT_POINT}, {100, 200});
  const auto& in = desktop.inputs();
  ASSERT_EQ(in.size(), 4u);
  // Random 5 and 4 over spans of 6: (97 + 5, 197 + 4) plus the window's corner.
  EXPECT_EQ(in[0].kind, Kind::Move);
  EXPECT_EQ(in[0].x, 100 + 102);
  EXPECT_EQ(in[0].y, 50 + 201);
  EXPECT_EQ(in[1].kind, Kind::Press);
  EXPECT_EQ(in[1].button, MouseButton::Left);
  EXPECT_EQ(in[2].kind, Kind::Release);
  // Held 8 + (3 mod 8) ms.
  EXPECT_EQ(in[2].tick - in[1].tick, 11u);
  EXPECT_EQ(in[3].kind, Kind::Move);
  EXPECT_EQ(in[3].tick - in[2].tick, CLICK_DELAY_AFTER_MS);
  EXPECT_EQ(desktop.cursorPosition(), (DesktopPoint{7, 9}));
}

TEST_F(MoveExecutorTest, ClickPointsStayInsideRectangle) {
  FixedRandom spread{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  MoveExecutor ex{desktop, desktop.clock(), spread, game, ownWindows};
  for (int i = 0; i < 12; ++i) {
    desktop.clearInputs();
    ASSERT_TRUE(
        ex.clickInRect({.window = window, .area = {97, 197, 103, 203}, .restoreCursor = false}));
    const auto& move = desktop.inputs().front();
    EXPECT_GE(move.x - 100, 97);
    EXPECT_LE(move.x - 100, 102);
    EXPECT_GE(move.y - 50, 197);
    EXPECT_LE(move.y - 50, 202);
  }
}

TEST_F(MoveExecutorTest, NothingPlayedCases) {
  struct Case {
    const char* name;
    MoveList moves;
    bool autoPlay;
    bool buttonHeld;
    bool gameReady;
    bool foreground;
    bool alwaysPlayAgain;
  };
  const std::vector<Case> cases = {
      {"empty list", {}, true, false, true, true, true},
      {"primary button held", {ACT_AT_POINT}, true, true, true, true, true},
      {"game not located", {ACT_AT_POINT}, true, false, false, true, true},
      {"auto-play off", {ACT_AT_POINT}, false, false, true, true, true},
      {"game not in front", {ACT_AT_POINT}, true, false, true, false, true},
      {"play again not allowed", {POS_PLAY_AGAIN}, true, false, true, true, false},
  };
  for (const auto& c : cases) {
    desktop.clearInputs();
    autoPlayOn = c.autoPlay;
    desktop.setButtonDown(MouseButton::Left, c.buttonHeld);
    game.anchor = c.gameReady ? ScreenPoint{500, 400} : ScreenPoint{0, 0};
    desktop.setFocusedWindow(c.foreground ? window : 0);
    options.AlwaysPlayAgain = c.alwaysPlayAgain;
    const std::uint32_t before = now();
    play(c.moves);
    EXPECT_TRUE(desktop.inputs().empty()) << c.name;
    EXPECT_EQ(now(), before) << c.name << ": no wait";
  }
}

TEST_F(MoveExecutorTest, PlayAgainWaitsUnlessSingleMove) {
  for (bool single : {false, true}) {
    FakeDesktop& d = desktop;
    d.clearInputs();
    singleMoveMode = single;
    // Single-move mode plays it even with "Always play again" off.
    options.AlwaysPlayAgain = !single;
    const std::uint32_t before = now();
    play({POS_PLAY_AGAIN});
    ASSERT_EQ(clicks().size(), 2u);
    EXPECT_EQ(clicks().front().tick - before, single ? 0u : PLAY_AGAIN_EXTRA_WAIT_MS);
    // The click lands inside the play-again rectangle.
    const auto& move = d.inputs().front();
    EXPECT_GE(move.x - 100, 400);
    EXPECT_LT(move.x - 100, 520);
  }
}

TEST_F(MoveExecutorTest, PauseBetweenMovesOnly) {
  options.PlaySpeed = 4;
  play({POS_GREEN_BUTTON, POS_LOWER_BUTTON});
  const auto c = clicks();
  ASSERT_EQ(c.size(), 4u);
  // Release of the first, 20 ms restore, 1204 ms pause, then the second click.
  EXPECT_EQ(c[2].tick - c[1].tick, 20u + 1204u);
  // No pause after the last: the list ends with the cursor put back.
  EXPECT_EQ(now(), desktop.inputs().back().tick);
}

TEST_F(MoveExecutorTest, MoveOutsideWindowSkippedButPaused) {
  game.positionRects[POS_GREEN_BUTTON] = {1100, 358, 1260, 384};  // window is 1200 wide
  const std::uint32_t before = now();
  play({POS_GREEN_BUTTON, POS_LOWER_BUTTON});
  ASSERT_EQ(clicks().size(), 2u);
  EXPECT_EQ(clicks().front().tick - before, 1204u);
}

// A wait runs the window's events, so after it every condition of a click is asked again.
TEST_F(MoveExecutorTest, WhatHappensDuringAWaitStopsTheNextClick) {
  struct Case {
    const char* name;
    MoveList moves;
    std::function<void()> duringWait;
  };
  const auto otherWindow = [this] {
    FakeWindow w;
    w.title = "Editor";
    w.rect = {0, 0, 1600, 1000};
    return desktop.addWindow(w);  // on top of the game, not focused
  };
  const auto stop = [this] { autoPlayOn = false; };
  const auto otherInFront = [&] { desktop.setFocusedWindow(otherWindow()); };
  const std::vector<Case> cases = {
      {"Stop before play-again", {POS_PLAY_AGAIN}, stop},
      {"another window in front before play-again", {POS_PLAY_AGAIN}, otherInFront},
      {"another window over the game before play-again", {POS_PLAY_AGAIN}, otherWindow},
      {"a button held before play-again",
       {POS_PLAY_AGAIN},
       [this] { desktop.setButtonDown(MouseButton::Right, true); }},
      {"Stop in the pause", {POS_GREEN_BUTTON, POS_LOWER_BUTTON}, stop},
      {"another window in front in the pause", {POS_GREEN_BUTTON, POS_LOWER_BUTTON}, otherInFront},
  };
  for (const Case& c : cases) {
    // Only the wait's events change things: before it, everything allows the click.
    bool happened = false;
    pump.inside = [&] {
      if (happened) return;
      happened = true;
      c.duringWait();
    };
    autoPlayOn = true;
    options.AlwaysPlayAgain = true;
    desktop.raiseWindow(window);
    desktop.setFocusedWindow(window);
    desktop.setButtonDown(MouseButton::Right, false);
    desktop.clearInputs();
    play(c.moves);
    const std::size_t clicksBeforeTheWait = c.moves.size() == 1 ? 0 : 2;
    EXPECT_TRUE(happened) << c.name;
    EXPECT_EQ(clicks().size(), clicksBeforeTheWait) << c.name;
  }
}

TEST_F(MoveExecutorTest, SwappedButtonsSendRightForPrimary) {
  desktop.setButtonsSwapped(true);
  play({ACT_AT_POINT});
  for (const auto& c : clicks()) EXPECT_EQ(c.button, MouseButton::Right);
  // A held right button is the primary one now.
  desktop.setButtonDown(MouseButton::Right, true);
  EXPECT_TRUE(executor.isPrimaryButtonDown());
  desktop.setButtonDown(MouseButton::Right, false);
  desktop.setButtonDown(MouseButton::Left, true);
  EXPECT_FALSE(executor.isPrimaryButtonDown());
}

TEST_F(MoveExecutorTest, ClickInRectSendsNothingUnlessTheGameIsAtThePoint) {
  // Another window over the game's top-left corner: its pixels are not the game's.
  FakeWindow cover;
  cover.rect = {90, 40, 130, 80};
  const WindowHandle covering = desktop.addWindow(cover);
  EXPECT_FALSE(executor.clickInRect({.window = window, .area = {0, 0, 10, 10}}));
  EXPECT_TRUE(desktop.inputs().empty());
  // Beside that window the game is clicked.
  EXPECT_TRUE(executor.clickInRect({.window = window, .area = {100, 100, 110, 110}}));
  desktop.removeWindow(covering);
  desktop.clearInputs();
  // A vanished window.
  desktop.removeWindow(window);
  EXPECT_FALSE(executor.clickInRect({.window = window, .area = {0, 0, 10, 10}}));
  EXPECT_TRUE(desktop.inputs().empty());
}

TEST_F(MoveExecutorTest, DoubleClickAndMiddleButton) {
  ASSERT_TRUE(executor.clickInRect({.window = window,
                                    .area = {0, 0, 10, 10},
                                    .button = MIDDLE_BUTTON,
                                    .restoreCursor = false,
                                    .doubleClick = true}));
  const auto c = clicks();
  ASSERT_EQ(c.size(), 4u);
  for (const auto& in : c) EXPECT_EQ(in.button, MouseButton::Middle);
  EXPECT_EQ(c[2].tick - c[1].tick, DOUBLE_CLICK_GAP_MS);
  // No restore: the pointer stays on the target.
  EXPECT_EQ(desktop.inputs().back().kind, Kind::Release);
}

TEST_F(MoveExecutorTest, DegenerateRectangleDoesNotDivideByZero) {
  ASSERT_TRUE(
      executor.clickInRect({.window = window, .area = {5, 6, 5, 6}, .restoreCursor = false}));
  EXPECT_EQ(desktop.inputs().front().x, 105);
  EXPECT_EQ(desktop.inputs().front().y, 56);
}

TEST_F(MoveExecutorTest, WindowGeometryHelpers) {
  struct Case {
    int x, y;
    bool inside;
  };
  // The window is 1200 x 900; both edges count as inside.
  for (const Case c : std::vector<Case>{
           {0, 0, true}, {1200, 900, true}, {-1, 0, false}, {1201, 5, false}, {5, 901, false}}) {
    EXPECT_EQ(executor.isInsideWindow(window, c.x, c.y), c.inside) << c.x << "," << c.y;
  }
  EXPECT_EQ(desktop.windowRect(window).toDesktop({3, 4}), (DesktopPoint{103, 54}));
}

TEST_F(MoveExecutorTest, NoPressUnlessTheGameWindowIsUnderTheTarget) {
  // The published move (100, 200) lands at screen (197..202, 247..252).
  struct Case {
    const char* name;
    PixelBounds other;  // another window, put on top; empty: none
    bool otherIsOwn;
    bool gameIsOwn;
    bool pressed;
  };
  const std::vector<Case> cases = {
      {"nothing above", {}, false, false, true},
      {"a window over the target", {150, 220, 400, 300}, false, false, false},
      {"the program's own window over the target", {150, 220, 400, 300}, true, false, false},
      {"a window above, beside the target", {600, 600, 900, 800}, false, false, true},
      {"the game window is one of the program's own", {}, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.clearInputs();
    ownWindows.clear();
    WindowHandle other = 0;
    if (c.other.width() > 0) {
      FakeWindow w;
      w.title = "Other";
      w.rect = c.other;
      other = desktop.addWindow(w);
      if (c.otherIsOwn) ownWindows.insert(other);
    }
    if (c.gameIsOwn) ownWindows.insert(window);
    play({ACT_AT_POINT});
    EXPECT_EQ(clicks().size(), c.pressed ? 2u : 0u);
    // A refused press does not even move the pointer.
    if (!c.pressed) {
      EXPECT_TRUE(desktop.inputs().empty());
    }
    if (other != 0) desktop.removeWindow(other);
  }
}

// Stands for the game screen: says yes or no and counts what it was told.
struct ScriptedApproval final : PressApproval {
  bool approvePress() override {
    ++asked;
    return answer;
  }
  void notePressed() override { ++pressed; }
  void notePressRefused() override { ++refused; }
  bool answer = true;
  int asked = 0;
  int pressed = 0;
  int refused = 0;
};

TEST_F(MoveExecutorTest, TheApprovalIsAskedOnlyForAPressOnTheGame) {
  ScriptedApproval approval;
  executor.setPressApproval(&approval);
  play({ACT_AT_POINT});
  EXPECT_EQ(clicks().size(), 2u);
  approval.answer = false;
  play({ACT_AT_POINT});
  EXPECT_EQ(clicks().size(), 2u);
  FakeWindow cover;
  cover.title = "Cover";
  cover.rect = {0, 0, 800, 600};
  desktop.addWindow(cover);
  play({ACT_AT_POINT});
  EXPECT_EQ(clicks().size(), 2u);
  EXPECT_EQ(approval.asked, 2);
  EXPECT_EQ(approval.pressed, 1);
  EXPECT_EQ(approval.refused, 1);
}

TEST(PointDistanceTest, Cases) {
  EXPECT_FLOAT_EQ(pointDistance(0, 0, 3, 4), 5.0f);
  EXPECT_FLOAT_EQ(pointDistance(10, 10, 10, 10), 0.0f);
  EXPECT_FLOAT_EQ(pointDistance(-3, 0, 0, -4), 5.0f);
}

}  // namespace
}  // namespace vantro

namespace vantro {
namespace {

// A decision names a button, a cell of the reading's board or one of its items; the executor
// clicks around that target as the reading saw it, and a button where the game shows it now.
TEST_F(MoveExecutorTest, ADecisionIsPlayedAtItsTargetOnTheReadingItWasDecidedFrom) {
  Reading reading;
  reading.screenBoard.assign(BOARD_CELLS, balloon());
  reading.screenBoard[8].point = {300, 260};
  reading.itemPoints = {{150, 120}, {420, 330}};
  struct Case {
    const char* name;
    Decision decision;
    Rect area;  // where the press may land, game-window pixels, inclusive
  };
  const std::vector<Case> cases = {
      {"a cell", Decision::popCell(8), {297, 257, 302, 262}},
      {"an item", Decision::useItem(1), {417, 327, 422, 332}},
      {"a button", Decision::pressButton(POS_LOWER_BUTTON), {515, 408, 582, 432}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.clearInputs();
    executor.play(c.decision, reading, controls);
    const auto pressed = clicks();
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_GE(pressed[0].x - 100, c.area.left);
    EXPECT_LE(pressed[0].x - 100, c.area.right);
    EXPECT_GE(pressed[0].y - 50, c.area.top);
    EXPECT_LE(pressed[0].y - 50, c.area.bottom);
  }
  // Nothing to do, or a target the reading does not hold: nothing is pressed.
  for (const Decision& d : {Decision::nothing(), Decision::popCell(60), Decision::useItem(2)}) {
    desktop.clearInputs();
    executor.play(d, reading, controls);
    EXPECT_TRUE(clicks().empty());
  }
}

}  // namespace
}  // namespace vantro

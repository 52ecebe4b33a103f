/*
 * Tests how the controller answers the user while it monitors and plays: a held mouse button
 * stopping auto-play, Play Hint's single move, the game window or area lost and found, minimising,
 * option changes and counting a finished game from its result screen. Each case starts a rig with
 * quiet options, waits until monitoring, then steers the fake desktop's pointer, windows and
 * pictures while simulated time runs. Results are read from the controller state, its armed timers
 * and their ticks, the front end's status slots and looks, and the log lines.
 */
#include <algorithm>

#include "controller_fixture.h"
#include "core/app/controller/statistics_update.h"
#include "core/app/view/status_texts.h"
#include "core/solver/search.h"
#include "result_numbers.h"

namespace vantro::testing {
namespace {

// A search's answer: the point of the board's second cell in its top row, as the board is read.
constexpr ScreenPoint LOWER_BUTTON_CENTRE{ControllerTest::ANCHOR.x + 30,
                                          ControllerTest::ANCHOR.y + 20};

// Always-hint off, so monitoring alone starts no search; only the play speed varies.
Options quietOptions(std::int32_t playSpeed = 1) {
  Options options;
  options.AlwaysHint = false;
  options.PlaySpeed = playSpeed;
  return options;
}

// Where Vantro's own window stands while the user holds the button over its AutoPlay button's
// spot on the screen.
enum class VantroWindow { Shown, Covered, Minimised };

// Vantro's window beside the game's, holding the fake front end's AutoPlay button.
WindowHandle addVantroWindow(ControllerRig& rig, VantroWindow where) {
  // Registered below as one of the program's own windows, so the controller can tell a hold on its
  // button from a hold on anything else.
  FakeWindow vantro;
  vantro.title = "Vantro";
  vantro.className = "vantro";
  vantro.rect = {1320, 400, 1580, 800};
  vantro.minimised = where == VantroWindow::Minimised;
  const WindowHandle handle = rig.desktop.addWindow(vantro);
  rig.app->addOwnWindow(handle);
  // The other window is added after Vantro's and overlaps it from y 600 down.
  if (where == VantroWindow::Covered) {
    FakeWindow other;
    other.title = "Mail";
    other.className = "Mail";
    other.rect = {1300, 600, 1600, 1000};
    rig.desktop.addWindow(other);
  }
  return handle;
}

TEST_F(ControllerTest, HeldButtonGestureStopsAutoPlay) {
  struct Case {
    const char* name;
    MouseButton held;
    bool swapped;
    bool onAutoPlayButton;  // the pointer is on the AutoPlay button's spot of the screen
    VantroWindow vantro;
    int moveEveryMs;  // 0: the pointer stays still
    std::int32_t playSpeed;
    bool stops;
  };
  const std::vector<Case> cases = {
      {"held still", MouseButton::Left, false, false, VantroWindow::Shown, 0, 1, true},
      {"held still at speed 10", MouseButton::Left, false, false, VantroWindow::Shown, 0, 10, true},
      {"held still, buttons swapped", MouseButton::Right, true, false, VantroWindow::Shown, 0, 1,
       true},
      {"secondary button held", MouseButton::Right, false, false, VantroWindow::Shown, 0, 1, false},
      {"held on the AutoPlay button", MouseButton::Left, false, true, VantroWindow::Shown, 0, 1,
       false},
      {"held on the button's spot, Vantro covered", MouseButton::Left, false, true,
       VantroWindow::Covered, 0, 1, true},
      {"held on the button's spot, Vantro minimised", MouseButton::Left, false, true,
       VantroWindow::Minimised, 0, 1, true},
      {"held while moving", MouseButton::Left, false, false, VantroWindow::Shown, 1000, 1, false},
      {"not held", MouseButton::Middle, false, false, VantroWindow::Shown, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    rig.start(quietOptions(c.playSpeed));
    rig.runUntilMonitoring();
    addVantroWindow(rig, c.vantro);
    const Rect button = rig.frontEnd.autoPlayButton;
    // 40 px inside the button's top-left corner, or at (300, 300), clear of Vantro's window.
    const ScreenPoint at =
        c.onAutoPlayButton ? ScreenPoint{button.left + 40, button.top + 40} : ScreenPoint{300, 300};
    rig.desktop.setCursorPosition(at.x, at.y);
    rig.commands().OnCommand(
        WindowCommand::AutoPlay);  // lifts the pointer by 25: onto the button, or off nothing
    rig.run(1000);
    // Swapped buttons make the right button the primary one, so a right hold then stops auto-play
    // like a left one.
    rig.desktop.setButtonsSwapped(c.swapped);
    rig.desktop.setButtonDown(c.held, true);
    const std::uint32_t held = rig.now();
    // At most 120 steps of 100 ms (12 s), ending as soon as auto-play turns off.
    for (int step = 0; step < 120 && rig.state().autoPlayOn; ++step) {
      // moveEveryMs / 100 gives the steps between moves: 1000 ms moves the pointer 20 px on every
      // tenth step, so the hold never stands still long.
      if (c.moveEveryMs > 0 && step % (c.moveEveryMs / 100) == 0) {
        const DesktopPoint p = rig.desktop.cursorPosition();
        rig.desktop.setCursorPosition(p.x + (step % 2 == 0 ? 20 : -20), p.y);
      }
      rig.run(100);
    }
    EXPECT_EQ(!rig.state().autoPlayOn, c.stops);
    if (c.stops) {
      const auto lines = rig.log.with("held button stops auto-play");
      ASSERT_EQ(lines.size(), 1u);
      // The log line starts with the tick time, which stoul reads up to the first non-digit.
      const std::uint32_t when = static_cast<std::uint32_t>(std::stoul(lines.front()));
      // Seen down at the next monitor or play tick, then stopped by the first play tick after
      // the hold.
      const std::uint32_t step = static_cast<std::uint32_t>(c.playSpeed) * 301;
      EXPECT_GE(when - held, HELD_BUTTON_STOP_MS);
      EXPECT_LE(when - held, HELD_BUTTON_STOP_MS + std::min(step, MONITOR_INTERVAL_MS) + step + 50);
      // Stopping disarms all four of these timers.
      for (const int id :
           {TIMER_PLAY_STEP, TIMER_PLAY_TIME_LIMIT, TIMER_CLOCK, TIMER_KEEP_IN_FRONT})
        EXPECT_FALSE(rig.timers().isTimerArmed(id)) << id;
    }
  }
}

TEST_F(ControllerTest, ClicksShorterThanTheHoldNeverStopAutoPlay) {
  // Clicks of different lengths at drifting moments, so that some fall on a play step and some
  // between two; at speed 10 the steps lie further apart than the hold.
  for (const std::int32_t speed : {1, 10}) {
    SCOPED_TRACE(speed);
    ControllerRig rig;
    rig.start(quietOptions(speed));
    rig.runUntilMonitoring();
    rig.desktop.setCursorPosition(300, 300);
    rig.commands().OnCommand(WindowCommand::AutoPlay);
    rig.run(700);
    for (int click = 0; click < 24 && rig.state().autoPlayOn; ++click) {
      rig.desktop.setButtonDown(MouseButton::Left, true);
      // Holds run from 20 to 2419 ms ((click * 397) % 2400 + 20) and gaps from 1100 to 1999 ms, so
      // presses land at shifting points of the play cycle; the test needs every hold shorter than
      // HELD_BUTTON_STOP_MS.
      rig.run(static_cast<std::uint32_t>(20 + (click * 397) % 2400));
      rig.desktop.setButtonDown(MouseButton::Left, false);
      rig.run(static_cast<std::uint32_t>(1100 + (click * 211) % 900));
    }
    EXPECT_TRUE(rig.state().autoPlayOn);
    EXPECT_TRUE(rig.log.with("held button stops auto-play").empty());
  }
}

TEST_F(ControllerTest, PlayHintPlaysOneMoveThenStops) {
  struct Case {
    const char* name;
    bool lowerButton;         // the decision answers at once with a button click
    bool search;              // the decision searches; the search publishes PUBLISHED
    std::uint32_t stopAfter;  // at most this long after Play Hint auto-play is off again
    std::size_t presses;
  };
  // Bounds: 600 ms for the first step, plus the search budget and 40 ms when a search runs; with
  // nothing to play, 3 s of giving up plus one 301 ms step and 50 ms.
  const std::vector<Case> cases = {
      {"a button click at once", true, false, 600, 1},
      {"a searched move", false, true, 600 + SEARCH_BUDGET_MS + 40, 1},
      {"nothing to play: gives up after 3 s", false, false, 3000 + 301 + 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    // With search threads failing, the cases without a search really have none, so the third case
    // has neither a button nor a move.
    rig.searchThreadsFail = !c.search;
    rig.searchLasts = SEARCH_BUDGET_MS;
    rig.searchAnswer = PUBLISHED;
    if (c.lowerButton) {
      // The button picture goes at LOWER_BUTTON_CENTRE, 30 px right and 20 px down from ANCHOR.
      rig.showBoard([](SyntheticGame& g) { g.paste(217, LOWER_BUTTON_CENTRE); });
    }
    rig.start(quietOptions());
    rig.runUntilMonitoring();
    rig.desktop.setCursorPosition(300, 300);
    rig.desktop.clearInputs();
    rig.commands().OnCommand(WindowCommand::PlayHint);
    const std::uint32_t asked = rig.now();
    ASSERT_TRUE(rig.state().autoPlayOn);
    EXPECT_TRUE(rig.state().singleMoveMode);
    // Unlike AutoPlay, Play Hint leaves the pointer where it is.
    EXPECT_EQ(rig.desktop.cursorPosition(), (DesktopPoint{300, 300})) << "the pointer stays";
    ASSERT_TRUE(rig.runUntil([&] { return !rig.state().autoPlayOn; }, 5000));
    EXPECT_LE(rig.now() - asked, c.stopAfter);
    EXPECT_FALSE(rig.state().singleMoveMode);
    EXPECT_EQ(rig.presses().size(), c.presses);
    // The button look turns on once and off once.
    EXPECT_EQ(rig.frontEnd.autoPlayLooks, (std::vector<bool>{true, false}));
    rig.run(3000);
    EXPECT_EQ(rig.presses().size(), c.presses) << "and nothing more";
  }
}

TEST_F(ControllerTest, PlayHintWhenTheGameCannotBeLocatedLeavesEverythingOff) {
  start(quietOptions());
  runUntilMonitoring();
  // An empty picture takes the game area away before any monitor tick has noticed.
  desktop.window(gameWindow).picture = Bitmap();  // the game area is gone, not yet noticed
  commands().OnCommand(WindowCommand::PlayHint);
  EXPECT_FALSE(state().autoPlayOn);
  EXPECT_FALSE(state().singleMoveMode);
  EXPECT_EQ(timers().armedIds(), (std::vector<int>{TIMER_MONITOR, TIMER_CLOCK_DELAY}));
}

TEST_F(ControllerTest, BugReportWindowPausesTheMonitor) {
  start(quietOptions());
  runUntilMonitoring();
  FakeWindow report;
  report.title = std::string(BUG_REPORT_TITLE);
  report.className = std::string(BUG_REPORT_CLASS);
  report.rect = {10, 10, 300, 200};
  const WindowHandle reportWindow = desktop.addWindow(report);
  const int boards = frontEnd.boardsShown();
  const std::size_t texts = frontEnd.statusChanges.size();
  const std::size_t monitorTicks = timers().ticksOf(TIMER_MONITOR).size();
  desktop.removeWindow(gameWindow);
  run(2000);
  // Four ticks in 2000 ms: the monitor keeps running but shows no board and changes no text while
  // the report window exists.
  EXPECT_EQ(timers().ticksOf(TIMER_MONITOR).size(), monitorTicks + 4) << "it keeps ticking";
  EXPECT_EQ(frontEnd.boardsShown(), boards);
  EXPECT_EQ(frontEnd.statusChanges.size(), texts);

  desktop.removeWindow(reportWindow);
  run(1000);
  // With the report gone, the next ticks report the game missing.
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_GAME_NOT_FOUND);
}

TEST_F(ControllerTest, GameWindowLostAndFoundAgain) {
  searchLasts = SEARCH_BUDGET_MS;
  start(quietOptions());
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  run(1000);
  desktop.removeWindow(gameWindow);
  // The first play step after the loss turns auto-play off within a second.
  ASSERT_TRUE(runUntil([&] { return !state().autoPlayOn; }, 1000)) << "the next step stops";
  run(500);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_GAME_NOT_FOUND);
  EXPECT_EQ(timers().armedIds(), (std::vector<int>{TIMER_MONITOR, TIMER_CLOCK_DELAY}));

  addGameWindow();
  ASSERT_TRUE(runUntil([&] { return frontEnd.status[SLOT_STATE] == TEXT_MONITORING; }, 10'000));
  const auto texts = frontEnd.stateTexts();
  const auto lost = std::find(texts.begin(), texts.end(), std::string(TEXT_GAME_NOT_FOUND));
  ASSERT_NE(lost, texts.end());
  // A newly found window waits for its zoom reset while the area is searched for.
  EXPECT_NE(std::find(lost, texts.end(), std::string(TEXT_SEARCHING_AREA_ZOOM)), texts.end());
  EXPECT_FALSE(state().autoPlayOn) << "auto-play is not resumed by itself";
}

TEST_F(ControllerTest, GameAreaLostWithTheWindowKnownTellsTheSolverToStartAfresh) {
  start(quietOptions());
  runUntilMonitoring();
  // By now the zoom reset is done, so losing the area takes the known-window path instead of the
  // new-window one.
  run(3000);  // the new window's zoom reset is done by now
  ASSERT_FALSE(records().gameScreen.locate.zoomResetPending);
  // Cleared by hand so the next check sees only the notice this loss sets.
  engineState.decision.gameAreaLostNotice = false;  // as the solver's next decision takes it
  desktop.window(gameWindow).picture = Bitmap();
  run(1000);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_SEARCHING_AREA);
  EXPECT_TRUE(engineState.decision.gameAreaLostNotice);
  EXPECT_EQ(timers().armedIds(), (std::vector<int>{TIMER_MONITOR, TIMER_CLOCK_DELAY}));
}

TEST_F(ControllerTest, MinimizeHidesToTheTrayOnlyWithTheOption) {
  for (const bool toTray : {true, false}) {
    SCOPED_TRACE(toTray);
    ControllerRig rig;
    Options options = quietOptions();
    options.MinimizeToTray = toTray;
    rig.start(options);
    rig.commands().OnCommand(WindowCommand::Minimize);
    const std::uint32_t minimised = rig.now();
    rig.run(300);
    // Hidden once, 100 ms after the command; the hide timer is disarmed after firing, and without
    // the option it hides nothing.
    EXPECT_EQ(rig.frontEnd.hiddenToTray,
              toTray ? std::vector<std::uint32_t>{minimised + 100} : std::vector<std::uint32_t>{});
    EXPECT_FALSE(rig.timers().isTimerArmed(TIMER_HIDE_TO_TRAY));
  }
}

TEST_F(ControllerTest, ConfirmedOptionsAreReloadedAndPlacedAtOnce) {
  start(quietOptions(4));
  Options changed = quietOptions(7);
  changed.AlwaysOnTop = false;
  CConfig(configPath()).saveOptions(changed);
  commands().OnOptionsChanged();
  EXPECT_EQ(records().options, changed);
  // Reloading places the window at once: a second topmost call, now false.
  EXPECT_EQ(frontEnd.topmost, (std::vector<bool>{true, false}));
  // The solver is told so on its next decision.
  EXPECT_TRUE(engineState.decision.optionsChangedNotice);
}

// A commit that stored all but one value leaves the dialog open; whatever the user does next,
// Cancel included, what the file now holds is what the program uses.
TEST_F(ControllerTest, WhatAFailedOptionsSaveWroteIsInForce) {
  start(quietOptions(4));
  OptionsForm form = app->optionsForm();
  form.setPlaySpeed(7);
  form.setAlwaysOnTop(false);
  // The line break makes the sound file the value refused, while speed and placement are still
  // written.
  form.setSoundFile("a\nb.wav");
  const OptionsSaveResult result = form.commit();
  ASSERT_FALSE(result.saved);
  ASSERT_TRUE(result.written);
  EXPECT_EQ(records().options.PlaySpeed, 7);
  EXPECT_FALSE(records().options.AlwaysOnTop);
  // The file keeps the old sound name, so that is the value in force.
  EXPECT_EQ(records().options.SoundFile, "Quillet.wav") << "the refused value is not in force";
  EXPECT_EQ(frontEnd.topmost, (std::vector<bool>{true, false}));
  EXPECT_TRUE(engineState.decision.optionsChangedNotice);
}

TEST_F(ControllerTest, NoPlayStepRunsWhileTheResultNumbersSettle) {
  searchLasts = SEARCH_BUDGET_MS;
  Options options = quietOptions();
  options.AlwaysPlayAgain = true;
  start(options);
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  run(1000);
  SyntheticGame result{WIDTH, HEIGHT, templates};
  result.putPlayAgainButton(PLAY_AGAIN_EDGE);
  drawNumber(result.picture(), layout::TOKENS_WHITE, PLAY_AGAIN_EDGE, "35");
  drawNumber(result.picture(), layout::SCORE_WHITE, PLAY_AGAIN_EDGE, "1250");
  desktop.window(gameWindow).picture = result.picture();
  // Play again, once pressed, takes the result screen away.
  const std::size_t pressesBefore = presses().size();
  bool resultShown = true;
  // The fixture's duringWait hook shows a board as soon as a press follows the result screen, as
  // the game would after play again.
  duringWait = [&] {
    if (resultShown && presses().size() > pressesBefore) {
      showBoard();
      resultShown = false;
    }
  };
  ASSERT_TRUE(runUntil([&] { return records().statistics.gamesPlayed > 0; }, 5000));
  run(3000);
  EXPECT_EQ(records().statistics.gamesPlayed, 1);
  EXPECT_EQ(log.with("game over counted").size(), 1u);
  EXPECT_EQ(frontEnd.status[SLOT_TOKENS], "Tokens: 35") << "read after play again was pressed";
  EXPECT_EQ(frontEnd.status[SLOT_HIGH_SCORE], "HiScore: 1250");
  // Play again comes after the count, from a step that started after the wait.
  const auto& lines = log.lines;
  const auto counted = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("game over counted") != std::string::npos;
  });
  const auto playAgain = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("play moves=55") != std::string::npos;
  });
  ASSERT_NE(playAgain, lines.end());
  EXPECT_LT(counted - lines.begin(), playAgain - lines.begin());
  EXPECT_FALSE(resultShown);
}

TEST_F(ControllerTest, PlayStepTicksWhileTheSearchRunsDoNothing) {
  start(quietOptions());
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  run(600);
  ASSERT_TRUE(searchRunning());
  ASSERT_FALSE(state().readyForStep);
  const std::size_t decisions = log.with("decision").size();
  run(3000);
  // In 3000 ms at speed 1 about ten 301 ms play-step ticks fire, yet no new decision is logged
  // while the search runs.
  EXPECT_GE(timers().ticksOf(TIMER_PLAY_STEP).size(), 9u);
  EXPECT_EQ(log.with("decision").size(), decisions) << "no second step while one is under way";
  EXPECT_GE(timers().ticksOf(TIMER_PLAY_SEARCH_POLL).size(), 140u);
  finishSearch(PUBLISHED);
  // 40 ms covers the next search poll, which takes the published move and presses once.
  run(40);
  EXPECT_TRUE(state().readyForStep);
  EXPECT_EQ(presses().size(), 1u);
}

TEST_F(ControllerTest, AGameIsCountedOnceWithItsTokensAndScore) {
  Options options = quietOptions();
  options.AlwaysPlayAgain = false;
  searchLasts = SEARCH_BUDGET_MS;
  start(options);
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  run(1000);

  struct Game {
    const char* tokens;
    const char* score;
    const char* games;
    const char* tokenTotal;
    const char* highScore;
  };
  // The second game adds its tokens (120 + 30 = 150) and keeps the high score, 900 being below
  // 5400.
  const std::vector<Game> games = {
      {"120", "5400", "Games: 1", "Tokens: 120", "HiScore: 5400"},
      {"30", "900", "Games: 2", "Tokens: 150", "HiScore: 5400"},
  };
  for (const Game& g : games) {
    SCOPED_TRACE(g.games);
    // The game in play with its window in front arms the count again.
    showBoard();
    ASSERT_TRUE(runUntil([&] { return records().statistics.gameOverArmed; }, 5000));
    SyntheticGame result{WIDTH, HEIGHT, templates};
    result.putPlayAgainButton(PLAY_AGAIN_EDGE);
    drawNumber(result.picture(), layout::TOKENS_WHITE, PLAY_AGAIN_EDGE, g.tokens);
    drawNumber(result.picture(), layout::SCORE_WHITE, PLAY_AGAIN_EDGE, g.score);
    desktop.window(gameWindow).picture = result.picture();
    run(5000);  // ten monitor ticks on the same result screen
    EXPECT_EQ(frontEnd.status[SLOT_GAMES], g.games);
    EXPECT_EQ(frontEnd.status[SLOT_TOKENS], g.tokenTotal);
    EXPECT_EQ(frontEnd.status[SLOT_HIGH_SCORE], g.highScore);
    EXPECT_FALSE(state().autoPlayOn) << "the result screen ends auto-play without play again";
  }
  // One count per game, though each result screen stayed for ten ticks.
  EXPECT_EQ(log.with("game over counted=1").size(), 2u);
  EXPECT_FALSE(log.with("statistics games=2 hiscore=5400 tokens=150").empty());
}

TEST_F(ControllerTest, ResultNumbersAreReadAfterTheyHaveSettled) {
  start(quietOptions());
  runUntilMonitoring();
  ASSERT_TRUE(runUntil([&] { return records().statistics.gameOverArmed; }, 5000));
  // The result screen comes up with its numbers still counting; they stand still from the third
  // read on.
  const auto resultScreen = [&](const char* tokens, const char* score) {
    SyntheticGame result{WIDTH, HEIGHT, templates};
    result.putPlayAgainButton(PLAY_AGAIN_EDGE);
    drawNumber(result.picture(), layout::TOKENS_WHITE, PLAY_AGAIN_EDGE, tokens);
    drawNumber(result.picture(), layout::SCORE_WHITE, PLAY_AGAIN_EDGE, score);
    return result.picture();
  };
  desktop.window(gameWindow).picture = resultScreen("7", "480");
  const Bitmap settled = resultScreen("120", "5400");
  std::uint32_t waitStart = 0;
  // The picture turns to the settled numbers once 2 * RESULT_READ_INTERVAL_MS have passed since
  // the hook's first call, so the early reads see 7 and 480 and only 120 and 5400 are kept.
  duringWait = [&] {
    if (waitStart == 0) waitStart = now();
    if (now() - waitStart >= 2 * RESULT_READ_INTERVAL_MS)
      desktop.window(gameWindow).picture = settled;
  };
  run(5000);  // the monitor finds the game again by its play-again button
  EXPECT_EQ(frontEnd.status[SLOT_TOKENS], "Tokens: 120");
  EXPECT_EQ(frontEnd.status[SLOT_HIGH_SCORE], "HiScore: 5400");
}

}  // namespace
}  // namespace vantro::testing

#include <cstdlib>

#include "controller_fixture.h"
#include "core/app/view/status_texts.h"
#include "core/solver/search.h"

namespace vantro::testing {
namespace {

// A search's answer: the point of the board's second cell in its top row, as the board is read.
constexpr ScreenPoint CURSOR{800, 600};

// Whether a press landed on the published move (the executor clicks within 3 pixels of it).
bool onPublished(const FakeInput& press) {
  const int x = press.x - ControllerTest::WINDOW_ORIGIN.x;
  const int y = press.y - ControllerTest::WINDOW_ORIGIN.y;
  return std::abs(x - PUBLISHED.x) <= 3 && std::abs(y - PUBLISHED.y) <= 3;
}

TEST_F(ControllerTest, StartingAutoPlayArmsItsTimersAndLiftsThePointer) {
  struct Case {
    std::int32_t playTime;
    std::uint32_t limit;  // 0: no limit armed
  };
  const std::vector<Case> cases = {{0, 3'600'000}, {2, 14'400'000}, {5, 86'400'000}, {6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playTime);
    ControllerRig rig;
    Options options;
    options.PlayTime = c.playTime;
    rig.start(options);
    rig.runUntilMonitoring();
    rig.desktop.setCursorPosition(CURSOR.x, CURSOR.y);
    rig.commands().OnCommand(WindowCommand::AutoPlay);
    ASSERT_TRUE(rig.state().autoPlayOn);
    EXPECT_EQ(rig.frontEnd.autoPlayLooks, std::vector<bool>{true});
    EXPECT_EQ(rig.desktop.cursorPosition(), (DesktopPoint{CURSOR.x, CURSOR.y - 25}));
    EXPECT_EQ(rig.timers().interval(TIMER_PLAY_STEP), FIRST_PLAY_STEP_MS);
    EXPECT_EQ(rig.timers().interval(TIMER_CLOCK), CLOCK_INTERVAL_MS);
    EXPECT_EQ(rig.timers().interval(TIMER_KEEP_IN_FRONT), KEEP_IN_FRONT_MS);
    EXPECT_EQ(rig.timers().interval(TIMER_PLAY_TIME_LIMIT), c.limit);

    rig.commands().OnCommand(WindowCommand::AutoPlay);
    EXPECT_FALSE(rig.state().autoPlayOn);
    EXPECT_EQ(rig.frontEnd.autoPlayLooks, (std::vector<bool>{true, false}));
    EXPECT_EQ(rig.timers().armedIds(), (std::vector<int>{TIMER_MONITOR, TIMER_CLOCK_DELAY}));
  }
}

TEST_F(ControllerTest, AutoPlayIsPacedAtPlaySpeedTimes301AfterAFirstStepAt500) {
  for (const std::int32_t speed : {1, 4, 10}) {
    SCOPED_TRACE(speed);
    ControllerRig rig;
    Options options;
    options.AlwaysHint = false;
    options.PlaySpeed = speed;
    rig.start(options);
    rig.runUntilMonitoring();
    // The new window's zoom reset goes out and settles before the pace is measured.
    rig.run(ZOOM_RESET_DELAY_MS + ZOOM_RESET_SETTLE_MS);
    const auto interval = static_cast<std::uint32_t>(speed) * 301;

    rig.commands().OnCommand(WindowCommand::AutoPlay);
    const std::uint32_t started = rig.now();
    rig.run(500);
    ASSERT_EQ(rig.timers().ticksOf(TIMER_PLAY_STEP), std::vector<std::uint32_t>{started + 500});
    ASSERT_TRUE(rig.searchRunning()) << "the first step asks the solver";
    EXPECT_FALSE(rig.state().readyForStep);
    EXPECT_EQ(rig.timers().interval(TIMER_PLAY_SEARCH_POLL), SEARCH_POLL_MS);

    // The poll waits for the search every 20 ms and plays its move as soon as it ends.
    rig.run(50);
    rig.finishSearch(PUBLISHED);
    const std::uint32_t finished = rig.now();
    ASSERT_TRUE(rig.runUntil([&] { return !rig.presses().empty(); }, 100));
    const auto polls = rig.timers().ticksOf(TIMER_PLAY_SEARCH_POLL);
    EXPECT_EQ(polls.front(), started + 520);
    EXPECT_LE(polls.back() - finished, SEARCH_POLL_MS);
    EXPECT_TRUE(onPublished(rig.presses().front()));
    EXPECT_TRUE(rig.state().readyForStep);
    const auto afterPoll = rig.timers().setsOf(TIMER_PLAY_STEP).back();
    EXPECT_EQ(afterPoll.milliseconds, interval);

    // From then on a step comes every PlaySpeed x 301 ms and plays the published move at once.
    // The page answers every press with another board (a move is never pressed twice on the
    // very frame it was pressed from), and its search ends at once. A step that first sees the
    // new board waits for it to stand still; at the fastest speed that is the next step.
    rig.searchLasts = 0;
    rig.searchAnswer = PUBLISHED;
    std::size_t answered = 0;
    bool changed = false;
    const std::uint32_t span = interval * 4 + 100;
    const std::uint32_t until = rig.now() + span;
    rig.runUntil(
        [&] {
          if (rig.presses().size() != answered) {
            answered = rig.presses().size();
            changed = !changed;
            if (changed)
              rig.showChangedBoard();
            else
              rig.showBoard();
          }
          return rig.now() >= until;
        },
        span + 100);
    const auto steps = rig.timers().ticksOf(TIMER_PLAY_STEP);
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[1], afterPoll.tick + interval);
    // Re-armed at the end of each step, so the step's own clicking time delays the next one.
    for (const std::uint32_t tick : steps)
      EXPECT_EQ(tick, rig.lastSetBefore(TIMER_PLAY_STEP, tick));
    const auto clicks = rig.presses();
    ASSERT_GE(clicks.size(), 3u);
    for (const auto& press : clicks) EXPECT_TRUE(onPublished(press));
    // The moves keep the pace: never two clicks closer than a step's interval.
    for (std::size_t i = 1; i < clicks.size(); ++i)
      EXPECT_GE(clicks[i].tick - clicks[i - 1].tick, interval) << "click " << i;
    if (speed > 1) {
      EXPECT_LT(clicks[1].tick, steps[1] + 50) << "a board that stood still is played at once";
    }
    const std::string click = "click=" + std::to_string(PUBLISHED.x + WINDOW_ORIGIN.x) + "," +
                              std::to_string(PUBLISHED.y + WINDOW_ORIGIN.y);
    EXPECT_EQ(rig.log.with("play moves=70 " + click).size(), clicks.size());
  }
}

TEST_F(ControllerTest, PlayAgainOnlyWithAlwaysPlayAgain) {
  for (const bool playAgain : {true, false}) {
    SCOPED_TRACE(playAgain);
    ControllerRig rig;
    Options options;
    options.AlwaysHint = false;
    options.AlwaysPlayAgain = playAgain;
    rig.searchLasts = SEARCH_BUDGET_MS;
    rig.start(options);
    rig.runUntilMonitoring();
    rig.commands().OnCommand(WindowCommand::AutoPlay);
    rig.showResultScreen();
    ASSERT_TRUE(rig.runUntil([&] { return rig.records().statistics.gamesPlayed == 1; }, 5000));
    rig.run(3000);
    EXPECT_EQ(rig.state().autoPlayOn, playAgain);
    const auto clicks = rig.presses();
    if (playAgain) {
      ASSERT_FALSE(clicks.empty());
      // On the play-again button, right of its orange edge.
      const ScreenPoint edge{PLAY_AGAIN_EDGE.x + WINDOW_ORIGIN.x,
                             PLAY_AGAIN_EDGE.y + WINDOW_ORIGIN.y};
      EXPECT_GE(clicks.front().x, edge.x + 30);
      EXPECT_LE(clicks.front().x, edge.x + 152);
      EXPECT_GE(clicks.front().y, edge.y - 12);
      EXPECT_LE(clicks.front().y, edge.y + 15);
      EXPECT_FALSE(rig.log.with("play moves=55").empty());
    } else {
      EXPECT_TRUE(clicks.empty());
      EXPECT_FALSE(rig.log.with("game over ends auto-play").empty());
      EXPECT_EQ(rig.timers().armedIds(), (std::vector<int>{TIMER_MONITOR, TIMER_CLOCK_DELAY}));
    }
  }
}

TEST_F(ControllerTest, PlayTimeLimitLetsTheGameFinishThenStops) {
  Options options;
  options.AlwaysHint = false;
  options.AlwaysPlayAgain = false;  // forced on while a limit is set
  options.PlayTime = 0;
  searchLasts = SEARCH_BUDGET_MS;
  start(options);
  EXPECT_TRUE(records().options.AlwaysPlayAgain);
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  const std::uint32_t started = now();
  // An hour passes in one jump; each timer that fell due meanwhile ticks once.
  clock.advance(3'600'000 - 1);
  run(1);
  EXPECT_EQ(timers().ticksOf(TIMER_PLAY_TIME_LIMIT),
            std::vector<std::uint32_t>{started + 3'600'000});
  EXPECT_TRUE(state().playTimeLimitReached);
  EXPECT_FALSE(timers().isTimerArmed(TIMER_PLAY_TIME_LIMIT));
  EXPECT_TRUE(state().autoPlayOn) << "the game in progress goes on";
  run(2000);
  EXPECT_TRUE(state().autoPlayOn);

  showResultScreen();
  ASSERT_TRUE(runUntil([&] { return !state().autoPlayOn; }, 5000));
  EXPECT_TRUE(presses().empty()) << "play again is not clicked";
  // The option file is not changed by the limit.
  Options saved;
  CConfig(configPath()).loadOptions(saved);
  EXPECT_EQ(saved.PlayTime, 0);
}

// Confirming the options reloads them from the file, where "Always play again" is on: the limit
// that passed must stay in force all the same, and only for the run it belonged to.
TEST_F(ControllerTest, ConfirmingTheOptionsAfterThePlayTimeLimitKeepsTheLimit) {
  Options options;
  options.AlwaysHint = false;
  options.PlayTime = 0;
  searchLasts = SEARCH_BUDGET_MS;
  start(options);
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  clock.advance(3'600'000 - 1);
  run(1);
  ASSERT_EQ(log.with("play time limit reached").size(), 1u);
  commands().OnOptionsChanged();
  EXPECT_TRUE(records().options.AlwaysPlayAgain) << "the file's option is unchanged";

  showResultScreen();
  ASSERT_TRUE(runUntil([&] { return !state().autoPlayOn; }, 5000));
  EXPECT_TRUE(presses().empty()) << "play again is not clicked after the limit";

  // A new run has a limit of its own and plays again until it passes.
  commands().OnCommand(WindowCommand::AutoPlay);
  ASSERT_TRUE(state().autoPlayOn);
  ASSERT_TRUE(runUntil([&] { return !presses().empty(); }, 5000));
  EXPECT_TRUE(state().autoPlayOn);
}

TEST_F(ControllerTest, ClockShowsNothingForSixtySecondsThenTheElapsedTime) {
  Options options;
  options.AlwaysHint = false;
  start(options);
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  run(5000);
  EXPECT_EQ(frontEnd.status[SLOT_CLOCK], "") << "within the first minute";
  EXPECT_FALSE(state().clockEnabled);
  commands().OnCommand(WindowCommand::AutoPlay);

  clock.advance(CLOCK_DELAY_MS);
  run(1);
  EXPECT_TRUE(state().clockEnabled);
  EXPECT_EQ(timers().ticksOf(TIMER_CLOCK_DELAY).size(), 1u);
  commands().OnCommand(WindowCommand::AutoPlay);
  run(5000);
  EXPECT_EQ(frontEnd.status[SLOT_CLOCK], "00:00:05");
  run(1000);
  EXPECT_EQ(frontEnd.status[SLOT_CLOCK], "00:00:06");
}

// Auto-play runs, and a small window of another program is there to take the focus.
WindowHandle startAutoPlayBesideAnEditor(ControllerRig& rig) {
  Options options;
  options.AlwaysHint = false;
  rig.start(options);
  rig.runUntilMonitoring();
  rig.commands().OnCommand(WindowCommand::AutoPlay);
  FakeWindow other;
  other.title = "Editor";
  other.rect = {0, 0, 50, 50};
  return rig.desktop.addWindow(other);
}

TEST_F(ControllerTest, KeepInFrontGrantsOneGraceThenBringsTheGameBack) {
  const WindowHandle editor = startAutoPlayBesideAnEditor(*this);
  const std::size_t before = desktop.activations().size();

  desktop.setFocusedWindow(editor);
  const std::uint32_t lost = now();
  ASSERT_TRUE(runUntil([&] { return desktop.activations().size() > before; }, 5000));
  const std::uint32_t firstReturn = now() - lost;
  EXPECT_GE(firstReturn, 3000u);
  EXPECT_LE(firstReturn, 3500u);
  EXPECT_EQ(desktop.activations().back(), gameWindow);
  EXPECT_FALSE(state().keepInFront.graceUsed());

  // The game was brought back, not found back by itself, so the next loss gets a grace again.
  run(600);
  desktop.setFocusedWindow(editor);
  const std::uint32_t lostAgain = now();
  ASSERT_TRUE(runUntil([&] { return desktop.activations().size() > before + 1; }, 5000));
  EXPECT_GE(now() - lostAgain, 3000u);

  // Found back by itself during the grace: the grace stays used, the next loss is answered at
  // the next tick.
  run(600);
  desktop.setFocusedWindow(editor);
  run(700);
  EXPECT_TRUE(state().keepInFront.graceUsed());
  desktop.setFocusedWindow(gameWindow);
  run(3000);
  desktop.setFocusedWindow(editor);
  const std::uint32_t lostThird = now();
  ASSERT_TRUE(runUntil([&] { return desktop.activations().size() > before + 2; }, 5000));
  EXPECT_LE(now() - lostThird, KEEP_IN_FRONT_MS);
}

TEST_F(ControllerTest, AMinimisedGameStopsAutoPlayAndIsNotBroughtBack) {
  const WindowHandle editor = startAutoPlayBesideAnEditor(*this);
  // The grace is used up, so the next tick that finds the game in the background brings it to
  // the front at once: that must not undo the minimising.
  desktop.setFocusedWindow(editor);
  run(700);
  ASSERT_TRUE(state().keepInFront.graceUsed());

  desktop.window(gameWindow).minimised = true;
  const std::size_t pressed = presses().size();
  ASSERT_TRUE(runUntil([&] { return !state().autoPlayOn; }, 2000));
  EXPECT_TRUE(desktop.window(gameWindow).minimised);
  EXPECT_NE(desktop.foregroundWindow(), gameWindow);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_GAME_NOT_FOUND);
  run(3000);
  EXPECT_EQ(presses().size(), pressed) << "no click while the game is minimised";
}

}  // namespace
}  // namespace vantro::testing

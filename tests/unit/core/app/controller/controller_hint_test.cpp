/*
 * Tests how the controller gives hints: with Always hint on, a search starts as soon as the game
 * is monitored and its move is shown on the next monitor tick; the Show Hint command instead polls
 * the running search every 20 ms until it ends. A move is shown only for the board it was searched
 * from, and both hint commands do nothing while a step is under way, while auto-play runs, or
 * while their button is disabled. Searches end only when the test calls finishSearch.
 */
#include <functional>
#include <vector>

#include "controller_fixture.h"
#include "core/app/view/status_texts.h"

namespace vantro::testing {
namespace {

// A search's answer: the point of the board's second cell in its top row, as the board is read.
const MoveList AT_POINT{ACT_AT_POINT};

// Default options leave Always hint on, so the monitor starts a search without any command.
TEST_F(ControllerTest, AlwaysHintShowsTheSearchedMoveOnTheNextMonitorTick) {
  start();
  runUntilMonitoring();
  ASSERT_EQ(searchStarts, 1);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_THINKING);
  ASSERT_FALSE(frontEnd.hints.empty());
  EXPECT_EQ(frontEnd.hints.back(), MoveList{}) << "shown at once, before the search ends";

  finishSearch(PUBLISHED);
  // One monitor interval lets the next monitor tick see the ended search and show its move as a
  // single act at the published point.
  run(MONITOR_INTERVAL_MS);
  EXPECT_EQ(frontEnd.hints.back(), AT_POINT);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_MONITORING);
  EXPECT_EQ(searchStarts, 1) << "the same board is not searched again";
  EXPECT_TRUE(presses().empty()) << "a hint never clicks";
  // A log line reports the idle search and the point it published.
  EXPECT_FALSE(log.with("moves=70 search=idle published=" + std::to_string(PUBLISHED.x) + "," +
                        std::to_string(PUBLISHED.y))
                   .empty());
}

TEST_F(ControllerTest, ShowHintWaitsForTheSearchWithTwentyMillisecondPolls) {
  struct Case {
    const char* name;
    ScreenPoint published;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"a move published", PUBLISHED, true},
      {"no move published", NO_POINT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    Options options;
    options.AlwaysHint = false;
    rig.start(options);
    rig.runUntilMonitoring();
    const int boardsBefore = rig.frontEnd.boardsShown();
    rig.commands().OnCommand(WindowCommand::ShowHint);
    ASSERT_TRUE(rig.searchRunning());
    EXPECT_EQ(rig.frontEnd.boardsShown(), boardsBefore + 1);
    EXPECT_TRUE(rig.frontEnd.hints.empty());
    // Polls are timed from the command, since the first poll is armed when the command runs.
    const std::uint32_t asked = rig.now();
    EXPECT_EQ(rig.timers().setsOf(TIMER_HINT_SEARCH_POLL).back().milliseconds, SEARCH_POLL_MS);

    // The search ends at 95 ms, so the polls at 20, 40, 60 and 80 ms find it running and the one
    // at 100 ms finds it ended, shows or skips the move and arms no further poll: five polls in
    // all.
    rig.run(95);
    rig.finishSearch(c.published);
    const std::uint32_t finished = rig.now();
    rig.run(40);
    const auto polls = rig.timers().ticksOf(TIMER_HINT_SEARCH_POLL);
    ASSERT_EQ(polls.size(), 5u);
    for (std::size_t i = 0; i < polls.size(); ++i) EXPECT_EQ(polls[i], asked + 20 * (i + 1));
    EXPECT_FALSE(rig.timers().isTimerArmed(TIMER_HINT_SEARCH_POLL));
    EXPECT_LE(polls.back() - finished, SEARCH_POLL_MS);
    EXPECT_EQ(rig.frontEnd.hints,
              c.shown ? std::vector<MoveList>{AT_POINT} : std::vector<MoveList>{});
  }
}

// The search's move is for the board it started from: once the user has changed the board, no
// hint points into the new one.
TEST_F(ControllerTest, ShowHintShowsNoMoveForABoardThatChangedDuringTheSearch) {
  Options options;
  options.AlwaysHint = false;
  start(options);
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::ShowHint);
  ASSERT_TRUE(searchRunning());
  // The board is redrawn before the search ends, so the poll after it finds another board and
  // drops the move.
  showChangedBoard();
  finishSearch(PUBLISHED);
  run(SEARCH_POLL_MS + 5);
  EXPECT_FALSE(timers().isTimerArmed(TIMER_HINT_SEARCH_POLL));
  EXPECT_TRUE(frontEnd.hints.empty());
}

TEST_F(ControllerTest, ShowHintAndPlayHintAreIgnoredWhileAStepIsUnderWayOrAutoPlayRuns) {
  Options options;
  options.AlwaysHint = false;
  start(options);
  runUntilMonitoring();
  // A step under way is set up by clearing readyForStep directly; neither command then starts a
  // search.
  state().readyForStep = false;
  commands().OnCommand(WindowCommand::ShowHint);
  commands().OnCommand(WindowCommand::PlayHint);
  EXPECT_EQ(searchStarts, 0);
  EXPECT_FALSE(state().autoPlayOn);
  state().readyForStep = true;
  commands().OnCommand(WindowCommand::AutoPlay);
  ASSERT_TRUE(state().autoPlayOn);
  commands().OnCommand(WindowCommand::ShowHint);
  commands().OnCommand(WindowCommand::PlayHint);
  EXPECT_EQ(searchStarts, 0);
  EXPECT_FALSE(state().singleMoveMode);
}

TEST_F(ControllerTest, HintCommandsFollowWhetherTheirButtonIsEnabled) {
  // Enter on a disabled Show Hint arrives as the command itself: the core ignores it.
  struct Case {
    const char* name;
    std::function<void(ControllerRig&)> put;
    WindowCommand command;
    bool acts;
  };
  // Collapsing disables Show Hint only; Play Hint stays enabled.
  const auto collapse = [](ControllerRig& rig) {
    rig.commands().OnCommand(WindowCommand::Collapse);
  };
  const auto nothing = [](ControllerRig&) {};
  const std::vector<Case> cases = {
      {"expanded, Show Hint enabled", nothing, WindowCommand::ShowHint, true},
      {"expanded, Play Hint enabled", nothing, WindowCommand::PlayHint, true},
      {"collapsed, Show Hint disabled", collapse, WindowCommand::ShowHint, false},
      {"collapsed, Play Hint enabled", collapse, WindowCommand::PlayHint, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    Options options;
    options.AlwaysHint = false;
    rig.start(options);
    rig.runUntilMonitoring();
    c.put(rig);
    const bool enabled = c.command == WindowCommand::ShowHint
                             ? rig.frontEnd.lastView().showHint.enabled
                             : rig.frontEnd.lastView().playHint.enabled;
    EXPECT_EQ(enabled, c.acts);
    rig.commands().OnCommand(c.command);
    // Any of the three effects counts as acting: a search started, single-move mode set, or
    // auto-play turned on.
    const bool acted = rig.searchStarts > 0 || rig.state().singleMoveMode || rig.state().autoPlayOn;
    EXPECT_EQ(acted, c.acts);
  }
}

}  // namespace
}  // namespace vantro::testing

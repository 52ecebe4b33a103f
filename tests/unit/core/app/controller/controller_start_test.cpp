/*
 * Tests the controller from start-up through its first monitor ticks: which timers are armed, what
 * the status slots and the window placement show, and how a missing game, a Wayland session or a
 * desktop access notice appears in the state line. Each test saves or passes options, starts the
 * application on the fixture's fake desktop, clock and front end, runs simulated milliseconds and
 * then checks timers, status texts, notices and log lines. Commands given while no game is found
 * leave auto-play and single-move mode off.
 */
#include "controller_fixture.h"
#include "core/app/view/status_texts.h"
#include "core/config/config_location.h"

namespace vantro::testing {
namespace {

TEST_F(ControllerTest, RightAfterStartUpOnlyMonitorAndClockDelayAreArmed) {
  start();
  // The whole list is compared, so any further armed timer, such as a play step, fails this check.
  EXPECT_EQ(timers().armedIds(), (std::vector<int>{TIMER_MONITOR, TIMER_CLOCK_DELAY}));
  EXPECT_EQ(timers().interval(TIMER_MONITOR), MONITOR_INTERVAL_MS);
  EXPECT_EQ(timers().interval(TIMER_CLOCK_DELAY), CLOCK_DELAY_MS);
  EXPECT_FALSE(state().autoPlayOn);
  EXPECT_TRUE(state().readyForStep);
  EXPECT_FALSE(state().clockEnabled);
  EXPECT_FALSE(state().singleMoveMode);
  EXPECT_EQ(frontEnd.lastView().autoPlay.face, ButtonFace::AutoPlay);
  // Counters read zero and the other slots are blank before any monitor tick has written them.
  EXPECT_EQ(frontEnd.status,
            (std::array<std::string, 6>{"", "", "Games: 0", "HiScore: 0", "", "Tokens: 0"}));
  EXPECT_TRUE(desktop.inputs().empty());
}

TEST_F(ControllerTest, StartUpPlacementAndSound) {
  struct Case {
    const char* name;
    bool onTop;
    bool sound;
    std::string file;
    std::vector<std::string> played;
  };
  // A bare file name is looked for beside the program, an absolute path is played as given, and an
  // empty name plays nothing even with sound on.
  const std::string beside = joinPath(exeDirectory(), "Quillet.wav");
  const std::vector<Case> cases = {
      {"defaults: on top, silent", true, false, "Quillet.wav", {}},
      {"not on top", false, false, "Quillet.wav", {}},
      {"sound beside the program", true, true, "Quillet.wav", {beside}},
      {"absolute sound path", true, true, "/usr/share/sounds/x.wav", {"/usr/share/sounds/x.wav"}},
      {"sound on, no file name", true, true, "", {}},
  };
  // Each case saves its options first and builds a fresh Application on that file, so OnInitDialog
  // reads them as a real start-up would.
  for (const Case& c : cases) {
    FakeFrontEnd window(clock);
    Options options;
    options.AlwaysOnTop = c.onTop;
    options.PlaySoundOnStart2 = c.sound;
    options.SoundFile = c.file;
    CConfig(configPath()).saveOptions(options);
    Application core(desktop, clock, window, configPath());
    core.controller().OnInitDialog();
    // Exactly one placement call, carrying the option's value.
    EXPECT_EQ(window.topmost, std::vector<bool>{c.onTop}) << c.name;
    EXPECT_EQ(window.sounds, c.played) << c.name;
  }
}

TEST_F(ControllerTest, GameFoundThenMonitoring) {
  Options options;
  options.AlwaysHint = false;
  start(options);
  run(MONITOR_INTERVAL_MS);
  // One interval after start the monitor has ticked once, at START_TICK + 500.
  EXPECT_EQ(timers().ticksOf(TIMER_MONITOR), (std::vector<std::uint32_t>{START_TICK + 500}));
  runUntilMonitoring();
  run(MONITOR_INTERVAL_MS);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_MONITORING);
  EXPECT_EQ(frontEnd.stateTexts().back(), TEXT_MONITORING);
  EXPECT_GT(frontEnd.boardsShown(), 0);
  EXPECT_TRUE(frontEnd.hints.empty()) << "Always hint is off";
  EXPECT_EQ(searchStarts, 0);
  // The monitor keeps its pace: every tick 500 ms after the one before.
  const auto ticks = timers().ticksOf(TIMER_MONITOR);
  // The check is >=, so a late tick passes, but a tick closer than 500 ms to the one before fails.
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 500u);
  EXPECT_FALSE(log.with("status 0 Monitoring game...").empty());
}

// A fresh rig per session kind, because the Wayland flag has to be set before start.
TEST(ControllerWaylandTest, AMissingGameOnWaylandIsExplainedOnceAndOnlyThere) {
  for (const bool wayland : {false, true}) {
    SCOPED_TRACE(wayland ? "Wayland session" : "X11 session");
    ControllerRig rig;
    rig.waylandSession = wayland;
    rig.desktop.removeWindow(rig.gameWindow);
    Options noHints;
    noHints.AlwaysHint = false;  // no search runs once the game is found
    rig.start(noHints);
    // One interval short of WAYLAND_NOTICE_AFTER_MS: still the plain text and no notice.
    rig.run(WAYLAND_NOTICE_AFTER_MS - MONITOR_INTERVAL_MS);
    EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], TEXT_GAME_NOT_FOUND) << "not yet";
    EXPECT_TRUE(rig.frontEnd.notices.empty());

    // Two more intervals and a second carry the run past the threshold; only the Wayland session
    // gets its own text and a single notice naming both workarounds.
    rig.run(2 * MONITOR_INTERVAL_MS + 1000);
    const std::string_view missing = wayland ? TEXT_GAME_NOT_FOUND_WAYLAND : TEXT_GAME_NOT_FOUND;
    EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], missing);
    ASSERT_EQ(rig.frontEnd.notices.size(), wayland ? 1u : 0u);
    if (wayland) {
      EXPECT_NE(rig.frontEnd.notices[0].find("--ozone-platform=x11"), std::string::npos);
      EXPECT_NE(rig.frontEnd.notices[0].find("MOZ_ENABLE_WAYLAND=0"), std::string::npos);
    }

    // The game turns up (under XWayland), and later goes away again: the notice was given.
    rig.addGameWindow();
    const bool found =
        rig.runUntil([&] { return rig.frontEnd.status[SLOT_STATE] == TEXT_MONITORING; }, 10'000);
    ASSERT_TRUE(found);
    // Losing a game that was found restarts the wait, so the plain text comes first again.
    rig.desktop.removeWindow(rig.gameWindow);
    EXPECT_TRUE(
        rig.runUntil([&] { return rig.frontEnd.status[SLOT_STATE] == TEXT_GAME_NOT_FOUND; }, 2000))
        << "missing afresh, explained only later";
    // After twice the threshold the notice count is unchanged: one notice per run, however often
    // the game goes missing.
    rig.run(2 * WAYLAND_NOTICE_AFTER_MS);
    EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], missing);
    EXPECT_EQ(rig.frontEnd.notices.size(), wayland ? 1u : 0u) << "once a run";
  }
}

TEST_F(ControllerTest, NoGameWindowSaysSoAndArmsOnlyTheMonitor) {
  desktop.removeWindow(gameWindow);
  start();
  run(MONITOR_INTERVAL_MS);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_GAME_NOT_FOUND);
  commands().OnCommand(WindowCommand::AutoPlay);
  commands().OnCommand(WindowCommand::PlayHint);
  commands().OnCommand(WindowCommand::ShowHint);
  EXPECT_FALSE(state().autoPlayOn);
  EXPECT_FALSE(state().singleMoveMode);
  // The refused commands arm nothing and change no button look.
  EXPECT_EQ(timers().armedIds(), (std::vector<int>{TIMER_MONITOR, TIMER_CLOCK_DELAY}));
  EXPECT_TRUE(frontEnd.autoPlayLooks.empty());
  EXPECT_TRUE(desktop.inputs().empty());
}

TEST_F(ControllerTest, TheDesktopsNoticeStandsInTheStateLineUntilItIsGone) {
  // A Wayland desktop waiting for the user's permission: no game window is known yet.
  desktop.setAccessNotice("Waiting for your permission to share the screen");
  desktop.removeWindow(gameWindow);
  start();
  run(3 * MONITOR_INTERVAL_MS);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], "Waiting for your permission to share the screen");
  // The notice takes the place of the not-found text from the first tick, so that text is never
  // logged.
  EXPECT_TRUE(log.with("status 0 Game Not Found").empty()) << "no flicker between the two";

  // Permission given; the state line goes back to the game's news.
  desktop.setAccessNotice("");
  run(MONITOR_INTERVAL_MS);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_GAME_NOT_FOUND);
}

TEST_F(ControllerTest, ANoticeStaysWhileTheGameIsMonitored) {
  // The screen shared, the pointer refused: the game is read, and the user is told why it is not
  // played.
  desktop.setAccessNotice("No remote interaction allowed: hints only");
  start();
  run(10 * MONITOR_INTERVAL_MS);
  // The notice outranks the monitoring text while boards are still read and shown.
  EXPECT_EQ(frontEnd.status[SLOT_STATE], "No remote interaction allowed: hints only");
  EXPECT_GT(frontEnd.boardsShown(), 0);
}

}  // namespace
}  // namespace vantro::testing

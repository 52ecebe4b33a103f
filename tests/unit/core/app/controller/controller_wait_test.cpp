// The waits inside a step run the window's events: timer ticks and the user's commands come in
// the middle of the step. These scenarios check what may and may not happen there.
#include "controller_fixture.h"
#include "core/app/view/status_texts.h"

namespace vantro::testing {
namespace {

Options playAgainOptions() {
  Options options;
  options.AlwaysHint = false;
  options.AlwaysPlayAgain = true;
  options.PlaySpeed = 1;
  return options;
}

// Inside a play step the play-step timer is killed (it is re-armed when the step ends); inside
// a monitor step during auto-play it is armed.
bool insidePlayStep(ControllerRig& rig) {
  return rig.state().autoPlayOn && !rig.timers().isTimerArmed(TIMER_PLAY_STEP);
}

TEST_F(ControllerTest, APlayStepTickDuringAWaitStartsNoSecondStep) {
  // Every wait of a play step gets a tick of the play-step timer at its first pump: the result
  // screen settling in the statistics, and the pause before the play-again click.
  searchThreadsFail = true;  // the decision answers at once: every step plays
  start(playAgainOptions());
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  run(600);
  int nestedTicks = 0;
  duringWait = [&] {
    if (!insidePlayStep(*this)) return;
    ++nestedTicks;
    const std::size_t decisions = log.with("decision").size();
    const int reads = desktop.captureCount();
    commands().OnTimer(TIMER_PLAY_STEP);
    EXPECT_EQ(log.with("decision").size(), decisions) << "a second step decided";
    EXPECT_EQ(desktop.captureCount(), reads) << "a second step read the game";
  };
  // The monitor held off, so that a play step is the first to see the result screen and waits
  // for it to settle.
  timers().killTimer(TIMER_MONITOR);
  showResultScreen();
  ASSERT_TRUE(runUntil([&] { return !log.with("play moves=55").empty(); }, 3000));
  run(1500);
  EXPECT_EQ(nestedTicks, 2) << "one in each wait";
  // The tick was not lost: the timer is armed for the next step.
  EXPECT_TRUE(timers().isTimerArmed(TIMER_PLAY_STEP));
}

TEST_F(ControllerTest, WhatHappensDuringThePlayAgainWaitCanStopItsClick) {
  struct Case {
    const char* name;
    std::function<void(ControllerRig&)> duringWait;
    bool autoPlayAfter;
  };
  const auto otherWindow = [](ControllerRig& rig) {
    FakeWindow w;
    w.title = "Editor";
    w.className = "Editor";
    w.rect = {0, 0, 1600, 1000};
    return rig.desktop.addWindow(w);
  };
  const std::vector<Case> cases = {
      {"Stop pressed",
       [](ControllerRig& rig) { rig.commands().OnCommand(WindowCommand::AutoPlay); }, false},
      {"another window in front",
       [&](ControllerRig& rig) { rig.desktop.setFocusedWindow(otherWindow(rig)); }, true},
      {"another window over the game, the game still in front",
       [&](ControllerRig& rig) { otherWindow(rig); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    rig.searchThreadsFail = true;
    rig.start(playAgainOptions());
    rig.runUntilMonitoring();
    rig.commands().OnCommand(WindowCommand::AutoPlay);
    rig.run(600);
    bool happened = false;
    rig.duringWait = [&] {
      if (happened || !insidePlayStep(rig)) return;
      happened = true;
      c.duringWait(rig);
    };
    rig.showResultScreen();
    const std::size_t pressesBefore = rig.presses().size();
    ASSERT_TRUE(rig.runUntil([&] { return happened; }, 3000));
    rig.run(1500);
    EXPECT_EQ(rig.presses().size(), pressesBefore) << "the play-again button was pressed";
    EXPECT_EQ(rig.state().autoPlayOn, c.autoPlayAfter);
  }
}

}  // namespace
}  // namespace vantro::testing

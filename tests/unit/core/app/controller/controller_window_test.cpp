/*
 * Drives the controller through its menu, tray and exit commands using a test rig whose fake front
 * end records what was opened, the last view it was given and how many times it quit. Each menu
 * command must open exactly one page or window. Minimize with MinimizeToTray on hides the view to
 * the tray until TrayRestore. Exit must end the run from any state, leaving no armed timer and no
 * later input on the desktop.
 */
#include <functional>
#include <string>
#include <vector>

#include "controller_fixture.h"
#include "core/app/support/support_pages.h"

namespace vantro::testing {
namespace {

// Hints are off so that no search starts on its own while the commands are being checked.
Options quietOptions() {
  Options options;
  options.AlwaysHint = false;
  options.PlaySpeed = 1;
  return options;
}

TEST_F(ControllerTest, MenuCommandsOpenThePageOrWindowTheCoreChooses) {
  start(quietOptions());
  runUntilMonitoring();
  struct Case {
    WindowCommand command;
    std::string opened;
  };
  // The bug report entry includes the game window's id, so the page is tied to the window the rig
  // found. Both options commands open the same dialog.
  const std::vector<Case> cases = {
      {WindowCommand::RequestFeature, FEATURE_REQUEST_URL},
      {WindowCommand::Website, FORUM_URL},
      {WindowCommand::PogoRoom, GAME_PAGE_URL},
      {WindowCommand::Instructions, "instructions"},
      {WindowCommand::PracticeGame, "practice game"},
      {WindowCommand::About, "about"},
      {WindowCommand::TeachGame, "teach"},
      {WindowCommand::UseBuiltInArtwork, "built-in artwork"},
      {WindowCommand::BugReport, "bug report " + std::to_string(gameWindow)},
      {WindowCommand::ProgramOptions, "options"},
      {WindowCommand::TrayOptions, "options"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opened);
    // The list is cleared before each command, so each command must open exactly one thing rather
    // than add one more.
    frontEnd.opened.clear();
    commands().OnCommand(c.command);
    EXPECT_EQ(frontEnd.opened, std::vector<std::string>{c.opened});
  }
  // No dialog hook was set for the two options commands above, so neither of them may reload the
  // options.
  EXPECT_TRUE(log.with("options reloaded").empty()) << "the options dialog was cancelled";
  // Committing the form while the dialog is open is what makes the controller reload the options,
  // and it does so once.
  frontEnd.duringOptionsDialog = [this] { app->optionsForm().commit(); };
  commands().OnCommand(WindowCommand::ProgramOptions);
  EXPECT_EQ(log.with("options reloaded").size(), 1u);
  EXPECT_EQ(frontEnd.quits, 0);
}

TEST_F(ControllerTest, MinimisedToTheTrayAndRestoredFromIt) {
  Options options = quietOptions();
  options.MinimizeToTray = true;
  start(options);
  commands().OnCommand(WindowCommand::Minimize);
  // The tray state is read after 300 ms of events, whereas the restore is checked straight after
  // its command.
  run(300);
  EXPECT_TRUE(frontEnd.lastView().hiddenToTray);
  commands().OnCommand(WindowCommand::TrayRestore);
  EXPECT_FALSE(frontEnd.lastView().hiddenToTray);
}

TEST_F(ControllerTest, ExitEndsTheRunFromEveryState) {
  struct Case {
    const char* name;
    std::function<void(ControllerRig&)> put;
  };
  const std::vector<Case> cases = {
      {"monitoring", [](ControllerRig&) {}},
      {"collapsed", [](ControllerRig& rig) { rig.commands().OnCommand(WindowCommand::Collapse); }},
      {"hidden in the tray",
       [](ControllerRig& rig) {
         rig.commands().OnCommand(WindowCommand::Minimize);
         rig.run(300);
         ASSERT_TRUE(rig.frontEnd.lastView().hiddenToTray);
       }},
      {"during auto-play",
       [](ControllerRig& rig) {
         rig.commands().OnCommand(WindowCommand::AutoPlay);
         rig.run(1000);
         ASSERT_TRUE(rig.state().autoPlayOn);
       }},
      {"during a search",
       [](ControllerRig& rig) {
         rig.commands().OnCommand(WindowCommand::ShowHint);
         ASSERT_TRUE(rig.searchRunning());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each state gets a fresh rig with MinimizeToTray on, so the tray case can hide and no state
    // carries over into the next case.
    ControllerRig rig;
    Options options = quietOptions();
    options.MinimizeToTray = true;
    rig.start(options);
    rig.runUntilMonitoring();
    c.put(rig);
    rig.commands().OnCommand(WindowCommand::Exit);
    EXPECT_EQ(rig.frontEnd.quits, 1);
    EXPECT_FALSE(rig.state().autoPlayOn);
    EXPECT_EQ(rig.frontEnd.lastView().autoPlay.face, ButtonFace::AutoPlay);
    // No timer may stay armed after Exit, and no input may reach the desktop during the next 3000
    // ms of events.
    EXPECT_TRUE(rig.timers().armedIds().empty()) << "no tick comes after Exit";
    const std::size_t inputs = rig.desktop.inputs().size();
    rig.run(3000);
    EXPECT_EQ(rig.desktop.inputs().size(), inputs) << "and nothing is clicked";
  }
}

}  // namespace
}  // namespace vantro::testing

/*
 * Routes the menu and tray commands to the front end's dialogs, pages and window actions, and
 * carries out the exit. OnExit stops auto-play first, then kills the controller's timers, and asks
 * the front end to quit only after that.
 */
#include "core/app/controller/controller.h"
#include "core/app/controller/timer_ids.h"
#include "core/app/support/support_pages.h"

namespace vantro {

// The program menu's and the tray's Options items open the same dialog; any command not listed
// here does nothing.
void Controller::onMenuCommand(WindowCommand command) {
  FrontEnd& frontEnd = parts_.frontEnd;
  switch (command) {
    case WindowCommand::ProgramOptions:
    case WindowCommand::TrayOptions:
      frontEnd.openOptionsDialog();
      break;
    case WindowCommand::About:
      frontEnd.openAboutDialog();
      break;
    case WindowCommand::TeachGame:
      frontEnd.openTeachDialog();
      break;
    case WindowCommand::UseBuiltInArtwork:
      frontEnd.useBuiltInArtwork();
      break;
    case WindowCommand::RequestFeature:
      frontEnd.openUrl(FEATURE_REQUEST_URL);
      break;
    case WindowCommand::Website:
      frontEnd.openUrl(FORUM_URL);
      break;
    case WindowCommand::PogoRoom:
      frontEnd.openUrl(GAME_PAGE_URL);
      break;
    case WindowCommand::Instructions:
      frontEnd.openInstructions();
      break;
    case WindowCommand::PracticeGame:
      frontEnd.openPracticeGame();
      break;
    case WindowCommand::BugReport:
      // The bug report is opened with the game window the screen holds at this moment.
      frontEnd.openBugReport(parts_.screen.gameWindow());
      break;
    case WindowCommand::TrayRestore:
      // Restoring from the tray only unhides the window; auto-play and the timers are left as they
      // are.
      presenter_.setHiddenToTray(false);
      break;
    case WindowCommand::Exit:
      OnExit();
      break;
    default:
      break;
  }
}

void Controller::OnExit() {
  log("exit");
  // A step still waiting inside this command finds auto-play off and clicks nothing more; the
  // engine stops a running search as the core goes.
  stopAutoPlay(StopReason::UserAsked);
  // The hide-to-tray, monitor, clock-delay and search-poll timers are killed here too, since
  // stopAutoPlay kills only the four play timers.
  for (const int id :
       {TIMER_HIDE_TO_TRAY, TIMER_MONITOR, TIMER_PLAY_STEP, TIMER_PLAY_TIME_LIMIT, TIMER_CLOCK,
        TIMER_CLOCK_DELAY, TIMER_KEEP_IN_FRONT, TIMER_HINT_SEARCH_POLL, TIMER_PLAY_SEARCH_POLL}) {
    timers_.killTimer(id);
  }
  parts_.frontEnd.quit();
}

}  // namespace vantro

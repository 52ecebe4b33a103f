#include "core/app/controller/clock_text.h"
#include "core/app/controller/controller.h"
#include "core/app/controller/timer_ids.h"
#include "core/app/view/status_texts.h"

namespace vantro {

void Controller::onTimerTick(int id) {
  switch (id) {
    case TIMER_HIDE_TO_TRAY:
      onHideToTrayTick();
      break;
    case TIMER_MONITOR:
      onMonitorTick();
      break;
    case TIMER_PLAY_STEP:
      onPlayStepTick();
      break;
    case TIMER_PLAY_TIME_LIMIT:
      onPlayTimeLimitTick();
      break;
    case TIMER_CLOCK:
      onClockTick();
      break;
    case TIMER_CLOCK_DELAY:
      onClockDelayTick();
      break;
    case TIMER_KEEP_IN_FRONT:
      onKeepInFrontTick();
      break;
    case TIMER_HINT_SEARCH_POLL:
      onHintSearchPollTick();
      break;
    case TIMER_PLAY_SEARCH_POLL:
      onPlaySearchPollTick();
      break;
    default:
      break;
  }
}

void Controller::onHideToTrayTick() {
  timers_.killTimer(TIMER_HIDE_TO_TRAY);
  presenter_.setHiddenToTray(true);
}

void Controller::onMonitorTick() {
  timers_.killTimer(TIMER_MONITOR);
  GameScreen& screen = parts_.screen;
  // Until the user lets the program see the screen and move the pointer, that is the news.
  const std::string notice = parts_.desktop.accessNotice();
  if (isBugReportOpen()) {
    // The game screen is left alone while the user writes the report.
  } else if (screen.isGameReady() || screen.locateGameArea()) {
    state_.gameMissing.found();
    monitorStep();
    if (!notice.empty()) setStatus(SLOT_STATE, notice);
  } else if (!screen.hasGameWindow()) {
    if (notice.empty()) {
      noteGameMissing();
    } else {
      setStatus(SLOT_STATE, notice);
    }
  } else if (!screen.isGameReady()) {
    state_.gameMissing.found();
    parts_.engine.noteGameAreaLost();
    const std::string_view searching = parts_.records.gameScreen.locate.zoomResetPending
                                           ? TEXT_SEARCHING_AREA_ZOOM
                                           : TEXT_SEARCHING_AREA;
    setStatus(SLOT_STATE, notice.empty() ? std::string(searching) : notice);
  }
  // The monitor ticks more often than the slow play steps: it tells closer when a press began.
  notePrimaryButton();
  timers_.setTimer(TIMER_MONITOR, MONITOR_INTERVAL_MS);
}

void Controller::noteGameMissing() {
  const GameMissingNotice::Answer answer = state_.gameMissing.missing(now(), waylandSession_);
  setStatus(SLOT_STATE, answer.status);
  if (answer.showWaylandNotice) {
    parts_.frontEnd.showNotice(std::string(WAYLAND_NOTICE_TITLE), std::string(WAYLAND_NOTICE_TEXT));
  }
}

bool Controller::isBugReportOpen() {
  Desktop& desktop = parts_.desktop;
  for (const WindowHandle window : desktop.topLevelWindows()) {
    if (desktop.windowClass(window) == BUG_REPORT_CLASS &&
        desktop.windowTitle(window) == BUG_REPORT_TITLE) {
      return true;
    }
  }
  return false;
}

void Controller::onPlayStepTick() {
  timers_.killTimer(TIMER_PLAY_STEP);
  if (state_.readyForStep && !state_.resultSettling) playStep();
  if (!parts_.screen.hasGameWindow()) stopAutoPlay(StopReason::GameWindowGone);
  checkUserActivity();
  armNextPlayStep();
}

void Controller::armNextPlayStep() {
  if (!state_.autoPlayOn) return;
  // PlaySpeed is 1..10 once loaded; a new value takes effect here, at the next re-arming.
  timers_.setTimer(TIMER_PLAY_STEP,
                   static_cast<std::uint32_t>(options_.PlaySpeed) * PLAY_STEP_MS_PER_SPEED);
}

bool Controller::notePrimaryButton() {
  const bool held = parts_.screen.isPrimaryButtonDown() && state_.autoPlayOn;
  return state_.heldButton.follow(held, now(),
                                  held ? parts_.desktop.cursorPosition() : DesktopPoint{0, 0});
}

bool Controller::isOnOwnAutoPlayButton(DesktopPoint cursor) {
  // Vantro's button may lie hidden under the browser or sit in a minimised window; only a
  // pointer over Vantro's own window can be holding it.
  const WindowHandle under = parts_.desktop.windowFromPoint(cursor.x, cursor.y);
  return parts_.records.gameScreen.window.ownWindows.contains(under) &&
         parts_.frontEnd.isAutoPlayButtonAt(cursor);
}

void Controller::checkUserActivity() {
  const bool held = parts_.screen.isPrimaryButtonDown() && state_.autoPlayOn;
  const DesktopPoint cursor = held ? parts_.desktop.cursorPosition() : DesktopPoint{0, 0};
  if (state_.heldButton.heldStillLongEnough(held, now(), cursor) &&
      !isOnOwnAutoPlayButton(cursor)) {
    stopAutoPlay(StopReason::HeldButton);
  }
}

void Controller::onPlayTimeLimitTick() {
  timers_.killTimer(TIMER_PLAY_TIME_LIMIT);
  // The game in progress still finishes: the next result screen ends auto-play.
  state_.playTimeLimitReached = true;
  log("play time limit reached");
}

void Controller::onClockTick() {
  if (!state_.clockEnabled) return;
  setStatus(SLOT_CLOCK, elapsedClockText(state_.autoPlayStart, calendarNow()));
}

void Controller::onClockDelayTick() {
  timers_.killTimer(TIMER_CLOCK_DELAY);
  state_.clockEnabled = true;
}

void Controller::onKeepInFrontTick() {
  timers_.killTimer(TIMER_KEEP_IN_FRONT);
  GameScreen& screen = parts_.screen;
  const KeepInFrontGrace::Answer answer =
      state_.keepInFront.check(screen.isGameInForeground(), screen.isPrimaryButtonDown());
  if (answer.bringGameToFront) {
    screen.bringGameToForeground();
    log("game brought to the front");
  }
  timers_.setTimer(TIMER_KEEP_IN_FRONT, answer.nextCheckMs);
}

void Controller::onHintSearchPollTick() {
  if (parts_.engine.searchRunning()) return;
  timers_.killTimer(TIMER_HINT_SEARCH_POLL);
  const Reading reading = parts_.screen.readSnapshot();
  if (reading.obstructed) return;  // no hint over a picture of another window
  const FoundMove found = parts_.engine.answerFor(reading);
  if (found.decision.kind != Decision::Kind::Nothing) {
    presenter_.setBoard(reading);
    presenter_.showHint(found.decision, reading);
  }
}

void Controller::onPlaySearchPollTick() {
  if (parts_.engine.searchRunning()) return;
  timers_.killTimer(TIMER_PLAY_SEARCH_POLL);
  const Reading reading = parts_.screen.readSnapshot();
  const FoundMove found = parts_.engine.answerFor(reading);
  if (found.stale || found.decision.kind != Decision::Kind::Nothing) {
    // The move is for the board the search started from; on any other it may hit nothing useful.
    const bool fits = !reading.obstructed && !found.stale;
    if (state_.autoPlayOn && !fits) log("move dropped: the board changed");
    if (state_.autoPlayOn && fits) playMoves(found.decision, reading);
    if (!stopIfGameUnplayable() && state_.singleMoveMode) stopAutoPlay(StopReason::SingleMoveDone);
  }
  state_.readyForStep = true;
  armNextPlayStep();
}

}  // namespace vantro

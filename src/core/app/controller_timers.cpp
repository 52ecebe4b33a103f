#include "core/app/clock_text.h"
#include "core/app/controller.h"
#include "core/app/status_texts.h"
#include "core/app/timer_ids.h"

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
    state_.gameMissingSinceTaken = false;
    monitorStep();
    if (!notice.empty()) setStatus(SLOT_STATE, notice);
  } else if (!screen.hasGameWindow()) {
    if (notice.empty()) {
      noteGameMissing();
    } else {
      setStatus(SLOT_STATE, notice);
    }
  } else if (!screen.isGameReady()) {
    state_.gameMissingSinceTaken = false;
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
  if (!state_.gameMissingSinceTaken) {
    state_.gameMissingSinceTaken = true;
    state_.gameMissingSinceTick = now();
  }
  if (!waylandSession_ || now() - state_.gameMissingSinceTick < WAYLAND_NOTICE_AFTER_MS) {
    setStatus(SLOT_STATE, TEXT_GAME_NOT_FOUND);
    return;
  }
  setStatus(SLOT_STATE, TEXT_GAME_NOT_FOUND_WAYLAND);
  if (!state_.waylandNoticeGiven) {
    state_.waylandNoticeGiven = true;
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
  // Only a running auto-play is to be stopped: with it off, the toggle would start it again
  // if the window came back at this moment.
  if (!parts_.screen.hasGameWindow() && state_.autoPlayOn) OnAutoPlay();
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
  const std::uint32_t tick = now();
  if (!(parts_.screen.isPrimaryButtonDown() && state_.autoPlayOn)) {
    state_.primaryButtonSeenDown = false;
    state_.lastActivityTick = tick;
    return false;
  }
  // The hold is counted from the first check that saw the button down, never from an earlier
  // check that saw it up: at the slow speeds the play steps lie more than the hold apart, and a
  // brief click would otherwise count as a full hold.
  if (!state_.primaryButtonSeenDown) {
    state_.primaryButtonSeenDown = true;
    state_.lastActivityTick = tick;
    state_.lastCursorPos = parts_.desktop.cursorPosition();
  }
  return true;
}

bool Controller::isOnOwnAutoPlayButton(DesktopPoint cursor) {
  // Vantro's button may lie hidden under the browser or sit in a minimised window; only a
  // pointer over Vantro's own window can be holding it.
  const WindowHandle under = parts_.desktop.windowFromPoint(cursor.x, cursor.y);
  return parts_.records.gameScreen.window.ownWindows.contains(under) &&
         parts_.frontEnd.isAutoPlayButtonAt(cursor);
}

void Controller::checkUserActivity() {
  if (!state_.lastActivityTickTaken) {
    state_.lastActivityTick = now();
    state_.lastActivityTickTaken = true;
  }
  if (!notePrimaryButton()) return;
  const std::uint32_t tick = now();
  const DesktopPoint cursor = parts_.desktop.cursorPosition();
  const DesktopPoint last = state_.lastCursorPos;
  if (pointDistance(cursor.x, cursor.y, last.x, last.y) > HELD_BUTTON_STILL_PX) {
    state_.lastCursorPos = cursor;
    state_.lastActivityTick = tick;
  }
  if (tick - state_.lastActivityTick >= HELD_BUTTON_STOP_MS && !isOnOwnAutoPlayButton(cursor)) {
    log("held button stops auto-play");
    OnAutoPlay();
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
  if (screen.isGameInForeground() || screen.isPrimaryButtonDown()) {
    timers_.setTimer(TIMER_KEEP_IN_FRONT, KEEP_IN_FRONT_MS);
  } else if (!state_.focusGraceUsed) {
    state_.focusGraceUsed = true;
    timers_.setTimer(TIMER_KEEP_IN_FRONT, KEEP_IN_FRONT_GRACE_MS);
  } else {
    screen.bringGameToForeground();
    state_.focusGraceUsed = false;
    log("game brought to the front");
    timers_.setTimer(TIMER_KEEP_IN_FRONT, KEEP_IN_FRONT_MS);
  }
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
    if (!stopIfGameUnplayable() && state_.singleMoveMode) OnAutoPlay();
  }
  state_.readyForStep = true;
  armNextPlayStep();
}

}  // namespace vantro

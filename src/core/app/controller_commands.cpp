/*
 * Runs the controller's commands and its two periodic steps. OnAutoPlay toggles auto-play and its
 * timers, monitorStep reads the board for the display, statistics and status line, and playStep
 * reads it, decides and plays moves. Both steps pass a good read through statisticsFor before
 * using it, and stop at the status line on a covered read. stopIfGameUnplayable and
 * stopAutoPlayFor end a run through the same toggle, so every stop clears the same timers.
 */
#include "core/app/controller.h"
#include "core/app/status_texts.h"
#include "core/app/timer_ids.h"

namespace vantro {
namespace {

constexpr std::uint32_t HOUR_MS = 3'600'000;
constexpr std::int32_t PLAY_TIME_NEVER_STOP = 6;

// The play time limit for a PlayTime index 0..5.
constexpr std::uint32_t PLAY_TIME_LIMIT_MS[] = {HOUR_MS,     2 * HOUR_MS,  4 * HOUR_MS,
                                                8 * HOUR_MS, 16 * HOUR_MS, 24 * HOUR_MS};

}  // namespace

void Controller::OnAutoPlay() {
  GameScreen& screen = parts_.screen;
  if (!state_.autoPlayOn && !screen.locateGameArea()) return;
  state_.autoPlayOn = !state_.autoPlayOn;
  const bool on = state_.autoPlayOn;
  log(on ? "auto-play on" : "auto-play off");

  if (on) {
    state_.stopNotice = {};
    screen.restartPlayWatch();
    if (!state_.singleMoveMode) {
      // Off the AutoPlay button, so the held-button gesture is not mistaken for a hold on it.
      const DesktopPoint cursor = parts_.desktop.cursorPosition();
      parts_.desktop.moveMouseTo(cursor.x, cursor.y - AUTO_PLAY_POINTER_LIFT_PX);
    }
    timers_.setTimer(TIMER_PLAY_STEP, FIRST_PLAY_STEP_MS);
    armPlayTimeLimit();
    state_.autoPlayStart = calendarNow();
    timers_.setTimer(TIMER_CLOCK, CLOCK_INTERVAL_MS);
  } else {
    state_.singleMoveMode = false;
    timers_.killTimer(TIMER_PLAY_STEP);
    timers_.killTimer(TIMER_PLAY_TIME_LIMIT);
    timers_.killTimer(TIMER_CLOCK);
  }
  // A limit always lets the game in progress finish.
  if (options_.PlayTime < PLAY_TIME_NEVER_STOP && !options_.AlwaysPlayAgain) {
    options_.AlwaysPlayAgain = true;
  }
  if (on) {
    if (!screen.isGameInForeground()) screen.bringGameToForeground();
    timers_.setTimer(TIMER_KEEP_IN_FRONT, KEEP_IN_FRONT_MS);
  } else {
    timers_.killTimer(TIMER_KEEP_IN_FRONT);
  }
  parts_.frontEnd.setAutoPlayLook(on);
}

void Controller::armPlayTimeLimit() {
  const std::int32_t index = options_.PlayTime;
  if (index >= 0 && index < PLAY_TIME_NEVER_STOP) {
    timers_.setTimer(TIMER_PLAY_TIME_LIMIT, PLAY_TIME_LIMIT_MS[index]);
  } else if (index == PLAY_TIME_NEVER_STOP) {
    timers_.killTimer(TIMER_PLAY_TIME_LIMIT);
  }
}

void Controller::OnPlayHint() {
  if (!parts_.screen.isGameReady() || state_.autoPlayOn || !state_.readyForStep) return;
  state_.singleMoveStartTick = now();
  state_.singleMoveMode = true;
  OnAutoPlay();
  if (!state_.autoPlayOn) state_.singleMoveMode = false;
}

void Controller::OnShowHint() {
  if (!parts_.screen.isGameReady() || state_.autoPlayOn || !state_.readyForStep) return;
  const BoardSnapshot snapshot = parts_.screen.readSnapshot();
  if (parts_.screen.lastReadObstructed()) {
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
    return;
  }
  parts_.frontEnd.setBoard(snapshot);
  statisticsFor(snapshot);
  const MoveList moves = decide(snapshot);
  // While the solver is still searching, the hint is left to the 20 ms poll instead of the answer
  // decide gave now.
  if (parts_.records.solver.searchRunning.load(std::memory_order_acquire)) {
    timers_.setTimer(TIMER_HINT_SEARCH_POLL, SEARCH_POLL_MS);
  } else {
    parts_.frontEnd.showHint(moves);
  }
}

void Controller::monitorStep() {
  const BoardSnapshot snapshot = parts_.screen.readSnapshot();
  if (parts_.screen.lastReadObstructed()) {
    // The display and the hint wait for a read of the game itself.
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
    return;
  }
  statisticsFor(snapshot);
  parts_.frontEnd.setBoard(snapshot);
  if (options_.AlwaysHint && !state_.autoPlayOn) {
    // Shown at once, even while the search runs: the decision answers what it has.
    parts_.frontEnd.showHint(decide(snapshot));
  }
  if (parts_.records.solver.searchRunning.load(std::memory_order_acquire)) {
    setStatus(SLOT_STATE, TEXT_THINKING);
  } else if (state_.autoPlayOn) {
    setStatus(SLOT_STATE, TEXT_PLAYING);
  } else {
    setStatus(SLOT_STATE, state_.stopNotice.empty() ? TEXT_MONITORING : state_.stopNotice);
  }
}

void Controller::playStep() {
  const BoardSnapshot snapshot = parts_.screen.readSnapshot();
  if (parts_.screen.lastReadObstructed()) {
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
    stopIfGameUnplayable();
    return;
  }
  statisticsFor(snapshot);
  parts_.frontEnd.setBoard(snapshot);
  if (!options_.AlwaysPlayAgain && isMarkerSet(snapshot, POS_PLAY_AGAIN)) {
    log("game over ends auto-play");
    OnAutoPlay();
    return;
  }
  // Cleared before deciding: when a search is still running the step returns below with it false,
  // and only the play search poll sets it true again, so no new step starts meanwhile.
  state_.readyForStep = false;
  const MoveList moves = decide(snapshot);
  if (parts_.records.solver.searchRunning.load(std::memory_order_acquire)) {
    timers_.setTimer(TIMER_PLAY_SEARCH_POLL, SEARCH_POLL_MS);
    return;
  }
  // playMoves' result decides whether the next tick may start a step.
  state_.readyForStep = playMoves(moves);
  if (stopIfGameUnplayable() || !state_.singleMoveMode) return;
  // In single-move mode auto-play stops after the first step that had moves, or once
  // SINGLE_MOVE_GIVE_UP_MS has passed since Play Hint without any.
  if (!moves.empty() || now() - state_.singleMoveStartTick >= SINGLE_MOVE_GIVE_UP_MS) {
    OnAutoPlay();
  }
}

bool Controller::stopIfGameUnplayable() {
  // Returns true only when it stopped a running auto-play; since auto-play is on past this line,
  // the toggle in stopAutoPlayFor always switches it off.
  if (!state_.autoPlayOn) return false;
  GameScreen& screen = parts_.screen;
  if (screen.gameUnresponsive()) {
    // Nothing on the screen shows why play stopped, so the reason stays in the state line.
    stopAutoPlayFor(TEXT_GAME_NOT_RESPONDING);
    // Kept until auto-play next starts, which clears it; monitorStep shows it in place of the
    // monitoring text meanwhile.
    state_.stopNotice = TEXT_GAME_NOT_RESPONDING;
    return true;
  }
  if (screen.coveredFor() >= GAME_COVERED_STOP_MS) {
    // The monitor goes on saying whether the game is still covered.
    stopAutoPlayFor(TEXT_GAME_COVERED);
    return true;
  }
  return false;
}

void Controller::stopAutoPlayFor(std::string_view reason) {
  log("auto-play stopped: " + std::string(reason));
  OnAutoPlay();
  // Written after the toggle, so the reason is what the state line shows once auto-play is off.
  setStatus(SLOT_STATE, reason);
}

}  // namespace vantro

/*
 * Handles the AutoPlay, Play Hint and Show Hint commands. OnAutoPlay flips auto-play and arms or
 * kills the play-step, time-limit, clock and keep-in-front timers together, so each run starts and
 * ends with the same set. Play Hint reuses it in single-move mode, and Show Hint reads the board
 * once and either shows the answer or leaves it to the hint search poll.
 */
#include <iterator>

#include "core/app/controller.h"
#include "core/app/status_texts.h"
#include "core/app/timer_ids.h"

namespace vantro {
namespace {

constexpr std::uint32_t HOUR_MS = 3'600'000;

// The play time limit for each PlayTime choice below PLAY_TIME_NEVER_STOP.
constexpr std::uint32_t PLAY_TIME_LIMIT_MS[] = {HOUR_MS,     2 * HOUR_MS,  4 * HOUR_MS,
                                                8 * HOUR_MS, 16 * HOUR_MS, 24 * HOUR_MS};
// With six entries, PLAY_TIME_NEVER_STOP must be 6, so each index 0..5 has a limit.
static_assert(std::size(PLAY_TIME_LIMIT_MS) == PLAY_TIME_NEVER_STOP);

}  // namespace

void Controller::OnAutoPlay() {
  GameScreen& screen = parts_.screen;
  // Only starting needs the game area; stopping goes ahead even with the game gone.
  if (!state_.autoPlayOn && !screen.locateGameArea()) return;
  state_.autoPlayOn = !state_.autoPlayOn;
  const bool on = state_.autoPlayOn;
  // A passed limit ends with the run it belonged to; a new run starts its own clock.
  state_.playTimeLimitReached = false;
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
  if (on) {
    if (!screen.isGameInForeground()) screen.bringGameToForeground();
    timers_.setTimer(TIMER_KEEP_IN_FRONT, KEEP_IN_FRONT_MS);
  } else {
    timers_.killTimer(TIMER_KEEP_IN_FRONT);
  }
  presenter_.setAutoPlayLook(on);
}

void Controller::armPlayTimeLimit() {
  const std::int32_t index = options_.PlayTime;
  // PlayTime 2, for example, arms 4 * 3,600,000 = 14,400,000 ms; a value below 0 or above the
  // never-stop choice leaves the timer as it is.
  if (index >= 0 && index < PLAY_TIME_NEVER_STOP) {
    timers_.setTimer(TIMER_PLAY_TIME_LIMIT, PLAY_TIME_LIMIT_MS[index]);
  } else if (index == PLAY_TIME_NEVER_STOP) {
    timers_.killTimer(TIMER_PLAY_TIME_LIMIT);
  }
}

void Controller::OnPlayHint() {
  if (!parts_.screen.isGameReady() || state_.autoPlayOn || !state_.readyForStep) return;
  state_.singleMoveStartTick = now();
  // Set before the toggle so that OnAutoPlay skips the pointer lift; cleared again below when the
  // game area was not found and auto-play stayed off.
  state_.singleMoveMode = true;
  OnAutoPlay();
  if (!state_.autoPlayOn) state_.singleMoveMode = false;
}

void Controller::OnShowHint() {
  if (!parts_.screen.isGameReady() || state_.autoPlayOn || !state_.readyForStep) return;
  const Reading reading = parts_.screen.readSnapshot();
  if (reading.obstructed) {
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
    return;
  }
  presenter_.setBoard(reading);
  statisticsFor(reading.snapshot);
  const Decision decision = decide(reading);
  // A running search hands the hint to the 20 ms poll; otherwise the decision is shown now.
  if (decision.searching) {
    timers_.setTimer(TIMER_HINT_SEARCH_POLL, SEARCH_POLL_MS);
  } else {
    presenter_.showHint(decision, reading);
  }
}

}  // namespace vantro

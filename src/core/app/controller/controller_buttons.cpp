#include <iterator>

#include "core/app/controller/controller.h"
#include "core/app/controller/timer_ids.h"
#include "core/app/view/status_texts.h"

namespace vantro {
namespace {

constexpr std::uint32_t HOUR_MS = 3'600'000;

// The play time limit for each PlayTime choice below PLAY_TIME_NEVER_STOP.
constexpr std::uint32_t PLAY_TIME_LIMIT_MS[] = {HOUR_MS,     2 * HOUR_MS,  4 * HOUR_MS,
                                                8 * HOUR_MS, 16 * HOUR_MS, 24 * HOUR_MS};
static_assert(std::size(PLAY_TIME_LIMIT_MS) == PLAY_TIME_NEVER_STOP);

// The state line's text after a stop the game's screen does not explain by itself; empty where
// it does.
std::string_view stopStatus(StopReason reason) {
  switch (reason) {
    case StopReason::GameNotResponding:
      return TEXT_GAME_NOT_RESPONDING;
    case StopReason::GameCovered:
      return TEXT_GAME_COVERED;
    default:
      return {};
  }
}

}  // namespace

void Controller::OnAutoPlay() {
  if (state_.autoPlayOn) {
    stopAutoPlay(StopReason::UserAsked);
  } else {
    startAutoPlay();
  }
}

void Controller::startAutoPlay() {
  GameScreen& screen = parts_.screen;
  if (state_.autoPlayOn || !screen.locateGameArea()) return;
  state_.autoPlayOn = true;
  // A passed limit ends with the run it belonged to; a new run starts its own clock.
  state_.playTimeLimitReached = false;
  log("auto-play on");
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
  if (!screen.isGameInForeground()) screen.bringGameToForeground();
  timers_.setTimer(TIMER_KEEP_IN_FRONT, KEEP_IN_FRONT_MS);
  presenter_.setAutoPlayLook(true);
}

void Controller::stopAutoPlay(StopReason reason) {
  if (!state_.autoPlayOn) return;
  const std::string_view status = stopStatus(reason);
  if (reason == StopReason::GameOver) log("game over ends auto-play");
  if (reason == StopReason::HeldButton) log("held button stops auto-play");
  if (!status.empty()) log("auto-play stopped: " + std::string(status));
  state_.autoPlayOn = false;
  state_.playTimeLimitReached = false;
  log("auto-play off");
  state_.singleMoveMode = false;
  for (const int id : {TIMER_PLAY_STEP, TIMER_PLAY_TIME_LIMIT, TIMER_CLOCK, TIMER_KEEP_IN_FRONT}) {
    timers_.killTimer(id);
  }
  presenter_.setAutoPlayLook(false);
  if (status.empty()) return;
  setStatus(SLOT_STATE, status);
  // Nothing on the screen shows that the game stopped answering, so the reason stays in the state
  // line; the monitor goes on saying whether a covered game is still covered.
  if (reason == StopReason::GameNotResponding) state_.stopNotice = status;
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
  startAutoPlay();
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
  if (decision.searching) {
    timers_.setTimer(TIMER_HINT_SEARCH_POLL, SEARCH_POLL_MS);
  } else {
    presenter_.showHint(decision, reading);
  }
}

}  // namespace vantro

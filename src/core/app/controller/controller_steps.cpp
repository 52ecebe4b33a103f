#include "core/app/controller/controller.h"
#include "core/app/controller/timer_ids.h"
#include "core/app/view/status_texts.h"

namespace vantro {

Reading Controller::settledRead() {
  Reading reading = parts_.screen.readSnapshot();
  const std::uint32_t start = now();
  while (!reading.settled && reading.located && !reading.obstructed && !reading.overlaid &&
         now() - start < SETTLE_WAIT_LIMIT_MS) {
    parts_.wait.waitPumping(SETTLE_POLL_MS);
    reading = parts_.screen.readSnapshot();
  }
  return reading;
}

bool Controller::showCover(const Reading& reading) {
  if (reading.obstructed) {
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
    return true;
  }
  if (reading.overlaid) {
    setStatus(SLOT_STATE, TEXT_GAME_OVERLAID);
    return true;
  }
  return false;
}

void Controller::monitorStep() {
  // A hint is shown only for a still game, so the monitor waits for one when it shows hints.
  const bool hinting = options_.AlwaysHint && !state_.autoPlayOn && state_.readyForStep;
  if (hinting) state_.readyForStep = false;
  const Reading reading = hinting ? settledRead() : parts_.screen.readSnapshot();
  if (hinting) state_.readyForStep = true;
  // The display and the hint wait for a read of the game itself.
  if (showCover(reading)) return;
  statisticsFor(reading.snapshot);
  presenter_.setBoard(reading);
  if (options_.AlwaysHint && !state_.autoPlayOn) {
    // Shown at once, even while the search runs: the decision answers what it has.
    presenter_.showHint(decide(reading), reading);
  }
  if (parts_.engine.searchRunning()) {
    setStatus(SLOT_STATE, TEXT_THINKING);
  } else if (state_.autoPlayOn) {
    setStatus(SLOT_STATE, TEXT_PLAYING);
  } else {
    setStatus(SLOT_STATE, state_.stopNotice.empty()
                              ? monitoringText(parts_.screen.located().scale.percent())
                              : state_.stopNotice);
  }
}

void Controller::playStep() {
  // Cleared before the step's first wait (the result screen settling in the statistics): the
  // ticks and commands that a wait dispatches find a step under way and start none of their own.
  state_.readyForStep = false;
  const Reading reading = settledRead();
  if (showCover(reading)) {
    state_.readyForStep = true;
    stopIfGameUnplayable();
    return;
  }
  statisticsFor(reading.snapshot);
  presenter_.setBoard(reading);
  if (!playsAgain() && isMarkerSet(reading.snapshot, POS_PLAY_AGAIN)) {
    state_.readyForStep = true;
    stopAutoPlay(StopReason::GameOver);
    return;
  }
  const Decision decision = decide(reading);
  if (decision.searching) {
    // The poll ends the step when the search does.
    timers_.setTimer(TIMER_PLAY_SEARCH_POLL, SEARCH_POLL_MS);
    return;
  }
  playMoves(decision, reading);
  state_.readyForStep = true;
  if (stopIfGameUnplayable() || !state_.singleMoveMode) return;
  if (decision.kind != Decision::Kind::Nothing ||
      now() - state_.singleMoveStartTick >= SINGLE_MOVE_GIVE_UP_MS) {
    stopAutoPlay(StopReason::SingleMoveDone);
  }
}

bool Controller::stopIfGameUnplayable() {
  if (!state_.autoPlayOn) return false;
  GameScreen& screen = parts_.screen;
  if (screen.gameUnresponsive()) {
    stopAutoPlay(StopReason::GameNotResponding);
    return true;
  }
  if (screen.coveredFor() >= GAME_COVERED_STOP_MS) {
    stopAutoPlay(screen.lastReadOverlaid() ? StopReason::GameOverlaid : StopReason::GameCovered);
    return true;
  }
  return false;
}

}  // namespace vantro

#include "core/app/controller/controller.h"
#include "core/app/controller/timer_ids.h"
#include "core/app/view/status_texts.h"

namespace vantro {

void Controller::monitorStep() {
  const Reading reading = parts_.screen.readSnapshot();
  if (reading.obstructed) {
    // The display and the hint wait for a read of the game itself.
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
    return;
  }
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
    setStatus(SLOT_STATE, state_.stopNotice.empty() ? TEXT_MONITORING : state_.stopNotice);
  }
}

void Controller::playStep() {
  // Cleared before the step's first wait (the result screen settling in the statistics): the
  // ticks and commands that a wait dispatches find a step under way and start none of their own.
  state_.readyForStep = false;
  const Reading reading = parts_.screen.readSnapshot();
  if (reading.obstructed) {
    state_.readyForStep = true;
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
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
    stopAutoPlay(StopReason::GameCovered);
    return true;
  }
  return false;
}

}  // namespace vantro

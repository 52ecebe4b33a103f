#include "core/app/controller.h"
#include "core/app/status_texts.h"
#include "core/app/timer_ids.h"

namespace vantro {

void Controller::monitorStep() {
  const BoardSnapshot snapshot = parts_.screen.readSnapshot();
  if (parts_.screen.lastReadObstructed()) {
    // The display and the hint wait for a read of the game itself.
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
    return;
  }
  statisticsFor(snapshot);
  presenter_.setBoard(snapshot);
  if (options_.AlwaysHint && !state_.autoPlayOn) {
    // Shown at once, even while the search runs: the decision answers what it has.
    presenter_.showHint(decide(snapshot));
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
  // Cleared before the step's first wait (the result screen settling in the statistics): the
  // ticks and commands that a wait dispatches find a step under way and start none of their own.
  state_.readyForStep = false;
  const BoardSnapshot snapshot = parts_.screen.readSnapshot();
  if (parts_.screen.lastReadObstructed()) {
    state_.readyForStep = true;
    setStatus(SLOT_STATE, TEXT_GAME_COVERED);
    stopIfGameUnplayable();
    return;
  }
  statisticsFor(snapshot);
  presenter_.setBoard(snapshot);
  if (!playsAgain() && isMarkerSet(snapshot, POS_PLAY_AGAIN)) {
    state_.readyForStep = true;
    stopAutoPlay(StopReason::GameOver);
    return;
  }
  const MoveList moves = decide(snapshot);
  if (parts_.records.solver.searchRunning.load(std::memory_order_acquire)) {
    // The poll ends the step when the search does.
    timers_.setTimer(TIMER_PLAY_SEARCH_POLL, SEARCH_POLL_MS);
    return;
  }
  playMoves(moves);
  state_.readyForStep = true;
  if (stopIfGameUnplayable() || !state_.singleMoveMode) return;
  if (!moves.empty() || now() - state_.singleMoveStartTick >= SINGLE_MOVE_GIVE_UP_MS) {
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

#include "core/solver/engine.h"

#include <chrono>
#include <thread>
#include <utility>

#include "core/solver/board_rules.h"
#include "core/solver/exact_search.h"

namespace vantro {

SearchOutcome readSearchOutcome(const SolverState& solver,
                                const std::function<void()>& betweenReads) {
  SearchOutcome outcome;
  outcome.running = solver.searchRunning.load(std::memory_order_acquire);
  if (betweenReads) betweenReads();
  outcome.published = solver.publishedMove.load(std::memory_order_acquire);
  return outcome;
}

Engine::Engine(SolverState& solver, DecisionState& decision, const BoardRecords& records,
               const Options& options, Clock& clock, PseudoRandom& callerRandom,
               SearchSettings settings, SearchThreadStarter startThread)
    : solver_(solver),
      decision_(decision),
      records_(records),
      options_(options),
      clock_(clock),
      callerRandom_(callerRandom),
      settings_(settings),
      startThread_(std::move(startThread)) {}

Engine::~Engine() {
  if (!solver_.searchRunning.load(std::memory_order_acquire)) return;
  solver_.searchAbort = true;
  // The search looks at the abort flag before every move, so this wait is short.
  while (solver_.searchRunning.load(std::memory_order_acquire)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

MoveList Engine::decide(const BoardSnapshot& snapshot) {
  SolverState& s = solver_;
  DecisionState& d = decision_;

  // The search reads engineBoard, targetRemaining and exactSolve, so they change only between
  // searches.
  const bool idle = !s.searchRunning.load(std::memory_order_acquire);
  if (idle) {
    d.engineSnapshot = snapshot;
    s.engineBoard = records_.screenBoard;
    s.targetRemaining = targetRemainingFor(options_.numbersolve);
    s.exactSolve = options_.exactsolve;
  }
  if (d.goalNeedsInit) {
    s.goalRemaining = s.targetRemaining;
    d.goalNeedsInit = false;
  }

  bool changed = d.engineSnapshot != d.lastSearchedSnapshot;
  if (d.gameAreaLostNotice) {
    d.searchStartBoard.clear();
    d.gameAreaLostNotice = false;
  }
  if (boardsDiffer(s.engineBoard, d.searchStartBoard)) changed = true;
  if (d.optionsChangedNotice) {
    changed = true;
    d.optionsChangedNotice = false;
  }

  // While a search runs, engineBoard is the board it thinks about; the screen has moved on.
  if (boardsDiffer(s.engineBoard, records_.screenBoard)) s.searchAbort = true;

  std::int32_t action = -1;
  if (isMarkerSet(snapshot, POS_GREEN_BUTTON)) {
    action = POS_GREEN_BUTTON;
  } else if (isMarkerSet(snapshot, POS_PLAY_AGAIN)) {
    action = POS_PLAY_AGAIN;
  }
  if (action >= 0) {
    s.searchAbort = true;
    s.goalRemaining = s.targetRemaining;
    s.goalFromTarget = true;
    d.lastSearchedSnapshot.clear();  // the next idle call starts afresh
    return {action};
  }

  if (s.goalRemaining > s.targetRemaining && countBalloons(s.engineBoard) > 10) {
    s.goalRemaining = s.targetRemaining;
    s.goalFromTarget = true;
  }

  if (!records_.itemPoints.empty()) {
    const auto pick = static_cast<std::size_t>(callerRandom_.next()) % records_.itemPoints.size();
    s.publishedMove = records_.itemPoints[pick];
    return {ACT_AT_POINT};
  }

  // Only a call that refreshed engineBoard may start a search on it.
  if (idle && changed) startSearch();

  const SearchOutcome outcome = readSearchOutcome(s);
  if (outcome.published.x > -1 && outcome.published.y > -1) return {ACT_AT_POINT};
  if (outcome.running) return {};
  d.searchStartBoard.clear();  // no move came of it: the next call searches again
  if (outcome.published.isNone() && isMarkerSet(snapshot, POS_LOWER_BUTTON)) {
    return {POS_LOWER_BUTTON};
  }
  return {};
}

void Engine::startSearch() {
  SolverState& s = solver_;
  decision_.lastSearchedSnapshot = decision_.engineSnapshot;
  decision_.searchStartBoard = s.engineBoard;
  s.publishedMove = NO_POINT;
  s.searchAbort = false;
  s.searchRunning.store(true, std::memory_order_release);
  if (!startThread_([this] { searchThreadMain(); })) {
    s.searchRunning.store(false, std::memory_order_release);
  }
}

void Engine::searchThreadMain() {
  const ScreenPoint move = solver_.exactSolve ? runExactSearch(solver_, clock_, settings_)
                                              : runSearch(solver_, clock_, settings_);
  solver_.publishedMove.store(move, std::memory_order_release);
  // The last touch of anything this engine refers to: the destructor waits for it.
  solver_.searchRunning.store(false, std::memory_order_release);
}

}  // namespace vantro

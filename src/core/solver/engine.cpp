#include "core/solver/engine.h"

#include <chrono>
#include <thread>
#include <utility>

#include "core/game/board_rules.h"
#include "core/solver/exact_search.h"

namespace vantro {
namespace {

bool isPublished(ScreenPoint p) {
  return p.x > -1 && p.y > -1;
}

}  // namespace

SearchOutcome readSearchOutcome(const SolverState& solver,
                                const std::function<void()>& betweenReads) {
  SearchOutcome outcome;
  outcome.running = solver.searchRunning.load(std::memory_order_acquire);
  if (betweenReads) betweenReads();
  outcome.published = solver.publishedMove.load(std::memory_order_acquire);
  return outcome;
}

Engine::Engine(Clock& clock, PseudoRandom& callerRandom, SearchSettings settings,
               SearchThreadStarter startThread)
    : ownState_(std::make_unique<EngineState>()),
      solver_(ownState_->solver),
      decision_(ownState_->decision),
      clock_(clock),
      callerRandom_(callerRandom),
      settings_(settings),
      startThread_(std::move(startThread)) {}

Engine::Engine(EngineState& state, Clock& clock, PseudoRandom& callerRandom,
               SearchSettings settings, SearchThreadStarter startThread)
    : solver_(state.solver),
      decision_(state.decision),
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

Decision Engine::decide(const BoardReading& reading) {
  SolverState& s = solver_;
  DecisionState& d = decision_;
  const BoardSnapshot& snapshot = reading.snapshot;

  // The search reads engineBoard, targetRemaining and exactSolve, so they change only between
  // searches.
  const bool idle = !s.searchRunning.load(std::memory_order_acquire);
  if (idle) {
    d.engineSnapshot = snapshot;
    s.engineBoard = reading.screenBoard;
    s.targetRemaining = goal_.targetRemaining;
    s.exactSolve = goal_.exact;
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
  if (boardsDiffer(s.engineBoard, reading.screenBoard)) s.searchAbort = true;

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
    return Decision::pressButton(action, searchRunning());
  }

  if (s.goalRemaining > s.targetRemaining && countBalloons(s.engineBoard) > 10) {
    s.goalRemaining = s.targetRemaining;
    s.goalFromTarget = true;
  }

  if (!reading.itemPoints.empty()) {
    const auto pick = static_cast<std::size_t>(callerRandom_.next()) % reading.itemPoints.size();
    s.publishedMove = reading.itemPoints[pick];
    return Decision::useItem(static_cast<std::int32_t>(pick), searchRunning());
  }

  // Only a call that refreshed engineBoard may start a search on it.
  if (idle && changed) startSearch();

  const SearchOutcome outcome = readSearchOutcome(s);
  if (isPublished(outcome.published)) {
    // An item's point stays published after its click; once the item has gone it names nothing
    // on the board, and the board is searched again as if no move had been found.
    const Decision answer = publishedAnswer(reading, outcome.published, outcome.running);
    if (answer.kind != Decision::Kind::Nothing) return answer;
  }
  if (outcome.running) return Decision::nothing(true);
  d.searchStartBoard.clear();  // no move came of it: the next call searches again
  if (outcome.published.isNone() && isMarkerSet(snapshot, POS_LOWER_BUTTON)) {
    return Decision::pressButton(POS_LOWER_BUTTON);
  }
  return Decision::nothing();
}

FoundMove Engine::answerFor(const BoardReading& reading) const {
  const SearchOutcome outcome = readSearchOutcome(solver_);
  if (outcome.running) return {Decision::nothing(true), false};
  if (!isPublished(outcome.published)) return {};
  // While no decision has refreshed it since, engineBoard is the board the search started from.
  if (boardsDiffer(solver_.engineBoard, reading.screenBoard)) return {Decision::nothing(), true};
  const Decision answer = publishedAnswer(reading, outcome.published, false);
  return {answer, answer.kind == Decision::Kind::Nothing};
}

Decision Engine::publishedAnswer(const BoardReading& reading, ScreenPoint published,
                                 bool searching) const {
  const Board& board = reading.screenBoard;
  for (std::size_t cell = 0; cell < board.size(); ++cell) {
    if (board[cell].point == published) {
      return Decision::popCell(static_cast<std::int32_t>(cell), searching);
    }
  }
  const auto& items = reading.itemPoints;
  for (std::size_t item = 0; item < items.size(); ++item) {
    if (items[item] == published)
      return Decision::useItem(static_cast<std::int32_t>(item), searching);
  }
  return Decision::nothing(searching);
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

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/game/board_reading.h"
#include "core/game/decision.h"
#include "core/platform/clock.h"
#include "core/solver/decision_state.h"
#include "core/solver/pseudo_random.h"
#include "core/solver/search.h"
#include "core/solver/search_goal.h"
#include "core/solver/search_thread.h"
#include "core/solver/solver_state.h"

namespace vantro {

// What a search has left for the decision, read in one go.
struct SearchOutcome {
  bool running = false;
  ScreenPoint published = NO_POINT;
};
// Reads `searchRunning` before `publishedMove`. The other order loses a move: a search that ends
// between the two reads would look finished without one, and the decision would search the same
// board again. `betweenReads` lets a test end a search at exactly that moment.
SearchOutcome readSearchOutcome(const SolverState& solver,
                                const std::function<void()>& betweenReads = {});

// What a finished search found, judged against a reading.
struct FoundMove {
  Decision decision;   // what to click when the move fits the reading's board, else nothing
  bool stale = false;  // a move was found, but for a board the reading no longer shows
};

// What the engine remembers between calls and shares with its search thread.
struct EngineState {
  SolverState solver;
  DecisionState decision;
};

// The solver's entry point: a reading goes in, a decision comes out. Starts the background
// search when the board has changed and stops one whose board is no longer on the screen. What
// it remembers between calls, and what it shares with its search thread, is its own.
class Engine {
 public:
  Engine(Clock& clock, PseudoRandom& callerRandom, SearchSettings settings = {},
         SearchThreadStarter startThread = joiningThreadStarter());
  // The same with its state kept by the caller, so that a test can set it up and look at it;
  // `state` must outlive the engine.
  Engine(EngineState& state, Clock& clock, PseudoRandom& callerRandom, SearchSettings settings = {},
         SearchThreadStarter startThread = joiningThreadStarter());
  // Tells a running search to stop and waits until it has finished, so the search thread never
  // outlives what it reads.
  virtual ~Engine();

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The goal of the searches to come; a running search keeps the one it started with.
  void setGoal(const SearchGoal& goal) { goal_ = goal; }
  // The next idle call searches afresh even on an unchanged board: the options were changed, or
  // the game area was lost and found again.
  void noteOptionsChanged() { decision_.optionsChangedNotice = true; }
  void noteGameAreaLost() { decision_.gameAreaLostNotice = true; }

  // The answer for `reading`. When it says `searching`, it is provisional: wait until
  // searchRunning() is false, then ask answerFor. Throws std::invalid_argument for a marker text
  // too short to hold the button markers.
  Decision decide(const BoardReading& reading);
  // The move the last search found, if it still fits the board of `reading`: the one test of
  // whether a found move may be shown or played.
  FoundMove answerFor(const BoardReading& reading) const;
  bool searchRunning() const { return solver_.searchRunning.load(std::memory_order_acquire); }
  // The line the exact solver keeps between searches, for reports; read it only while no search
  // runs.
  const ExactPlan& exactPlan() const { return solver_.exactPlan; }

 private:
  // The cell of the reading's board, or the item it shows, at the published point.
  Decision publishedAnswer(const BoardReading& reading, ScreenPoint published,
                           bool searching) const;
  void startSearch();
  void searchThreadMain();

  std::unique_ptr<EngineState> ownState_;
  SolverState& solver_;
  DecisionState& decision_;
  SearchGoal goal_;
  Clock& clock_;
  PseudoRandom& callerRandom_;
  const SearchSettings settings_;
  // Last, so it goes first: the program's starter joins the search thread as it goes.
  const SearchThreadStarter startThread_;
};

}  // namespace vantro

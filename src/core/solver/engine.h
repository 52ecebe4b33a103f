#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/config/options.h"
#include "core/game/move_list.h"
#include "core/game/snapshot.h"
#include "core/platform/clock.h"
#include "core/solver/decision_state.h"
#include "core/solver/pseudo_random.h"
#include "core/solver/search.h"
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

// The solver's entry point: a snapshot goes in, a move list comes out. Starts the background
// search when the board has changed and stops one whose board is no longer on the screen.
class Engine {
 public:
  Engine(SolverState& solver, DecisionState& decision, const BoardRecords& records,
         const Options& options, Clock& clock, PseudoRandom& callerRandom,
         SearchSettings settings = {}, SearchThreadStarter startThread = joiningThreadStarter());
  // Tells a running search to stop and waits until it has finished, so the search thread never
  // outlives what it reads.
  virtual ~Engine();

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The move for `snapshot` (whose board, items and markers are those of the records). When
  // `searchRunning` is set after the call, the answer is provisional: poll `searchRunning` and
  // then act on `publishedMove`. Throws std::invalid_argument for a snapshot too short to hold
  // the button markers.
  MoveList decide(const BoardSnapshot& snapshot);

 private:
  void startSearch();
  void searchThreadMain();

  SolverState& solver_;
  DecisionState& decision_;
  const BoardRecords& records_;
  const Options& options_;
  Clock& clock_;
  PseudoRandom& callerRandom_;
  const SearchSettings settings_;
  // Last, so it goes first: the program's starter joins the search thread as it goes.
  const SearchThreadStarter startThread_;
};

}  // namespace vantro

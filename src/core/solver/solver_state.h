#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/common/geometry.h"
#include "core/game/balloon.h"
#include "core/solver/packed_board.h"
#include "core/solver/transposition_table.h"

namespace vantro {

// The line of the last exact search, kept so that the next searches can follow it: the board
// before each of its moves and the move played there.
struct ExactPlan {
  std::vector<PackedBoard> boards;
  std::vector<std::int32_t> cells;
  std::int32_t remaining = 0;  // balloons left at its end
  bool proven = false;         // no line leaves fewer

  void clear() { *this = ExactPlan{}; }
};

// The state the move decision and the search thread share. One instance lives for the whole
// run, owned by the application. No lock guards it: the decision writes `engineBoard` and
// `targetRemaining` only while no search runs, and the search thread writes `publishedMove`
// before it clears `searchRunning` (release), which the decision reads first (acquire).
struct SolverState {
  std::atomic<bool> searchRunning{false};
  std::atomic<bool> searchAbort{false};
  std::atomic<ScreenPoint> publishedMove{NO_POINT};
  Board engineBoard;
  std::int32_t targetRemaining = 0;  // balloons the user is content to leave: 0, 5 or 10
  bool exactSolve = false;           // the search is the exact solver, not random playouts
  std::atomic<std::int32_t> goalRemaining{0};
  std::atomic<bool> goalFromTarget{true};
  // Written and read by the search thread only; they carry over from one search to the next.
  std::vector<std::int32_t> bestPlan;       // cells of the best line of an earlier search
  std::vector<std::int32_t> bestPlanSoFar;  // cells of the best playout recorded by a search
  ExactPlan exactPlan;                      // the exact solver's line
  // Made by the first exact search and kept: what it learns stays true for later ones.
  std::unique_ptr<TranspositionTable> exactTable;
};

static_assert(std::atomic<ScreenPoint>::is_always_lock_free);

}  // namespace vantro

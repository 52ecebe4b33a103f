// First searches of a game, the exact solver beside the random-playout search, on the same
// random full boards: how long each takes (processor time, so other load on the machine does
// not count), how many the exact solver proves within the budget, and how many each clears.
// A search ends at a clear (the goal of "Try for" 0), at its proof, or at the 1000 ms budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "core/platform/clock.h"
#include "core/solver/board_text.h"
#include "core/solver/exact_search.h"
#include "core/solver/exact_solver.h"
#include "core/solver/packed_board.h"
#include "core/solver/search.h"
#include "random_boards.h"

namespace vantro {
namespace {

using bench::randomBoards;

double processorMs() {
  return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void reportTimes(benchmark::State& state, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const auto at = [&](double fraction) {
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(times.size()));
    return times[std::min(times.size() - 1, index)];
  };
  state.counters["boards"] = static_cast<double>(times.size());
  state.counters["median_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = times.back();
}

// One search per board as the decision starts the first one of a game with "Try for" 0. The
// solver state, and with it the exact solver's table, lives on from board to board as it does
// in the application. `search` returns the balloons its best line leaves.
template <typename Search>
void firstSearches(benchmark::State& state, Search search) {
  const std::vector<Board> boards = randomBoards(static_cast<std::size_t>(state.range(0)));
  SystemClock clock;
  for (auto _ : state) {
    SolverState solver;
    std::vector<double> times;
    int cleared = 0;
    int proven = 0;
    for (const Board& board : boards) {
      solver.engineBoard = board;
      solver.targetRemaining = 0;
      solver.goalRemaining = 0;
      solver.goalFromTarget = true;
      solver.bestPlan.clear();
      solver.exactPlan.clear();
      const double start = processorMs();
      const std::int32_t left = search(solver, clock);
      times.push_back(processorMs() - start);
      if (left == 0) ++cleared;
      if (solver.exactPlan.proven) ++proven;
    }
    reportTimes(state, times);
    state.counters["cleared"] = cleared;
    state.counters["proven"] = proven;
  }
}

void BM_ExactFirstSearch(benchmark::State& state) {
  firstSearches(state, [](SolverState& solver, Clock& clock) {
    benchmark::DoNotOptimize(runExactSearch(solver, clock, {}));
    return solver.exactPlan.remaining;
  });
}
BENCHMARK(BM_ExactFirstSearch)->Arg(100)->Arg(500)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PlayoutFirstSearch(benchmark::State& state) {
  firstSearches(state, [](SolverState& solver, Clock& clock) {
    benchmark::DoNotOptimize(runSearch(solver, clock, {}));
    return solver.goalRemaining.load();  // the best playout's count, or 0 once one cleared
  });
}
BENCHMARK(BM_PlayoutFirstSearch)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

// Full proofs of the reference boards kept in resources/samples: each board's least number of
// balloons left, searched to its end (no goal, no budget) with a fresh table, as vantro-solve
// proves an optimum. The figures to compare when the solver's bounds or order change.
void BM_ExactProofOfReferenceBoards(benchmark::State& state) {
  std::ifstream in(std::string(VANTRO_SOURCE_DIR) + "/resources/samples/random_boards.txt");
  std::vector<Board> boards;
  for (std::string line; std::getline(in, line);) {
    std::string error;
    if (line.empty() || line[0] == '#') continue;
    if (auto board = parseBoardText(line, error)) boards.push_back(*board);
  }
  if (boards.empty()) {
    state.SkipWithError("no reference boards");
    return;
  }
  SystemClock clock;
  const std::atomic<bool> abort{false};
  const std::atomic<std::int32_t> noGoal{-1};
  for (auto _ : state) {
    std::vector<double> times;
    double positions = 0;
    double maxPositions = 0;
    std::int64_t optimumSum = 0;
    for (const Board& board : boards) {
      TranspositionTable table(SearchSettings{}.exactTableBytes);
      const ExactStops stops{abort, noGoal, clock, clock.tickCount()};
      const double start = processorMs();
      const ExactResult result = solveExactly(packBoard(board), table, stops);
      times.push_back(processorMs() - start);
      positions += static_cast<double>(result.positions);
      maxPositions = std::max(maxPositions, static_cast<double>(result.positions));
      optimumSum += result.remaining;
    }
    const double totalMs = std::accumulate(times.begin(), times.end(), 0.0);
    reportTimes(state, times);
    state.counters["total_ms"] = totalMs;
    state.counters["positions"] = positions;
    state.counters["max_positions"] = maxPositions;
    state.counters["optimum_sum"] = static_cast<double>(optimumSum);
  }
}
BENCHMARK(BM_ExactProofOfReferenceBoards)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace vantro

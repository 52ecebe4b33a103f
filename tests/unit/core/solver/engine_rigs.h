#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/config/options.h"
#include "core/solver/engine.h"
#include "solver_test_support.h"

namespace vantro::test {

// A board with groups to pop.
inline Board boardWithGroups() {
  return boardOf({"1122334", "1522334", "5000000", "0000000", "0000000", "0000000", "0000000"});
}

// Twenty balloons, and no group: no search can find a move on it.
inline Board boardWithoutGroups() {
  return boardOf({"1234512", "2345123", "3451234", "0000000", "0000000", "0000000", "0000000"});
}

// The marker text with the markers at `marks` set.
inline BoardSnapshot snapshotWith(const std::vector<int>& marks) {
  BoardSnapshot snapshot = BLANK_SNAPSHOT;
  for (int pos : marks) snapshot[static_cast<std::size_t>(pos)] = MARK_SET;
  return snapshot;
}

// Polls the running flag as the controller does, for at most `limit`.
inline bool waitForSearchEnd(const SolverState& solver, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (solver.searchRunning.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The goal the application gives the engine for `options`.
inline SearchGoal goalFor(const Options& options) {
  return {targetRemainingFor(options.numbersolve), options.exactsolve};
}

// The reading of `records` with the marker text `snapshot`.
inline BoardReading readingOf(const BoardRecords& records, const BoardSnapshot& snapshot) {
  BoardReading reading;
  static_cast<BoardRecords&>(reading) = records;
  reading.snapshot = snapshot;
  return reading;
}

// Asks `engine` as the application does, with the options as they stand, and answers with the
// move codes of its decision.
inline MoveList decideWith(Engine& engine, const Options& options, const BoardRecords& records,
                           const BoardSnapshot& snapshot) {
  engine.setGoal(goalFor(options));
  return moveCodes(engine.decide(readingOf(records, snapshot)));
}

// Everything a decision works with, and a thread starter that holds the search until the test
// runs it, so every step is deterministic.
struct HeldEngineRig {
  EngineState state;
  SolverState& solver = state.solver;
  DecisionState& decision = state.decision;
  BoardRecords records;
  Options options;
  SteppingClock clock;
  PseudoRandom callerRandom;
  std::vector<std::function<void()>> heldSearches;
  int threadStarts = 0;
  bool threadsFail = false;
  Engine engine{state, clock, callerRandom, {}, [this](std::function<void()> body) {
                  ++threadStarts;
                  if (threadsFail) return false;
                  heldSearches.push_back(std::move(body));
                  return true;
                }};

  // `clockStep`: how far each look at the clock moves it, which sets how much a search does
  // before its budget is spent.
  HeldEngineRig(std::uint32_t clockStep, std::int32_t randomSeed)
      : clock(clockStep), callerRandom(randomSeed) {}
  ~HeldEngineRig() {
    solver.searchAbort = true;
    runHeldSearches();
  }
  HeldEngineRig(const HeldEngineRig&) = delete;
  HeldEngineRig& operator=(const HeldEngineRig&) = delete;

  MoveList decide(const BoardSnapshot& snapshot) {
    return decideWith(engine, options, records, snapshot);
  }

  void runHeldSearches() {
    auto held = std::move(heldSearches);
    heldSearches.clear();
    for (auto& body : held) body();
  }
};

// The search on its own detached thread, as the application runs it. Time stands still, so only
// the goal, a proof or an abort ends a search.
struct ThreadedEngineRig {
  EngineState state;
  SolverState& solver = state.solver;
  DecisionState& decision = state.decision;
  BoardRecords records;
  Options options;
  SteppingClock clock{0};
  PseudoRandom callerRandom{3};
  std::unique_ptr<Engine> engine;

  explicit ThreadedEngineRig(bool exactsolve = false, SearchSettings settings = {}) {
    options.exactsolve = exactsolve;
    engine = std::make_unique<Engine>(state, clock, callerRandom, settings);
  }
  MoveList decide(const BoardSnapshot& snapshot) {
    return decideWith(*engine, options, records, snapshot);
  }
};

}  // namespace vantro::test

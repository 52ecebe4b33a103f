// Playouts per second of the search's packed board against the plain record board, group
// counting on both, and whole searches. The record-board playout is the baseline: the board
// model exactly as first written (records copied one by one, recursive flood fills with a
// linear visited list), kept as the product's reference rules in board_rules.cpp.
#include <benchmark/benchmark.h>

#include <atomic>
#include <vector>

#include "core/game/board_rules.h"
#include "core/platform/clock.h"
#include "core/solver/board_text.h"
#include "core/solver/packed_board.h"
#include "core/solver/pseudo_random.h"
#include "core/solver/search.h"
#include "random_boards.h"

namespace vantro {
namespace {

constexpr std::size_t POOL_SIZE = 64;

// Full 7 x 7 boards in five colours, the same every run.
const std::vector<Board>& boardPool() {
  static const std::vector<Board> pool = bench::randomBoards(POOL_SIZE);
  return pool;
}

void BM_PlayoutRecordBoard(benchmark::State& state) {
  const auto& pool = boardPool();
  PseudoRandom random(1);
  std::size_t next = 0;
  for (auto _ : state) {
    Board board = pool[next++ % pool.size()];  // a fresh copy per playout
    std::int32_t groups = countGroups(board);
    while (groups > 0) {
      popGroup(board, nthGroupCell(board, random.next() % groups + 1));
      groups = countGroups(board);
    }
    benchmark::DoNotOptimize(countBalloons(board));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayoutRecordBoard);

void BM_PlayoutPackedBoard(benchmark::State& state) {
  std::vector<PackedBoard> pool;
  for (const Board& board : boardPool()) pool.push_back(packBoard(board));
  PseudoRandom random(1);
  const std::vector<std::int32_t> noPlan;
  const std::atomic<bool> abort{false};
  PlayoutMoves moves;
  std::size_t next = 0;
  for (auto _ : state) {
    PackedBoard board = pool[next++ % pool.size()];  // a fresh copy per playout
    playPlayout(board, random, noPlan, 0, false, abort, moves);
    benchmark::DoNotOptimize(board.countBalloons());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayoutPackedBoard);

void BM_CountGroupsRecordBoard(benchmark::State& state) {
  std::vector<Board> pool = boardPool();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(countGroups(pool[next++ % pool.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CountGroupsRecordBoard);

void BM_CountGroupsPackedBoard(benchmark::State& state) {
  std::vector<PackedBoard> pool;
  for (const Board& board : boardPool()) pool.push_back(packBoard(board));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(countPackedGroups(pool[next++ % pool.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CountGroupsPackedBoard);

void BM_FindGroupsPackedBoard(benchmark::State& state) {
  std::vector<PackedBoard> pool;
  for (const Board& board : boardPool()) pool.push_back(packBoard(board));
  PackedGroups groups;
  std::size_t next = 0;
  for (auto _ : state) {
    findGroups(pool[next++ % pool.size()], groups);
    benchmark::DoNotOptimize(groups);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindGroupsPackedBoard);

// The machine's clock, counting its reads: a search reads it once at the start and once after
// every playout.
class CountingClock final : public Clock {
 public:
  std::uint32_t tickCount() override {
    ++reads;
    return system_.tickCount();
  }
  std::int64_t calendarSeconds() override { return system_.calendarSeconds(); }
  void sleep(std::uint32_t milliseconds) override { system_.sleep(milliseconds); }

  std::int64_t reads = 0;

 private:
  SystemClock system_;
};

// A whole search as the decision starts it for a perfect clear, on boards that cannot be cleared
// (their one purple balloon has no partner), so it runs its whole budget: 1000 ms, or the
// argument.
void BM_WholeSearch(benchmark::State& state) {
  std::vector<Board> pool = boardPool();
  for (Board& board : pool) {
    for (balloon& cell : board) {
      if (cell.colour == COLOUR_PURPLE) cell.colour = COLOUR_BLUE;
    }
    board[24].colour = COLOUR_PURPLE;
  }
  CountingClock clock;
  std::size_t next = 0;
  std::int64_t searches = 0;
  for (auto _ : state) {
    SolverState solver;
    solver.engineBoard = pool[next++ % pool.size()];
    solver.targetRemaining = 0;
    solver.goalRemaining = 0;
    benchmark::DoNotOptimize(
        runSearch(solver, clock, {static_cast<std::uint32_t>(state.range(0))}));
    ++searches;
  }
  const std::int64_t playouts = clock.reads - searches;
  state.SetItemsProcessed(playouts);
  state.counters["playouts_per_search"] =
      benchmark::Counter(static_cast<double>(playouts) / static_cast<double>(searches));
}
BENCHMARK(BM_WholeSearch)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantro

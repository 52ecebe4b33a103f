#include "core/solver/exact_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "core/game/board_rules.h"
#include "solver_test_support.h"

namespace vantro {
namespace {

using test::boardOf;

constexpr std::size_t ONE_BUCKET = 64;

// The least number of balloons that can remain, by trying every line on the record board: the
// rules exactly as written, nothing remembered, nothing cut.
std::int32_t plainOptimum(const Board& board) {
  Board work = board;
  const std::int32_t groups = countGroups(work);
  std::int32_t best = countBalloons(work);
  for (std::int32_t k = 1; k <= groups; ++k) {
    Board child = board;
    popGroup(child, nthGroupCell(work, k));
    best = std::min(best, plainOptimum(child));
  }
  return best;
}

// Plays a line on the record board: the balloons it leaves, or -1 when a move pops nothing or
// the line stops while a group is left.
std::int32_t balloonsLeftBy(Board board, const std::vector<std::int32_t>& line) {
  for (const std::int32_t cell : line) {
    if (groupSize(board, cell, false) < 2) return -1;
    popGroup(board, cell);
  }
  return countGroups(board) == 0 ? countBalloons(board) : -1;
}

// What a search is run with: no abort, no goal, no budget unless a test sets them.
struct Limits {
  std::atomic<bool> abort{false};
  std::atomic<std::int32_t> goal{-1};
  test::SteppingClock clock{0};
  std::uint32_t budgetMs = ExactStops::NO_BUDGET;

  ExactStops stops() { return {abort, goal, clock, clock.tickCount(), budgetMs}; }
};

ExactResult solve(const Board& board, TranspositionTable& table, Limits& limits,
                  const std::vector<std::int32_t>& seed = {}) {
  return solveExactly(packBoard(board), table, limits.stops(), seed);
}

// A full seven by seven board in five colours whose proof takes many thousand positions.
const Board& hardBoard() {
  static const Board board = [] {
    std::mt19937 generator(2026);
    for (;;) {
      Board candidate = test::randomBoard(generator);
      TranspositionTable table;
      Limits limits;
      const ExactResult result = solve(candidate, table, limits);
      if (result.positions > 20'000 && result.remaining > 0) return candidate;
    }
  }();
  return board;
}

// The balloons a line leaves once played out with the lowest group at every step after it.
std::int32_t balloonsLeftByPlayingOut(Board board, const std::vector<std::int32_t>& line) {
  for (const std::int32_t cell : line) popGroup(board, cell);
  while (countGroups(board) > 0) popGroup(board, nthGroupCell(board, 1));
  return countBalloons(board);
}

TEST(ExactSolverTest, KnownBoardsHaveTheirHandCheckedOptimum) {
  struct Case {
    const char* what;
    std::vector<const char*> rows;
    std::int32_t optimum;
  };
  const char* empty = "0000000";
  const std::vector<Case> cases = {
      {"empty board", {empty, empty, empty, empty, empty, empty, empty}, 0},
      {"one pair", {"1100000", empty, empty, empty, empty, empty, empty}, 0},
      {"lone balloon", {"1000000", empty, empty, empty, empty, empty, empty}, 1},
      {"no group at all", {"1210000", "2120000", empty, empty, empty, empty, empty}, 6},
      // Popping the middle pair closes its columns and joins the outer balloons.
      {"columns close", {"1221000", empty, empty, empty, empty, empty, empty}, 0},
      // Popping the blue pair first strands the left blue balloon: order matters.
      {"wrong first move loses", {"1221100", empty, empty, empty, empty, empty, empty}, 0},
      // The balloons below rise into the gap and join the top one.
      {"balloons rise", {"1000000", "2000000", "2000000", "1000000", empty, empty, empty}, 0},
      {"colour with one balloon", {"1130000", "2200000", empty, empty, empty, empty, empty}, 1},
      // The object keeps its column open, so the blue balloons never meet.
      {"object holds its column", {"1o22100", empty, empty, empty, empty, empty, empty}, 2},
      {"two lone colours", {"1123300", "4400000", "5000000", empty, empty, empty, empty}, 2},
  };
  TranspositionTable table(ONE_BUCKET * 16);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Board board = boardOf(c.rows);
    Limits limits;
    const ExactResult result = solve(board, table, limits);
    EXPECT_EQ(result.end, ExactEnd::Proven);
    EXPECT_TRUE(result.proven);
    EXPECT_EQ(result.remaining, c.optimum);
    EXPECT_EQ(balloonsLeftBy(board, result.line), c.optimum);
    EXPECT_EQ(plainOptimum(board), c.optimum);
  }
}

TEST(ExactSolverTest, AgreesWithAPlainSearchOfEveryLine) {
  struct Shape {
    const char* what;
    int rows;
    int columns;
    test::RandomBoardShape cells;
    std::size_t tableBytes;
  };
  const std::vector<Shape> shapes = {
      {"three colours, full", 4, 4, {3, 0.0, 0.0}, TranspositionTable::DEFAULT_BYTES},
      {"three colours, one bucket", 4, 4, {3, 0.0, 0.0}, ONE_BUCKET},
      {"four colours, gaps and objects", 4, 5, {4, 0.1, 0.1}, ONE_BUCKET * 8},
      {"two colours, wide", 3, 7, {2, 0.0, 0.05}, ONE_BUCKET * 4},
  };
  std::mt19937 generator(13);
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    TranspositionTable table(shape.tableBytes);  // shared: facts from earlier boards stay
    for (int n = 0; n < 40; ++n) {
      Board board = test::randomBoard(generator, shape.cells);
      for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        if (cell / BOARD_COLUMNS >= shape.rows || cell % BOARD_COLUMNS >= shape.columns) {
          board[static_cast<std::size_t>(cell)] = balloon{};
        }
      }
      Limits limits;
      const ExactResult result = solve(board, table, limits);
      const std::int32_t optimum = plainOptimum(board);
      ASSERT_EQ(result.remaining, optimum) << boardText(board);
      ASSERT_EQ(balloonsLeftBy(board, result.line), optimum) << boardText(board);
      ASSERT_TRUE(result.proven);
    }
  }
}

TEST(ExactSolverTest, ABudgetThatRunsOutStillGivesAPlayableLine) {
  const Board& board = hardBoard();
  TranspositionTable table;
  Limits limits;
  limits.clock.setStep(1);  // a millisecond per read: the first look at the clock ends it
  limits.budgetMs = 0;
  const ExactResult cut = solve(board, table, limits);
  EXPECT_EQ(cut.end, ExactEnd::Time);
  EXPECT_FALSE(cut.proven);
  EXPECT_LT(cut.positions, 5'000u);
  EXPECT_EQ(balloonsLeftBy(board, cut.line), cut.remaining);

  Limits unlimited;
  const ExactResult full = solve(board, table, unlimited);
  EXPECT_EQ(full.end, ExactEnd::Proven);
  EXPECT_LE(full.remaining, cut.remaining);
}

TEST(ExactSolverTest, ASeedLineIsTheOneToBeat) {
  const Board& board = hardBoard();
  TranspositionTable table;
  Limits unlimited;
  const ExactResult best = solve(board, table, unlimited);

  // With no time to search, the seed is the answer, played out to its end where it stops short.
  const std::vector<std::int32_t> seed(best.line.begin(), best.line.begin() + 1);
  TranspositionTable fresh;
  Limits noTime;
  noTime.clock.setStep(1);
  noTime.budgetMs = 0;
  const ExactResult seeded = solve(board, fresh, noTime, seed);
  EXPECT_EQ(seeded.end, ExactEnd::Time);
  EXPECT_EQ(seeded.positions, 0u);
  EXPECT_EQ(seeded.line.front(), seed.front());
  EXPECT_EQ(seeded.remaining, balloonsLeftByPlayingOut(board, seed));
  EXPECT_EQ(balloonsLeftBy(board, seeded.line), seeded.remaining);

  // Given time, a seeded search proves the same optimum.
  Limits again;
  EXPECT_EQ(solve(board, fresh, again, seed).remaining, best.remaining);

  // A seed that cannot be played is ignored.
  Limits more;
  const ExactResult unplayable = solve(board, fresh, more, {best.line.front(), 99});
  EXPECT_EQ(unplayable.remaining, best.remaining);
}

TEST(ExactSolverTest, StopsAtTheGoalAndOnAbort) {
  const Board& board = hardBoard();
  TranspositionTable table;
  Limits limits;
  const ExactResult best = solve(board, table, limits);

  TranspositionTable fresh;
  Limits generous;
  generous.goal = 40;  // any line will do
  const ExactResult atGoal = solve(board, fresh, generous);
  EXPECT_EQ(atGoal.end, ExactEnd::Goal);
  EXPECT_LE(atGoal.remaining, 40);
  EXPECT_GE(atGoal.remaining, best.remaining);
  EXPECT_EQ(balloonsLeftBy(board, atGoal.line), atGoal.remaining);

  Limits aborted;
  aborted.abort = true;
  const ExactResult none = solve(board, fresh, aborted);
  EXPECT_EQ(none.end, ExactEnd::Aborted);
  EXPECT_FALSE(none.proven);
  EXPECT_EQ(none.positions, 0u);
}

// Sets the abort flag on a given read of the clock, as the decision would from its thread.
class AbortingClock final : public Clock {
 public:
  AbortingClock(std::atomic<bool>& abort, int abortOnRead) : abort_(abort), at_(abortOnRead) {}
  std::uint32_t tickCount() override {
    if (++reads_ == at_) abort_ = true;
    return 0;
  }
  std::int64_t calendarSeconds() override { return 0; }
  void sleep(std::uint32_t) override {}

 private:
  std::atomic<bool>& abort_;
  int at_;
  int reads_ = 0;
};

TEST(ExactSolverTest, AnAbortDuringTheSearchEndsItAtOnce) {
  const Board& board = hardBoard();
  TranspositionTable table;
  std::atomic<bool> abort{false};
  const std::atomic<std::int32_t> goal{-1};
  AbortingClock clock(abort, 2);  // the second look at the clock, some way into the search
  const ExactStops stops{abort, goal, clock, 0, 1'000'000};
  const ExactResult result = solveExactly(packBoard(board), table, stops);
  EXPECT_EQ(result.end, ExactEnd::Aborted);
  EXPECT_FALSE(result.proven);
  EXPECT_LE(result.positions, 2'100u);
}

TEST(ExactSolverTest, TheTableNeverOutgrowsItsBound) {
  struct Case {
    std::size_t asked;
    std::size_t given;
  };
  const std::vector<Case> cases = {
      {std::size_t{1} << 40, TranspositionTable::MAX_BYTES},
      {TranspositionTable::MAX_BYTES, TranspositionTable::MAX_BYTES},
      {TranspositionTable::MAX_BYTES - 1, TranspositionTable::MAX_BYTES / 2},
      {1000, 512},
      {0, ONE_BUCKET},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TranspositionTable(c.asked).byteSize(), c.given) << c.asked;
  }
  EXPECT_LE(TranspositionTable().byteSize(), TranspositionTable::MAX_BYTES);

  // However many positions it meets, a table keeps its size and its answers stay exact.
  TranspositionTable table(std::size_t{16} << 10);
  TranspositionTable large;
  const Board& board = hardBoard();
  Limits first;
  const ExactResult once = solve(board, table, first);
  Limits second;
  EXPECT_EQ(solve(board, table, second).remaining, once.remaining);
  Limits third;
  EXPECT_EQ(solve(board, large, third).remaining, once.remaining);
  EXPECT_EQ(table.byteSize(), std::size_t{16} << 10);
  EXPECT_GT(once.positions, table.entryCount() * 10);
}

TEST(TranspositionTableTest, KeepsWhatCostMostAndNeverTradesAnExactValueForABound) {
  TranspositionTable table(ONE_BUCKET);  // one bucket of four: every key meets in it
  std::vector<PositionKey> keys;
  for (std::uint64_t k = 1; k <= 5; ++k) keys.push_back({k * 64, k * 0x9E3779B97F4A7C15ull});
  const PositionFacts exact{PositionFacts::Kind::Exact, 3, 10};
  const PositionFacts bound{PositionFacts::Kind::AtLeast, 5, 11};

  for (std::size_t k = 0; k < 4; ++k) {
    table.store(keys[k], exact, static_cast<std::uint32_t>(100 * (k + 1)));
  }
  table.store(keys[4], bound, 1000);  // replaces the cheapest: keys[0]
  EXPECT_EQ(table.probe(keys[0]).kind, PositionFacts::Kind::None);
  EXPECT_EQ(table.probe(keys[1]).value, 3);
  EXPECT_EQ(table.probe(keys[4]).moveCell, 11);

  table.store(keys[1], bound, 1);
  EXPECT_EQ(table.probe(keys[1]).kind, PositionFacts::Kind::Exact);
  table.store(keys[4], exact, 5000);
  EXPECT_EQ(table.probe(keys[4]).kind, PositionFacts::Kind::Exact);

  // Entries of an earlier search go first, however costly they were.
  table.startSearch();
  table.store(keys[3], exact, 1);  // keys[3] again: now of this search, and the cheapest
  table.store(keys[0], exact, 1);  // replaces the cheapest earlier one: keys[1]
  EXPECT_EQ(table.probe(keys[3]).kind, PositionFacts::Kind::Exact);
  EXPECT_EQ(table.probe(keys[0]).kind, PositionFacts::Kind::Exact);
  EXPECT_EQ(table.probe(keys[1]).kind, PositionFacts::Kind::None);
}

TEST(TranspositionTableTest, KeysTellBoardsApart) {
  const Board board =
      boardOf({"1234500", "5432100", "1o00000", "0000000", "0000000", "0000000", "0000000"});
  PackedBoard packed = packBoard(board);
  const PositionKey key = PositionKey::of(packed);
  EXPECT_EQ(PositionKey::of(packBoard(board)).check, key.check);
  for (std::size_t layer = 0; layer < packed.layer.size(); ++layer) {
    PackedBoard changed = packed;
    changed.layer[layer] ^= packedCellMask(20);
    EXPECT_NE(PositionKey::of(changed).check, key.check) << layer;
    EXPECT_NE(PositionKey::of(changed).place, key.place) << layer;
  }
}

}  // namespace
}  // namespace vantro

#include "core/solver/exact_solver.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vantro {
namespace {

constexpr std::int32_t NO_LINE = BOARD_CELLS + 1;
// The clock is a call away; looking at it once per this many positions costs nothing and still
// stops the search within a fraction of a millisecond of its budget.
constexpr std::uint64_t POSITIONS_PER_CLOCK_READ = 1024;

// What a search of one position yields: the least number of balloons that can remain from it
// (exact), or a number that at least remains (a bound), found when the position could no longer
// lead to a line better than the best one known.
struct Value {
  std::int32_t balloons;
  bool exact;
};

// One group as a move, with what is known of it before it is played.
struct Move {
  std::int32_t group;
  std::int32_t cell;        // the group's lowest cell: its name in a line
  std::int32_t lowerBound;  // balloons that at least remain after it
  // Lower is tried first, among the moves that leave no more balloons alone for good: the move
  // known best, then smaller groups. Other orders tried (larger groups first, rarer colours
  // first, fewest lone balloons after the move) measured no better.
  std::int32_t rank;
};

std::int32_t colourOfGroup(const PackedBoard& board, std::uint64_t group) {
  for (int c = 0; c < PACKED_COLOURS; ++c) {
    if ((board.layer[static_cast<std::size_t>(c)] & group) != 0) return c;
  }
  return 0;
}

// Colours down to one balloon: each such balloon can never be popped.
std::int32_t singleBalloons(const PackedBoard& board) {
  std::int32_t singles = 0;
  for (std::size_t c = 0; c < PACKED_COLOURS; ++c) {
    if (std::popcount(board.layer[c]) == 1) ++singles;
  }
  return singles;
}

class ExactSearch {
 public:
  ExactSearch(TranspositionTable& table, const ExactStops& stops) : table_(table), stops_(stops) {}

  ExactResult run(const PackedBoard& board, std::span<const std::int32_t> seed) {
    table_.startSearch();
    if (!seed.empty()) adoptSeed(board, seed);
    if (best_ <= stops_.goal.load(std::memory_order_relaxed)) stop(ExactEnd::Goal);
    if (!stopped_) search(board, PositionKey::of(board), 0);
    ExactResult result;
    result.end = stopped_ ? end_ : ExactEnd::Proven;
    result.remaining = best_;
    result.line = std::move(bestLine_);
    result.proven = result.end == ExactEnd::Proven ||
                    (result.remaining <= singleBalloons(board) && result.end != ExactEnd::Aborted);
    result.positions = positions_;
    return result;
  }

 private:
  // The seed line, played out, becomes the line to beat.
  void adoptSeed(PackedBoard board, std::span<const std::int32_t> seed) {
    std::vector<std::int32_t> line;
    PackedGroups groups;
    findGroups(board, groups);
    for (const std::int32_t cell : seed) {
      if (groups.count == 0) break;
      const std::int32_t group =
          cell >= 0 && cell < BOARD_CELLS ? groups.groupHolding(cell) : std::int32_t{-1};
      if (group < 0) return;
      line.push_back(groups.firstCell(group));
      board.removeCells(groups.cells[static_cast<std::size_t>(group)]);
      findGroups(board, groups);
    }
    while (groups.count > 0) {
      line.push_back(groups.firstCell(0));
      board.removeCells(groups.cells[0]);
      findGroups(board, groups);
    }
    best_ = board.countBalloons();
    bestLine_ = std::move(line);
  }

  Value search(const PackedBoard& board, const PositionKey& key, int ply) {
    if (shouldStop()) return {0, false};
    const std::uint64_t positionsBefore = positions_++;

    PackedGroups groups;
    findGroups(board, groups);
    if (groups.count == 0) {
      const std::int32_t left = board.countBalloons();
      reachEnd(left, ply);
      return {left, true};
    }

    // A lower bound on what remains: a colour with a single balloon left can never be popped
    // (a group needs two), and no move brings a balloon back, so every such single stays to the
    // end.
    std::array<std::int32_t, PACKED_COLOURS> counts{};
    std::int32_t singles = 0;
    for (std::size_t c = 0; c < PACKED_COLOURS; ++c) {
      counts[c] = std::popcount(board.layer[c]);
      if (counts[c] == 1) ++singles;
    }
    std::int32_t lower = singles;

    const PositionFacts known = table_.probe(key);
    if (known.kind == PositionFacts::Kind::Exact) {
      if (known.value >= best_) return {known.value, true};
      // Better than the best line: walk down to it, so the line itself is known.
      lower = std::max<std::int32_t>(lower, known.value);
    } else if (known.kind == PositionFacts::Kind::AtLeast) {
      lower = std::max<std::int32_t>(lower, known.value);
    }
    if (lower >= best_) return {lower, false};

    std::array<Move, MAX_GROUPS> moves;
    std::array<PackedBoard, MAX_GROUPS> children;
    std::array<PositionKey, MAX_GROUPS> childKeys;
    const auto moveCount = static_cast<std::size_t>(groups.count);
    for (std::int32_t g = 0; g < groups.count; ++g) {
      const std::uint64_t cells = groups.cells[static_cast<std::size_t>(g)];
      const int colour = colourOfGroup(board, cells);
      const std::int32_t size = std::popcount(cells);
      Move& move = moves[static_cast<std::size_t>(g)];
      move.group = g;
      move.cell = groups.firstCell(g);
      // Popping the group leaves its colour with one balloon: one more single that stays.
      move.lowerBound = singles + (counts[static_cast<std::size_t>(colour)] - size == 1 ? 1 : 0);
      move.rank = move.cell == known.moveCell ? -1 : size;
      if (move.lowerBound < best_) {
        PackedBoard& child = children[static_cast<std::size_t>(g)];
        child = board;
        child.removeCells(cells);
        childKeys[static_cast<std::size_t>(g)] = PositionKey::of(child);
        table_.prefetch(childKeys[static_cast<std::size_t>(g)]);
      }
    }
    std::sort(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(moveCount),
              [](const Move& a, const Move& b) {
                if ((a.rank < 0) != (b.rank < 0)) return a.rank < 0;  // the known best first
                return a.lowerBound != b.lowerBound ? a.lowerBound < b.lowerBound : a.rank < b.rank;
              });

    std::int32_t bestExact = NO_LINE;
    std::int32_t bestExactCell = -1;
    std::int32_t leastBound = NO_LINE;
    std::int32_t leastBoundCell = -1;
    bool allTried = true;
    for (std::size_t i = 0; i < moveCount; ++i) {
      const Move& move = moves[i];
      if (lower >= best_) {
        allTried = false;  // whatever is left cannot beat the best line
        break;
      }
      Value value{move.lowerBound, false};
      if (move.lowerBound < best_) {
        const auto g = static_cast<std::size_t>(move.group);
        path_[static_cast<std::size_t>(ply)] = static_cast<std::int8_t>(move.cell);
        value = search(children[g], childKeys[g], ply + 1);
        if (stopped_) return {0, false};
      }
      if (value.exact) {
        if (value.balloons < bestExact) {
          bestExact = value.balloons;
          bestExactCell = move.cell;
        }
        if (bestExact <= lower) break;  // nothing can do better
      } else if (value.balloons < leastBound) {
        leastBound = value.balloons;
        leastBoundCell = move.cell;
      }
    }

    Value result{lower, false};
    PositionFacts facts{PositionFacts::Kind::AtLeast, 0, -1};
    if (bestExact <= lower || (allTried && bestExact <= leastBound)) {
      result = {bestExact, true};
      facts = {PositionFacts::Kind::Exact, static_cast<std::int8_t>(bestExact),
               static_cast<std::int8_t>(bestExactCell)};
    } else {
      // Every move tried leaves at least the least of its values; the others at least `lower`.
      if (allTried) result.balloons = std::max(lower, std::min(bestExact, leastBound));
      facts = {PositionFacts::Kind::AtLeast, static_cast<std::int8_t>(result.balloons),
               static_cast<std::int8_t>(bestExact <= leastBound ? bestExactCell : leastBoundCell)};
    }
    const std::uint64_t work = positions_ - positionsBefore;
    table_.store(key, facts, static_cast<std::uint32_t>(std::min<std::uint64_t>(work, UINT32_MAX)));
    return result;
  }

  void reachEnd(std::int32_t balloons, int ply) {
    if (balloons >= best_) return;
    best_ = balloons;
    bestLine_.assign(path_.begin(), path_.begin() + ply);
    if (balloons <= stops_.goal.load(std::memory_order_relaxed)) stop(ExactEnd::Goal);
  }

  bool shouldStop() {
    if (stopped_) return true;
    if (stops_.abort.load(std::memory_order_relaxed)) {
      stop(ExactEnd::Aborted);
    } else if (positions_ % POSITIONS_PER_CLOCK_READ == 0 && best_ < NO_LINE &&
               stops_.budgetMs != ExactStops::NO_BUDGET &&
               stops_.clock.tickCount() - stops_.start > stops_.budgetMs) {
      // Only once a line exists: the first one is found after at most one position per move.
      stop(ExactEnd::Time);
    }
    return stopped_;
  }

  void stop(ExactEnd end) {
    stopped_ = true;
    end_ = end;
  }

  TranspositionTable& table_;
  const ExactStops& stops_;
  std::int32_t best_ = NO_LINE;
  std::vector<std::int32_t> bestLine_;
  std::array<std::int8_t, MAX_PLAYOUT_MOVES> path_{};
  std::uint64_t positions_ = 0;
  bool stopped_ = false;
  ExactEnd end_ = ExactEnd::Proven;
};

}  // namespace

ExactResult solveExactly(const PackedBoard& board, TranspositionTable& table,
                         const ExactStops& stops, std::span<const std::int32_t> seed) {
  return ExactSearch(table, stops).run(board, seed);
}

}  // namespace vantro

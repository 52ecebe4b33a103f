#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/solver/balloon.h"

namespace vantro {

// The board as the search plays it: one 64-bit mask per colour and one for objects. Cell
// (row, column) is bit row * 8 + column; bit 7 of every row is a guard that stays 0, so shifting
// a mask by one or eight bits moves every cell to its right, left, lower or upper neighbour
// without wrapping into the next row. A pop, a group scan and a board copy are a few dozen word
// operations, where the record board walks and copies 49 records.
//
// The packed board follows the record board's rules exactly (board_rules.h): the same groups in
// the same order, the same rise and column closing. Colours are 1 to 5 as the board reader gives
// them; a record with any other colour is packed as an empty cell.

inline constexpr int PACKED_ROW_BITS = 8;
inline constexpr int PACKED_COLOURS = 5;
inline constexpr int MAX_GROUPS = BOARD_CELLS / 2;  // a group holds at least two cells
inline constexpr int MAX_PLAYOUT_MOVES = BOARD_CELLS / 2;

inline constexpr std::uint64_t PACKED_COLUMN_0 = 0x0001010101010101ull;
inline constexpr std::uint64_t PACKED_TOP_ROW = 0x7Full;

constexpr int packedBit(int cell) {
  return cell + cell / BOARD_COLUMNS;
}
constexpr int cellOfPackedBit(int bit) {
  return bit - bit / PACKED_ROW_BITS;
}
constexpr std::uint64_t packedCellMask(int cell) {
  return std::uint64_t{1} << packedBit(cell);
}

// TRACE_PLANES is 0 for the search. With 6, the board also carries for every cell the index + 1
// of the record it came from (0 for a default record), in six bit planes that move with the
// cells, so the points of the read board can be given back after any number of pops.
template <int TRACE_PLANES>
class BasicPackedBoard {
 public:
  static constexpr int OBJECT_LAYER = PACKED_COLOURS;
  static constexpr int TRACE_LAYER = PACKED_COLOURS + 1;
  static constexpr int LAYERS = TRACE_LAYER + TRACE_PLANES;

  // Layers 0 to 4: colours 1 to 5; layer 5: objects; then the trace planes.
  std::array<std::uint64_t, LAYERS> layer{};

  std::uint64_t colourCells(int colour) const {
    return layer[static_cast<std::size_t>(colour - 1)];
  }
  std::uint64_t objectCells() const { return layer[OBJECT_LAYER]; }
  std::uint64_t balloonCells() const {
    std::uint64_t all = 0;
    for (int c = 0; c < PACKED_COLOURS; ++c) all |= layer[static_cast<std::size_t>(c)];
    return all;
  }
  std::int32_t countBalloons() const { return std::popcount(balloonCells()); }

  // Colour of a cell (0 when empty).
  std::int32_t colourAt(int cell) const {
    const std::uint64_t bit = packedCellMask(cell);
    for (int c = 0; c < PACKED_COLOURS; ++c) {
      if ((layer[static_cast<std::size_t>(c)] & bit) != 0) return c + 1;
    }
    return COLOUR_NONE;
  }
  bool objectAt(int cell) const { return (objectCells() & packedCellMask(cell)) != 0; }

  // Index + 1 of the record a cell came from, 0 for a default record (traced boards only).
  std::int32_t originAt(int cell) const requires(TRACE_PLANES > 0) {
    std::int32_t origin = 0;
    for (int plane = 0; plane < TRACE_PLANES; ++plane) {
      if ((layer[static_cast<std::size_t>(TRACE_LAYER + plane)] & packedCellMask(cell)) != 0) {
        origin |= 1 << plane;
      }
    }
    return origin;
  }

  // The collapse: removes the cells of `doomed`, lets the cells below rise, and closes emptied
  // columns from the right.
  void removeCells(std::uint64_t doomed) {
    // Bottom-most first, so the cells still to remove keep their places.
    while (doomed != 0) {
      const int bit = 63 - std::countl_zero(doomed);
      doomed ^= std::uint64_t{1} << bit;
      const std::uint64_t column = PACKED_COLUMN_0 << (bit & (PACKED_ROW_BITS - 1));
      const std::uint64_t fromHere = column & (~std::uint64_t{0} << bit);
      const std::uint64_t below = fromHere & ~(std::uint64_t{1} << bit);
      for (auto& cells : layer) cells = (cells & ~fromHere) | ((cells & below) >> PACKED_ROW_BITS);
    }
    closeColumns();
  }

 private:
  // A column whose top cell holds neither balloon nor object is closed when some top cell to
  // its right holds a balloon. The lowest such column goes first; once it has no balloon to its
  // right, no column further right has one either.
  void closeColumns() {
    for (;;) {
      const std::uint64_t topBalloons = balloonCells() & PACKED_TOP_ROW;
      const std::uint64_t topEmpty = ~(topBalloons | objectCells()) & PACKED_TOP_ROW;
      if (topEmpty == 0) return;
      const int column = std::countr_zero(topEmpty);
      if ((topBalloons >> (column + 1)) == 0) return;
      const std::uint64_t keep = PACKED_COLUMN_0 * ((std::uint64_t{1} << column) - 1);
      const std::uint64_t moved =
          PACKED_COLUMN_0 * (PACKED_TOP_ROW & ~((std::uint64_t{1} << column) - 1));
      // The guard column shifts into column 6, leaving it empty.
      for (auto& cells : layer) cells = (cells & keep) | ((cells >> 1) & moved);
    }
  }
};

using PackedBoard = BasicPackedBoard<0>;
using TracedPackedBoard = BasicPackedBoard<6>;

// The poppable groups of a packed board, in the order of their lowest cells.
struct PackedGroups {
  std::int32_t count = 0;
  std::uint64_t grouped = 0;  // every cell that belongs to a group
  std::array<std::uint64_t, MAX_GROUPS> cells{};
  std::array<std::int8_t, MAX_GROUPS> firstCell{};  // lowest cell index of each group

  // Index of the group holding `cell`, -1 when it holds none.
  std::int32_t groupHolding(int cell) const {
    const std::uint64_t bit = packedCellMask(cell);
    if ((grouped & bit) == 0) return -1;
    for (std::int32_t g = 0; g < count; ++g) {
      if ((cells[static_cast<std::size_t>(g)] & bit) != 0) return g;
    }
    return -1;
  }
};

namespace packed_detail {

inline std::uint64_t neighbours(std::uint64_t cells) {
  return (cells << 1) | (cells >> 1) | (cells << PACKED_ROW_BITS) | (cells >> PACKED_ROW_BITS);
}

// Cells that have a neighbour of their own colour: exactly the cells of groups of two or more.
template <int T>
std::uint64_t groupedCells(const BasicPackedBoard<T>& board,
                           std::array<std::uint64_t, PACKED_COLOURS>& byColour) {
  std::uint64_t all = 0;
  for (std::size_t c = 0; c < PACKED_COLOURS; ++c) {
    const std::uint64_t cells = board.layer[c];
    byColour[c] = cells & neighbours(cells);
    all |= byColour[c];
  }
  return all;
}

inline std::uint64_t floodFrom(std::uint64_t seed, std::uint64_t within) {
  std::uint64_t group = seed;
  for (;;) {
    const std::uint64_t grown = (group | neighbours(group)) & within;
    if (grown == group) return group;
    group = grown;
  }
}

inline std::uint64_t colourOf(std::uint64_t bit,
                              const std::array<std::uint64_t, PACKED_COLOURS>& byColour) {
  std::size_t c = 0;
  while ((byColour[c] & bit) == 0) ++c;
  return byColour[c];
}

}  // namespace packed_detail

template <int T>
void findGroups(const BasicPackedBoard<T>& board, PackedGroups& groups) {
  std::array<std::uint64_t, PACKED_COLOURS> byColour;
  std::uint64_t left = packed_detail::groupedCells(board, byColour);
  groups.grouped = left;
  std::int32_t count = 0;
  while (left != 0) {
    const std::uint64_t seed = left & (~left + 1);
    const std::uint64_t group =
        packed_detail::floodFrom(seed, packed_detail::colourOf(seed, byColour));
    groups.cells[static_cast<std::size_t>(count)] = group;
    groups.firstCell[static_cast<std::size_t>(count)] =
        static_cast<std::int8_t>(cellOfPackedBit(std::countr_zero(seed)));
    ++count;
    left &= ~group;
  }
  groups.count = count;
}

template <int T>
std::int32_t countPackedGroups(const BasicPackedBoard<T>& board) {
  std::array<std::uint64_t, PACKED_COLOURS> byColour;
  std::uint64_t left = packed_detail::groupedCells(board, byColour);
  std::int32_t count = 0;
  while (left != 0) {
    const std::uint64_t seed = left & (~left + 1);
    left &= ~packed_detail::floodFrom(seed, packed_detail::colourOf(seed, byColour));
    ++count;
  }
  return count;
}

// Packs a record board (a board of any size but BOARD_CELLS packs as empty).
PackedBoard packBoard(const Board& board);
TracedPackedBoard packTracedBoard(const Board& board);

// The records of a traced board: colours and objects from the packed cells, points from the
// records of `read` the cells came from, default records where nothing came from.
Board unpackTracedBoard(const TracedPackedBoard& packed, const Board& read);

}  // namespace vantro

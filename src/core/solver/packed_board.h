#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/game/balloon.h"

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
    // A row at a time, bottom row first, so the cells still to remove keep their places; the
    // cells of one row lie in different columns and rise independently.
    while (doomed != 0) {
      const int row = (63 - std::countl_zero(doomed)) / PACKED_ROW_BITS;
      const std::uint64_t inRow = doomed & (PACKED_TOP_ROW << (row * PACKED_ROW_BITS));
      doomed ^= inRow;
      // Copies of the row's cells in every row below (spilling harmlessly past the board).
      const std::uint64_t fromHere = inRow * PACKED_COLUMN_0;
      const std::uint64_t below = fromHere ^ inRow;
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
  std::uint64_t grouped = 0;                    // every cell that belongs to a group
  std::array<std::uint64_t, MAX_GROUPS> cells;  // the first `count` are set

  // The lowest cell index of group g: the group's name.
  std::int32_t firstCell(std::int32_t g) const {
    return cellOfPackedBit(std::countr_zero(cells[static_cast<std::size_t>(g)]));
  }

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

// Which neighbours share a colour: bit i of `right` says cells i and i + 1 do, bit i of `down`
// that cells i and i + 8 do. With these a group grows without looking at colours again.
struct SameColourLinks {
  std::uint64_t right = 0;
  std::uint64_t down = 0;

  template <int T>
  explicit SameColourLinks(const BasicPackedBoard<T>& board) {
    for (std::size_t c = 0; c < PACKED_COLOURS; ++c) {
      const std::uint64_t cells = board.layer[c];
      right |= cells & (cells >> 1);
      down |= cells & (cells >> PACKED_ROW_BITS);
    }
  }

  std::uint64_t linkedCells() const {
    return right | (right << 1) | down | (down << PACKED_ROW_BITS);
  }

  std::uint64_t grow(std::uint64_t group) const {
    return group | ((group & right) << 1) | ((group >> 1) & right) |
           ((group & down) << PACKED_ROW_BITS) | ((group >> PACKED_ROW_BITS) & down);
  }

  // Two steps before the first test: most groups lie within two steps of their lowest cell,
  // so the test usually ends the growth at once.
  std::uint64_t groupOf(std::uint64_t seed) const {
    std::uint64_t group = grow(grow(seed));
    for (;;) {
      const std::uint64_t grown = grow(group);
      if (grown == group) return group;
      group = grow(grown);
    }
  }
};

}  // namespace packed_detail

template <int T>
void findGroups(const BasicPackedBoard<T>& board, PackedGroups& groups) {
  const packed_detail::SameColourLinks links(board);
  std::uint64_t left = links.linkedCells();
  groups.grouped = left;
  std::int32_t count = 0;
  while (left != 0) {
    const std::uint64_t group = links.groupOf(left & (~left + 1));
    groups.cells[static_cast<std::size_t>(count++)] = group;
    left &= ~group;
  }
  groups.count = count;
}

template <int T>
std::int32_t countPackedGroups(const BasicPackedBoard<T>& board) {
  const packed_detail::SameColourLinks links(board);
  std::uint64_t left = links.linkedCells();
  std::int32_t count = 0;
  while (left != 0) {
    left &= ~links.groupOf(left & (~left + 1));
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

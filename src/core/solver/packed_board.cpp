/*
 * Converts record boards to packed boards and back. pack sets a cell's bit in its colour layer and
 * in the object layer. For traced boards it also writes the cell's index + 1 in binary over six
 * planes. unpackTracedBoard reads those planes after pops to give each cell the point of the
 * record it came from.
 */
#include "core/solver/packed_board.h"

namespace vantro {
namespace {

template <int T>
BasicPackedBoard<T> pack(const Board& board) {
  BasicPackedBoard<T> packed;
  if (board.size() != static_cast<std::size_t>(BOARD_CELLS)) return packed;
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    const balloon& record = board[static_cast<std::size_t>(cell)];
    const std::uint64_t bit = packedCellMask(cell);
    if (record.colour >= COLOUR_BLUE && record.colour <= COLOUR_PURPLE) {
      packed.layer[static_cast<std::size_t>(record.colour - 1)] |= bit;
    }
    if (record.isObject) packed.layer[BasicPackedBoard<T>::OBJECT_LAYER] |= bit;
    for (int plane = 0; plane < T; ++plane) {
      // Cell 5 stores 6, binary 110, which sets planes 1 and 2.
      if (((cell + 1) >> plane) & 1) {
        packed.layer[static_cast<std::size_t>(BasicPackedBoard<T>::TRACE_LAYER + plane)] |= bit;
      }
    }
  }
  return packed;
}

}  // namespace

PackedBoard packBoard(const Board& board) {
  return pack<0>(board);
}

TracedPackedBoard packTracedBoard(const Board& board) {
  return pack<6>(board);
}

Board unpackTracedBoard(const TracedPackedBoard& packed, const Board& read) {
  Board board(static_cast<std::size_t>(BOARD_CELLS));
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    balloon& record = board[static_cast<std::size_t>(cell)];
    record.colour = packed.colourAt(cell);
    record.isObject = packed.objectAt(cell);
    const std::int32_t origin = packed.originAt(cell);
    // An origin of 0, or one past the end of read, keeps the default point.
    if (origin > 0 && static_cast<std::size_t>(origin) <= read.size()) {
      record.point = read[static_cast<std::size_t>(origin - 1)].point;
    }
  }
  return board;
}

}  // namespace vantro

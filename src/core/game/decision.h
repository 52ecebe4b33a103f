#pragma once

#include <cstdint>

#include "core/common/geometry.h"
#include "core/game/board_reading.h"
#include "core/game/move_list.h"

namespace vantro {

// The solver's answer for one reading, in the reading's own terms: a named button, a cell of its
// board or one of its items; never a pixel. `searching` says that a search still runs after the
// call, so the answer is provisional: wait for the search to end, then ask for what it found.
struct Decision {
  enum class Kind { Nothing, PressButton, PopCell, UseItem };

  Kind kind = Kind::Nothing;
  std::int32_t target = -1;  // the button's snapshot position, the cell, or the item's index
  bool searching = false;

  static constexpr Decision nothing(bool searching = false) {
    return {Kind::Nothing, -1, searching};
  }
  static constexpr Decision pressButton(std::int32_t position, bool searching = false) {
    return {Kind::PressButton, position, searching};
  }
  static constexpr Decision popCell(std::int32_t cell, bool searching = false) {
    return {Kind::PopCell, cell, searching};
  }
  static constexpr Decision useItem(std::int32_t item, bool searching = false) {
    return {Kind::UseItem, item, searching};
  }

  friend bool operator==(const Decision&, const Decision&) = default;
};

// The move codes the decision stands for: [] for nothing, [position] for a button, and
// [ACT_AT_POINT] for a cell or an item.
MoveList moveCodes(const Decision& decision);

// Where in the game window a cell or an item of `reading` lies; NO_POINT for a button, for
// nothing, and for a target the reading does not hold.
ScreenPoint targetPoint(const Decision& decision, const BoardReading& reading);

}  // namespace vantro

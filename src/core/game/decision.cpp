/*
 * Turns a Decision into the move codes to send and the screen point they act on. A button press
 * sends its target code; a pop or an item use sends ACT_AT_POINT, with the point looked up in the
 * reading.
 */
#include "core/game/decision.h"

namespace vantro {

MoveList moveCodes(const Decision& decision) {
  switch (decision.kind) {
    case Decision::Kind::PressButton:
      return {decision.target};
    case Decision::Kind::PopCell:
    case Decision::Kind::UseItem:
      return {ACT_AT_POINT};
    case Decision::Kind::Nothing:
      break;
  }
  return {};
}

ScreenPoint targetPoint(const Decision& decision, const BoardReading& reading) {
  // A negative target, or an index past the board or item list, yields NO_POINT.
  if (decision.target < 0) return NO_POINT;
  const auto index = static_cast<std::size_t>(decision.target);
  if (decision.kind == Decision::Kind::PopCell && index < reading.screenBoard.size()) {
    return reading.screenBoard[index].point;
  }
  if (decision.kind == Decision::Kind::UseItem && index < reading.itemPoints.size()) {
    return reading.itemPoints[index];
  }
  return NO_POINT;
}

}  // namespace vantro

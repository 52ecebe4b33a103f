/*
 * Formats a snapshot's set positions and a move list's codes as comma-separated text, with a dash
 * in place of an empty result.
 */
#include "core/app/controller/event_text.h"

namespace vantro {
namespace {

std::string joinedOrDash(const std::string& joined) {
  return joined.empty() ? "-" : joined;
}

}  // namespace

std::string setPositionsText(const BoardSnapshot& snapshot) {
  std::string text;
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    // Positions are the snapshot's indices, so MARK_SET at 49 and 55 gives "49,55".
    if (snapshot[i] != MARK_SET) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(i);
  }
  return joinedOrDash(text);
}

std::string moveListText(const MoveList& moves) {
  std::string text;
  for (const std::int32_t code : moves) {
    if (!text.empty()) text += ',';
    text += std::to_string(code);
  }
  return joinedOrDash(text);
}

}  // namespace vantro

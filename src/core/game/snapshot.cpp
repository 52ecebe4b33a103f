/*
 * Reads one marker of a snapshot and checks the position against the text's real length rather
 * than SNAPSHOT_LENGTH, so a short snapshot throws too.
 */
#include "core/game/snapshot.h"

#include <stdexcept>

namespace vantro {

bool isMarkerSet(const BoardSnapshot& snapshot, int pos) {
  if (pos < 0 || static_cast<std::size_t>(pos) >= snapshot.size()) {
    throw std::invalid_argument("snapshot position " + std::to_string(pos) + " is out of range");
  }
  return snapshot[static_cast<std::size_t>(pos)] == MARK_SET;
}

}  // namespace vantro

#pragma once

#include "core/game/snapshot.h"

namespace vantro {

// What one read of the game screen says about the game: the marker text, and the board and the
// item tiles it holds. While a button screen is shown the board is the last one seen; the marker
// text tells not to act on it.
struct BoardReading : BoardRecords {
  BoardSnapshot snapshot = BLANK_SNAPSHOT;
};

}  // namespace vantro

#pragma once

#include <string>

#include "core/game/move_list.h"
#include "core/game/snapshot.h"

namespace vantro {

// The positions set in a snapshot, comma-separated ("49,55"); "-" when none is.
std::string setPositionsText(const BoardSnapshot& snapshot);

// The codes of a move list, comma-separated; "-" when it is empty.
std::string moveListText(const MoveList& moves);

}  // namespace vantro

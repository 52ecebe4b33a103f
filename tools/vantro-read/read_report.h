#pragma once

#include <string>
#include <vector>

#include "core/screen/game_screen.h"

namespace vantro {

// Reads the game as repeated calls of the controller would: one read per search phase until
// the game is located (at most a full round of phases). True when it was located.
bool readUntilLocated(GameScreen& screen, Reading& reading);

// The lines vantro-read prints for a located read: anchor, layout, snapshot, and for a board
// read pitch, board and items.
std::string describeRead(const GameScreen& screen, const GameScreenRecords& records,
                         const Reading& reading, bool boardRead);

// One line per template match of a read, in window coordinates, with where the template came
// from ("taught" or "built-in"), and one line telling whether taught digit patterns are in use.
std::string explainMatches(const std::vector<TemplateMatch>& matches, ScreenPoint anchor,
                           bool taughtDigits);

}  // namespace vantro

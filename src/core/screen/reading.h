#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/common/geometry.h"
#include "core/game/board_reading.h"
#include "core/screen/snapshot_records.h"

namespace vantro {

// One read of the game screen as a value: the marker text, the board and items, where the
// buttons were, and the pictures the read took. Later reads never change it.
struct Reading : BoardReading {
  bool located = false;     // the game was found; otherwise the marker text is BLANK_SNAPSHOT
  bool obstructed = false;  // another window lay over the game: the rest is from an earlier read
  // The page drew something over the game (an advertisement, a banner, a dialog): the game area
  // is not ready and nothing of this read is acted on.
  bool overlaid = false;
  // The read shows a still game: every cell a known balloon, crate or empty, and nothing changed
  // for a settling interval of reads. Only a settled read is decided on and pressed.
  bool settled = false;
  std::vector<int> unknownCells;  // cells of the board read that showed no one known colour
  std::array<Rect, SNAPSHOT_LENGTH> positionRects{};  // the buttons' rectangles at this read
  std::shared_ptr<const ReadPictures> pictures = std::make_shared<const ReadPictures>();
};

}  // namespace vantro

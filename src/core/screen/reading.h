#pragma once

#include <array>
#include <memory>

#include "core/common/geometry.h"
#include "core/game/board_reading.h"
#include "core/screen/snapshot_records.h"

namespace vantro {

// One read of the game screen as a value: the marker text, the board and items, where the
// buttons were, and the pictures the read took. Later reads never change it.
struct Reading : BoardReading {
  bool located = false;     // the game was found; otherwise the marker text is BLANK_SNAPSHOT
  bool obstructed = false;  // another window lay over the game: the rest is from an earlier read
  std::array<Rect, SNAPSHOT_LENGTH> positionRects{};  // the buttons' rectangles at this read
  std::shared_ptr<const ReadPictures> pictures = std::make_shared<const ReadPictures>();
};

}  // namespace vantro

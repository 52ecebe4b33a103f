#pragma once

#include <array>
#include <optional>

#include "core/common/geometry.h"
#include "core/game/snapshot.h"
#include "core/image/bitmap.h"

namespace vantro {

// What one read of the game screen saw, besides the marker text: the board records and the
// pictures the board display shows. One instance lives for the whole run, owned by the
// application; the game-screen reader is its only writer.
struct SnapshotRecords : BoardRecords {
  Bitmap boardPicture;      // the board area as it was at the last board read
  Rect boardPictureRect{};  // where boardPicture was taken (game-window coordinates)
  std::array<std::optional<Bitmap>, SNAPSHOT_LENGTH> markerPictures{};  // first picture per button
};

}  // namespace vantro

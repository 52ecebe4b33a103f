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
  // The whole 7 x 7 grid as it was read (its origin and pitch), for the board display; the
  // fixed rectangle above cuts the large-balloon board off. Empty until a board was read.
  Bitmap gridPicture;
  Rect gridPictureRect{};
  std::array<std::optional<Bitmap>, SNAPSHOT_LENGTH> markerPictures{};  // first picture per button
};

}  // namespace vantro

#pragma once

#include <array>
#include <optional>

#include "core/common/geometry.h"
#include "core/game/snapshot.h"
#include "core/image/bitmap.h"

namespace vantro {

// The pictures a read takes for the board display.
struct ReadPictures {
  Bitmap boardPicture;      // the board area as it was at the last board read
  Rect boardPictureRect{};  // where boardPicture was taken (game-window coordinates)
  // The whole 7 x 7 grid as it was read (its origin and pitch), for the board display; the
  // fixed rectangle above cuts the large-balloon board off. Empty until a board was read.
  Bitmap gridPicture;
  Rect gridPictureRect{};
  std::array<std::optional<Bitmap>, SNAPSHOT_LENGTH> markerPictures{};  // first picture per button
};

// What the reads have seen so far, besides the marker text: the last board read, its items and
// the pictures. The game-screen reader keeps them for itself; a read hands out a copy.
struct SnapshotRecords : BoardRecords, ReadPictures {};

}  // namespace vantro

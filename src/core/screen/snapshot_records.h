#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

// How the last board read looked beyond its cells: what tells a still, whole board from one in
// motion or partly hidden.
struct BoardLook {
  // Cells whose sampling box showed more than one balloon colour (a balloon between two cells,
  // colours blended): read as empty, but not known to be.
  std::vector<int> unknownCells;
  // A digest of the grid's pixels: two reads with equal digests saw the same board picture.
  std::uint64_t pixels = 0;
  // The top row's balloons were not the leftmost columns side by side: something lies over
  // part of the board.
  bool columnsMissing = false;
};

// FNV-1a over a picture's bytes, 64 bits: enough to tell two pictures of the game apart.
inline constexpr std::uint64_t PICTURE_DIGEST_START = 14695981039346656037ULL;
inline void addToDigest(std::uint64_t& digest, const Bitmap& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint8_t* row = picture.row(y);
    for (int i = 0; i < picture.stride(); ++i) digest = (digest ^ row[i]) * 1099511628211ULL;
  }
}

// What the reads have seen so far, besides the marker text: the last board read, its items and
// the pictures. The game-screen reader keeps them for itself; a read hands out a copy.
struct SnapshotRecords : BoardRecords, ReadPictures {
  BoardLook look;
};

}  // namespace vantro

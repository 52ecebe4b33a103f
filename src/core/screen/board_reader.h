#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/screen/game_screen_records.h"
#include "core/screen/screen_capture.h"
#include "core/screen/snapshot_records.h"

namespace vantro {

// Reads the 7 x 7 board, the item tiles and the pictures of the board and of the buttons from
// the window picture of the current read.
class BoardReader {
 public:
  BoardReader(ScreenCapture& capture, const LocatedGame& game, SnapshotRecords& records);

  // Refills screenBoard with 49 cells and the board's look.
  void readBoard();
  // Refills itemPoints.
  void findItemPoints();
  // Takes the board picture of `rect`, and the picture of the grid the last readBoard found.
  void captureBoardPicture(const Rect& rect);
  // Fills the empty marker-picture slots of the positions set in `text`; true when it took one.
  bool cacheMarkerPictures(const BoardSnapshot& text);

  // The pitch the last readBoard used (45, or 35 for small balloons).
  int lastPitch() const { return lastPitch_; }

 private:
  // The top-row fragments found in the strip, in the order found (strip coordinates).
  struct Fragments {
    std::vector<ScreenPoint> points;
    bool smallBalloons = false;
  };
  enum class Sizes { Both, Large, Small };
  Fragments collectFragments(Bitmap strip, Sizes sizes);
  // A template of fine detail (the crate's window): on a picture brought back from another scale
  // it is matched with a wider near limit, as smoothing blurs it most.
  bool findFineDetail(const Bitmap& bitmap, int id, ScreenPoint& point);
  // How many grid columns `pitch` apart, from the leftmost fragment, hold a fragment.
  static int columnsOnPitch(const Fragments& fragments, int pitch);
  // The colour tests of one cell, applied to its sampling box; false when the box showed more
  // than one balloon colour.
  bool sampleCell(balloon& cell, ScreenPoint centre);
  // Whether the fragments found in the top row (game-window x of each) are the leftmost columns
  // side by side, as the game always shows them.
  bool columnsInPlace(std::vector<int> fragmentXs, int pitch);

  ScreenCapture& capture_;
  const LocatedGame& game_;
  SnapshotRecords& records_;
  int lastPitch_ = 0;
  Rect gridRect_{};
  // The leftmost first column seen so far, from the anchor, per pitch (large, small): a board
  // whose first balloon lies a column or more right of it has its left columns hidden.
  std::array<std::optional<int>, 2> firstColumnX_{};
};

// The rectangle (game-window pixels, inclusive) the 7 x 7 cells cover when the top-left cell is
// centred on `firstCentre` and cells lie `pitch` apart.
Rect gridRectAround(ScreenPoint firstCentre, int pitch);

}  // namespace vantro

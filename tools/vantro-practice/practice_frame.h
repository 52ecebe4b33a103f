#pragma once

#include <cstdint>
#include <vector>

#include "core/image/bitmap.h"
#include "practice_artwork.h"
#include "practice_game.h"

namespace vantro::practice {

// The numbers a frame shows. A moving picture shows others than the game's own for a while: the
// score before a finished game was scored, the result card counting up.
struct FrameNumbers {
  std::int64_t score = 0, tokens = 0, games = 0, best = 0;
  std::int64_t cardScore = 0, cardTokens = 0;
};
FrameNumbers stillNumbers(const PracticeGame& game);

// A board piece drawn at a canvas point (the centre of the cell it stands on when still).
struct PlacedPiece {
  balloon cell;
  int x = 0, y = 0;
};

// The play screen with these numbers, its board drawn from `pieces` (the game's board when
// null), whichever screen the game is on.
Bitmap drawPlayFrame(const PracticeGame& game, const PracticeArtwork& art,
                     const FrameNumbers& numbers, const std::vector<PlacedPiece>* pieces = nullptr);
// The result screen with these numbers.
Bitmap drawResultFrame(const PracticeGame& game, const PracticeArtwork& art,
                       const FrameNumbers& numbers);

// The canvas the page would show for this state of the game, CANVAS_WIDTH x CANVAS_HEIGHT,
// made only of pixels cut from the page's screenshots.
Bitmap drawFrame(const PracticeGame& game, const PracticeArtwork& art);

}  // namespace vantro::practice

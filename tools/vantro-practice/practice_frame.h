#pragma once

#include "core/image/bitmap.h"
#include "practice_artwork.h"
#include "practice_game.h"

namespace vantro::practice {

// The canvas the page would show for this state of the game, CANVAS_WIDTH x CANVAS_HEIGHT,
// made only of pixels cut from the page's screenshots.
Bitmap drawFrame(const PracticeGame& game, const PracticeArtwork& art);

}  // namespace vantro::practice

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "practice_geometry.h"
#include "practice_options.h"

namespace vantro::practice {

// A piece of artwork laid over the screen: the pixels that differ from the empty screen under
// it, placed relative to a point (a cell's centre).
struct Sprite {
  Bitmap pixels;
  std::vector<bool> opaque;  // row-major, one per pixel
  int offsetX = 0;           // the top-left corner relative to the point
  int offsetY = 0;
};

// The digits of one number field: 0-9, each a glyph box with its background, and the gap the
// page leaves between them.
struct GlyphSet {
  std::array<Bitmap, 10> digits;
  int gap = 2;
};

enum GlyphSetId {
  GLYPHS_SCORE_DISPLAY,   // bold, 9 rows, on the score display
  GLYPHS_TOKEN_DISPLAY,   // thin, 12 rows, on the token display
  GLYPHS_SIDE_GAMES,      // the games count beside the board
  GLYPHS_SIDE_BEST,       // the best score beside the board
  GLYPHS_CARD_NUMBERS,    // white thin digits of the result card
  GLYPHS_CARD_LETTERING,  // the result card's small lettering
  GLYPH_SET_COUNT,
};

// The page's screenshots (the plates tools/practice/render-host-plates.sh renders), read by
// name without the ".png".
using PlateReader = std::function<std::vector<std::uint8_t>(const std::string& name)>;

// Every picture the host draws with, cut from the page's screenshots by the page's geometry.
struct PracticeArtwork {
  std::array<Bitmap, 2> playScreen;                   // by layout: no balloons, every number 0
  std::array<std::array<Bitmap, 2>, 2> resultScreen;  // by layout, then by cleared board
  std::array<std::array<Sprite, 6>, 2> balloons;      // by size, then colour 1-5
  std::array<Sprite, 2> crates;                       // by size
  Bitmap sandBag;
  std::array<GlyphSet, GLYPH_SET_COUNT> glyphs;
  Bitmap litPlayAgain;  // the Facebook PLAY AGAIN button under the pointer
};

// The names of the plates of the ordinary artwork, in the order the artwork needs them; the
// other artwork's plates are named alike with "alt-" before each.
const std::vector<std::string>& plateNames();
std::string plateName(Artwork artwork, const std::string& name);

// Cuts the artwork. Throws std::runtime_error naming the plate that is missing or unreadable.
PracticeArtwork cutArtwork(const PlateReader& read, Artwork artwork = Artwork::ORDINARY);

// The top-left corner and size of the Facebook PLAY AGAIN button.
inline constexpr int PLAY_AGAIN_LEFT = ANCHOR_X + 372;
inline constexpr int PLAY_AGAIN_TOP = ANCHOR_Y - 42;
inline constexpr int PLAY_AGAIN_WIDTH = 161;
inline constexpr int PLAY_AGAIN_HEIGHT = 27;

}  // namespace vantro::practice

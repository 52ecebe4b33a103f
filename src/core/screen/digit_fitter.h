#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/ocr/glyph_shapes.h"
#include "core/screen/game_scale.h"

namespace vantro {

// A line of digits fitted in a picture brought back from a scale: the best row of glyphs and the
// best row that reads otherwise, each with its sum of squared differences from the picture.
struct DigitFit {
  std::string best;
  double bestCost = 0;
  std::string runnerUp;  // empty when no other row could be laid
  double runnerUpCost = 0;
  int inkPixels = 0;     // text pixels of the best row's glyphs as drawn at 100 %
  double apartCost = 0;  // the part of every cost from rows well away from the digits
};

// Drawn smaller than 100 %, a one-pixel stroke or gap between digits is lost and the glyph cutter
// cannot tell digits apart. Here each glyph of the font is drawn as the capture saw it instead:
// shrunk onto the window's pixel grid by the browser's box filter at the scale's sub-pixel
// offset, then brought back to game pixels by the same resampler as the game picture. The rows
// of such glyphs, laid left to right in the inclusive rectangle (in game-picture coordinates),
// are compared with the picture by how far each pixel lies from the panel towards the text
// colour; the best total difference wins. Empty `best` when nothing could be fitted.
DigitFit fitDigits(const Bitmap& gamePicture, const Rect& rect, std::uint32_t textColour,
                   const std::vector<GlyphShape>& shapes, const GameScale& scale);

// The fit's reading when it is clearly the best one, or empty: a number that cannot be read surely
// is not read rather than misread.
std::string surelyRead(const DigitFit& fit);

}  // namespace vantro

#pragma once

#include <cstdint>
#include <string>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/ocr/pattern_table.h"
#include "core/screen/game_scale.h"

namespace vantro {

// Where and how a line of digits is drawn: the font, the inclusive rectangle in game-picture
// coordinates, the text and other colours and the tolerance of the place.
struct DigitLine {
  int font = 0;
  Rect rect;
  std::uint32_t textColour = 0;
  std::uint32_t otherColour = 0;
  int tolerance = 0;
};

// How the result screen's readers cut a line of digits into glyphs: a column of panel between
// two glyphs, each glyph tightened to its strokes.
inline constexpr int DIGIT_GLYPH_GAP = 1;
inline constexpr bool DIGIT_GLYPHS_TIGHTENED = true;

// A line of digits in a game picture brought back from `scale`, read with the digit patterns of
// `patterns` (built in and taught) as the result screen's readers read it: fitted glyph by glyph
// where digits run together at that scale, otherwise sharpened and cut into glyphs. Empty when
// the number cannot be read surely: never a guess.
std::string readBroughtBackDigits(const Bitmap& gamePicture, const DigitLine& line,
                                  const PatternTable& patterns, const GameScale& scale);

}  // namespace vantro

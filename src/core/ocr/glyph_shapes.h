#pragma once

#include <cstdint>
#include <vector>

#include "core/ocr/pattern_table.h"

namespace vantro {

// A digit pattern turned back into the glyph it was described from: width x height cells, 1 for
// text, 0 for background, row by row. Its box keeps the blank column either side that the glyph
// cutter cut it with.
struct GlyphShape {
  char character = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> ink;

  bool inkAt(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)] != 0; }
};

// The digit patterns of a font section as glyphs, in table order. A pattern whose rows are not
// all equally wide, or that stands for anything but a digit, is left out.
std::vector<GlyphShape> digitShapes(const FontSection& font);

}  // namespace vantro

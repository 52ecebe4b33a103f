#pragma once

#include <cstdint>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// Cuts a line of text into glyph boxes, left to right, in the two-colour bitmap's coordinates.
// A glyph is a stretch of columns holding a pixel of `textColour`; its box takes in the blank
// column on each side. A glyph without a blank column before it (one that starts in the first
// column) or after it (one that reaches the last column) is not cut. After each glyph the scan
// goes on `gap` - 1 columns beyond the blank column that ends it; a gap below 0 counts as 0, so
// the scan always moves forward.
//
// Rows: with `tighten`, from the topmost to the bottommost row that holds a text pixel within
// the glyph's columns, the bitmap's last row left out of that search (when those rows hold none,
// the whole height); otherwise the whole height.
std::vector<Rect> cutGlyphs(const Bitmap& twoColour, std::uint32_t textColour, int gap,
                            bool tighten);

}  // namespace vantro

#pragma once

#include <cstdint>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// Digits in a picture brought back from another scale lose their exact colours at the strokes'
// edges. Inside the inclusive rectangle, each pixel nearer the text colour than the panel behind
// the text (the rectangle's commonest colour that is not the text colour) becomes the text
// colour, and every other the panel's, so that the glyph reader sees crisp digits again.
void sharpenText(Bitmap& picture, const Rect& rect, std::uint32_t textColour);

}  // namespace vantro

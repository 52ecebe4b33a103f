#pragma once

#include <cstdint>
#include <optional>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// Digits in a picture brought back from another scale lose their exact colours at the strokes'
// edges. Inside the inclusive rectangle, each pixel nearer the text colour than the panel behind
// the text (the rectangle's commonest colour that is not the text colour) becomes the text
// colour, and every other the panel's, so that the glyph reader sees crisp digits again.
void sharpenText(Bitmap& picture, const Rect& rect, std::uint32_t textColour);

// The panel behind the text: the commonest colour of the inclusive rectangle that is not the
// text colour; none when the rectangle lies off the picture or holds only the text colour.
std::optional<std::uint32_t> panelBehindText(const Bitmap& picture, const Rect& rect,
                                             std::uint32_t textColour);
// How far a colour lies from the panel towards the text colour: 0 the panel, 1 the text.
double shareOfText(std::uint32_t colour, std::uint32_t text, std::uint32_t panel);

}  // namespace vantro

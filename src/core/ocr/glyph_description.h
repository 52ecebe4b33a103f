#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/image/bitmap.h"

namespace vantro {

// A glyph as run lengths: for each pixel row from the top, the lengths of the maximal runs of
// equal class (background or text) from left to right, then ROW_END; after the last row,
// DESCRIPTION_END. The class of a run is not recorded.
using GlyphDescription = std::vector<std::int32_t>;

// Describes a two-colour glyph: a pixel equal to `otherColour` is background, any other is text.
GlyphDescription describeGlyph(const Bitmap& twoColour, std::uint32_t otherColour);

// True when the values are rows of positive runs, each ended by ROW_END, followed by exactly one
// negative value at the very end (DESCRIPTION_END, or a character code for a pattern).
bool isWellFormedDescription(std::span<const std::int32_t> values);

// One line in the pattern table's notation: "4,1,1,0, 3,2,1,0, ..., -1," with the final value
// replaced by `characterCode` when one is given.
std::string formatGlyphDescription(std::span<const std::int32_t> description,
                                   std::optional<std::int32_t> characterCode = std::nullopt);

}  // namespace vantro

/*
 * Converts two-colour glyph bitmaps into the pattern table's run-length notation.
 * isWellFormedDescription checks that a value sequence has that shape, and formatGlyphDescription
 * prints one as a table line.
 */
#include "core/ocr/glyph_description.h"

#include "core/ocr/glyph_codes.h"

namespace vantro {

GlyphDescription describeGlyph(const Bitmap& twoColour, std::uint32_t otherColour) {
  GlyphDescription description;
  for (int y = 0; y < twoColour.height(); ++y) {
    // The first run takes the class of the row's first pixel. For example, background, text, text,
    // background gives 1,2,1,0.
    bool runIsText = twoColour.pixel(0, y) != otherColour;
    std::int32_t run = 0;
    for (int x = 0; x < twoColour.width(); ++x) {
      const bool isText = twoColour.pixel(x, y) != otherColour;
      if (isText != runIsText) {
        description.push_back(run);
        run = 0;
        runIsText = isText;
      }
      ++run;
    }
    description.push_back(run);
    description.push_back(ROW_END);
  }
  description.push_back(DESCRIPTION_END);
  return description;
}

bool isWellFormedDescription(std::span<const std::int32_t> values) {
  bool atRowStart = true;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::int32_t v = values[i];
    // A negative value must follow a ROW_END and be the last value.
    if (v < 0) return atRowStart && i + 1 == values.size();
    if (v == ROW_END) {
      // A ROW_END at the start or right after another one would be a row without runs.
      if (atRowStart) return false;
      atRowStart = true;
    } else {
      atRowStart = false;
    }
  }
  // Reached when no negative terminator appears, empty input included.
  return false;
}

std::string formatGlyphDescription(std::span<const std::int32_t> description,
                                   std::optional<std::int32_t> characterCode) {
  std::string line;
  for (std::size_t i = 0; i < description.size(); ++i) {
    std::int32_t v = description[i];
    const bool last = i + 1 == description.size();
    if (last && characterCode) v = *characterCode;
    line += std::to_string(v);
    line += ',';
    // The values 4,1,0,-1 print as "4,1,0, -1,".
    if (v == ROW_END && !last) line += ' ';
  }
  return line;
}

}  // namespace vantro

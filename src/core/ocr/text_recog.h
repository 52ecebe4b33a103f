#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/ocr/glyph_description.h"
#include "core/ocr/pattern_table.h"

namespace vantro {

// A bitmap reduced to the text colour and the other colour, and whether any pixel was text.
struct TwoColourBitmap {
  Bitmap bitmap;
  bool anyText = false;
};

// One glyph of a line as the reader cut it.
struct ReadGlyph {
  Rect box;  // game-window coordinates, a blank column included on each side
  // Empty when the glyph's own capture held no pixel of the text colour.
  GlyphDescription description;
  char character = '.';
};

// Reads short lines of digits off the game window: reduces a rectangle to the text colour and
// everything else, cuts it into glyphs at blank columns, describes each glyph by the run lengths
// of its rows and looks the description up in the patterns of the selected font. Glyphs that
// match no pattern read as '.'.
//
// Colours are 0x00BBGGRR. A pixel is of a colour within a tolerance when each of its red, green
// and blue values differs from the colour's by at most the tolerance.
class TextRecog {
 public:
  explicit TextRecog(const PatternTable& patterns = glyphPatternTable()) : patterns_(&patterns) {}
  virtual ~TextRecog() = default;

  // The picture whose regions are read (the frozen game-window picture, so rectangles are in
  // game-window coordinates), and the font (FONT_2001 or FONT_2003) whose patterns they are
  // compared with. Set before each read; `picture` must outlive the reads.
  void setContext(const Bitmap& picture, std::int32_t fontId);

  // The text in an inclusive rectangle of the picture: one character per glyph found,
  // '0' to '9' or '.'. Empty before setContext. `gap` is the number of columns the scan moves on
  // after the blank column that ends a glyph, less one; `tighten` narrows each glyph's rows to
  // those holding text.
  std::string readText(const Rect& rect, std::uint32_t textColour, std::uint32_t otherColour,
                       int tolerance, int gap, bool tighten) const;
  // The same read, glyph by glyph, with each glyph's box and description.
  std::vector<ReadGlyph> readGlyphs(const Rect& rect, std::uint32_t textColour,
                                    std::uint32_t otherColour, int tolerance, int gap,
                                    bool tighten) const;

  // The character of one glyph bitmap: '.' if no pattern of the font matches or the bitmap
  // holds no pixel of the text colour.
  char recogniseGlyph(const Bitmap& glyph, std::uint32_t textColour, std::uint32_t otherColour,
                      int tolerance) const;

  // The bitmap with every pixel of the text colour set to exactly the text colour and every
  // other pixel to exactly the other colour.
  static TwoColourBitmap thresholdBitmap(const Bitmap& bitmap, std::uint32_t textColour,
                                         std::uint32_t otherColour, int tolerance);
  // The description of a glyph bitmap after thresholding; none if it holds no text pixel.
  static std::optional<GlyphDescription> describeGlyphBitmap(const Bitmap& glyph,
                                                             std::uint32_t textColour,
                                                             std::uint32_t otherColour,
                                                             int tolerance);

  std::int32_t fontId() const { return fontId_; }
  // The patterns glyphs are looked up in (built in, and any taught).
  const PatternTable& patterns() const { return *patterns_; }

 private:
  char recogniseDescription(const GlyphDescription& description) const;

  const PatternTable* patterns_;
  const Bitmap* picture_ = nullptr;
  std::int32_t fontId_ = 0;
};

}  // namespace vantro

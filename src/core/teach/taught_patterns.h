#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ocr/pattern_table.h"

namespace vantro {

// Digit patterns taught from the user's own game, per font, each a glyph description ending with
// its character's code (the pattern table's pattern format).
struct TaughtPatterns {
  std::map<std::int32_t, std::vector<std::vector<std::int32_t>>> byFont;

  bool empty() const;
  // The digits a font has patterns for, in order ("0125").
  std::string digitsOf(std::int32_t font) const;
  // Adds a pattern unless the font has it already; true when added.
  bool add(std::int32_t font, std::vector<std::int32_t> pattern);
  friend bool operator==(const TaughtPatterns&, const TaughtPatterns&) = default;
};

// The table the readers use: every section of `builtIn` with the taught patterns of its font in
// front of its own, so that a taught pattern wins over a carried one. Fonts the built-in table
// does not have are left out.
std::vector<std::int32_t> mergePatternTables(std::span<const std::int32_t> builtIn,
                                             const TaughtPatterns& taught);

// The taught patterns in the pattern table's text format: one section per font with the limits
// of the carried section, one pattern per line, "2000," after each section.
std::string formatTaughtPatterns(const TaughtPatterns& taught, const PatternTable& builtIn);

// Reads that text back. Only patterns of the carried fonts are kept, and only those whose size
// fits the font (rows and width as the readers cut glyphs of it) and whose character is a digit;
// each one left out is named in `refused`. Nothing when the text is not a well-formed table.
std::optional<TaughtPatterns> parseTaughtPatterns(const std::string& text,
                                                  const PatternTable& builtIn,
                                                  std::vector<std::string>& refused);

// Rows and glyph-box widths (a blank column on each side) a font's glyphs have.
struct GlyphSizeRange {
  int minRows, maxRows, minWidth, maxWidth;
};
std::optional<GlyphSizeRange> glyphSizeRange(std::int32_t font);

}  // namespace vantro

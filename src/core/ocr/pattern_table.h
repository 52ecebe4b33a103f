#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/ocr/glyph_codes.h"

namespace vantro {

// The stored patterns of the game's digit fonts: one sequence of 32-bit values made of font
// sections. A section is the font id, the largest number of value mismatches allowed, the
// largest number of row mismatches allowed, the section's patterns one after another, and
// SECTION_END. A pattern is a glyph description (see glyph_description.h) whose final -1 is
// replaced by its character's code (see glyph_codes.h).

// What is wrong with a table, and at which value; an empty `what` means nothing is.
struct PatternTableProblem {
  std::string_view what;
  std::size_t index = 0;
  constexpr bool none() const { return what.empty(); }
};

// Checks the whole layout of a table, so that the comparison loop never runs off a pattern,
// a row or the table. Usable at compile time.
constexpr PatternTableProblem findPatternTableProblem(std::span<const std::int32_t> values) {
  std::size_t i = 0;
  const std::size_t n = values.size();
  while (i < n) {
    const std::size_t sectionStart = i;
    const std::int32_t fontId = values[i];
    if (fontId <= 0 || fontId == SECTION_END) return {"font id must be positive and not 2000", i};
    for (std::size_t s = 0; s < sectionStart;) {  // walk earlier sections for a repeated id
      if (values[s] == fontId) return {"font id appears in two sections", i};
      s += 3;
      while (values[s] != SECTION_END) {
        while (values[s] >= 0) ++s;
        ++s;
      }
      ++s;
    }
    if (i + 3 > n) return {"section header cut short", i};
    if (values[i + 1] < 0) return {"value mismatch limit must not be negative", i + 1};
    if (values[i + 2] < 0) return {"row mismatch limit must not be negative", i + 2};
    i += 3;
    for (;;) {
      if (i >= n) return {"section has no end (2000)", i};
      if (values[i] == SECTION_END) break;
      // One pattern: rows of runs, each row ended by 0, then the character code.
      bool atRowStart = true;
      bool anyRow = false;
      for (;;) {
        if (i >= n) return {"pattern has no character code", i};
        const std::int32_t v = values[i];
        if (v < 0) {
          if (!atRowStart) return {"last row of a pattern has no end (0)", i};
          if (!anyRow) return {"pattern has no rows", i};
          if (!isCharacterCode(v)) return {"character code must be -9999 or -1 to -255", i};
          ++i;
          break;
        }
        if (v == ROW_END) {
          if (atRowStart) return {"row has no runs", i};
          atRowStart = true;
          anyRow = true;
        } else {
          if (v > LONGEST_RUN) return {"run length must be below 2000", i};
          atRowStart = false;
        }
        ++i;
      }
    }
    ++i;  // past SECTION_END
  }
  return {};
}

// One font's patterns and limits.
struct FontSection {
  std::int32_t fontId = 0;
  std::int32_t valueMismatchesAllowed = 0;
  std::int32_t rowMismatchesAllowed = 0;
  std::span<const std::int32_t> patterns;  // up to, not including, SECTION_END
};

// A well-formed table over values it does not own (constant data in practice).
class PatternTable {
 public:
  // Throws std::invalid_argument naming the problem when the values are not a well-formed table.
  explicit PatternTable(std::span<const std::int32_t> values);

  std::span<const std::int32_t> values() const { return values_; }
  std::optional<FontSection> section(std::int32_t fontId) const;

 private:
  std::span<const std::int32_t> values_;
};

// The patterns compiled into the program (resources/glyphs/patterns.inc).
const PatternTable& glyphPatternTable();

}  // namespace vantro

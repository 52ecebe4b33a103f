#include "core/ocr/glyph_matcher.h"

#include <cstdlib>

#include "core/ocr/glyph_codes.h"
#include "core/ocr/glyph_description.h"

namespace vantro {

namespace {

// Moves `at` onto the end of the current row (its ROW_END) of a well-formed description or
// pattern.
void skipToRowEnd(std::span<const std::int32_t> values, std::size_t& at) {
  while (values[at] > 0) ++at;
}

// Moves `at` onto the final (negative) value of the current pattern.
void skipToPatternEnd(std::span<const std::int32_t> values, std::size_t& at) {
  while (values[at] >= 0) ++at;
}

// True when the values are whole patterns one after another, so the walk below stays inside.
bool arePatternsWellFormed(std::span<const std::int32_t> patterns) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < patterns.size(); ++at) {
    if (patterns[at] >= 0) continue;
    if (at == start || !isWellFormedDescription(patterns.subspan(start, at + 1 - start))) {
      return false;
    }
    start = at + 1;
  }
  return start == patterns.size();
}

}  // namespace

char matchGlyph(std::span<const std::int32_t> description, const FontSection& section) {
  if (!isWellFormedDescription(description) || !arePatternsWellFormed(section.patterns)) {
    return '.';
  }
  const std::span<const std::int32_t> table = section.patterns;
  std::size_t i = 0;
  while (i < table.size()) {
    std::size_t d = 0;
    std::int32_t valueMismatches = 0;
    std::int32_t rowMismatches = 0;
    for (;;) {
      const bool descriptionEnded = description[d] < 0;
      const bool patternEnded = table[i] < 0;
      if (descriptionEnded && patternEnded) {
        if (valueMismatches <= section.valueMismatchesAllowed &&
            rowMismatches <= section.rowMismatchesAllowed) {
          return patternCharacter(table[i]);
        }
        break;
      }
      if (patternEnded) break;
      if (descriptionEnded) {
        skipToPatternEnd(table, i);
        break;
      }
      if (description[d] == ROW_END && table[i] != ROW_END) {
        ++rowMismatches;
        skipToRowEnd(table, i);
      } else if (table[i] == ROW_END && description[d] != ROW_END) {
        ++rowMismatches;
        skipToRowEnd(description, d);
      }
      if (std::abs(description[d] - table[i]) > 1) ++valueMismatches;
      ++d;
      ++i;
    }
    ++i;  // past the pattern's character code
  }
  return '.';
}

}  // namespace vantro

/*
 * Checks a table once when it is built, then finds a font's section by walking the sections in
 * order from the start.
 */
#include "core/ocr/pattern_table.h"

#include <stdexcept>
#include <string>

namespace vantro {

PatternTable::PatternTable(std::span<const std::int32_t> values) : values_(values) {
  const PatternTableProblem problem = findPatternTableProblem(values);
  if (!problem.none()) {
    throw std::invalid_argument("glyph pattern table, value " + std::to_string(problem.index) +
                                ": " + std::string(problem.what));
  }
}

std::optional<FontSection> PatternTable::section(std::int32_t fontId) const {
  std::size_t i = 0;
  while (i < values_.size()) {
    const std::size_t first = i + 3;
    std::size_t end = first;
    // Each pass skips one pattern: its non-negative rows and runs, then its negative character
    // code; the checked layout keeps this walk within the table.
    while (values_[end] != SECTION_END) {
      while (values_[end] >= 0) ++end;
      ++end;
    }
    if (values_[i] == fontId) {
      return FontSection{values_[i], values_[i + 1], values_[i + 2],
                         values_.subspan(first, end - first)};
    }
    i = end + 1;
  }
  return std::nullopt;
}

}  // namespace vantro

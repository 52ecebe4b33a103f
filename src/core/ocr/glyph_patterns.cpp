/*
 * Builds the glyph pattern table from the values in patterns.inc and checks it at compile time.
 * findPatternTableProblem runs in a constant expression, and a malformed table stops the build,
 * naming the index of its first bad value.
 */
#include <cstdint>

#include "core/ocr/pattern_table.h"

namespace vantro {
namespace {

constexpr std::int32_t GLYPH_PATTERN_VALUES[] = {
#include "../../../resources/glyphs/patterns.inc"
};

constexpr PatternTableProblem PROBLEM = findPatternTableProblem(GLYPH_PATTERN_VALUES);

// Names the offending value in the compiler's message when the table is malformed.
template <std::size_t ValueIndex>
struct GlyphPatternTableIsMalformedAtValue;
template <bool Malformed, std::size_t ValueIndex>
struct ReportMalformedTable {};
template <std::size_t ValueIndex>
struct ReportMalformedTable<true, ValueIndex> {
  GlyphPatternTableIsMalformedAtValue<ValueIndex> error;
};
// For a malformed table, this instantiates a member of the declared-only type, whose template
// argument is the bad index, so the compiler error shows it.
[[maybe_unused]] constexpr ReportMalformedTable<!PROBLEM.none(), PROBLEM.index> REPORT{};
static_assert(
    PROBLEM.none(),
    "resources/glyphs/patterns.inc is not a well-formed glyph pattern table; "
    "GlyphPatternTableIsMalformedAtValue<N> above names the first bad value (counted from 0); "
    "the layout is described at the top of that file");

}  // namespace

const PatternTable& glyphPatternTable() {
  // This function-local static is built on the first call and shared by every later one.
  static const PatternTable table{GLYPH_PATTERN_VALUES};
  return table;
}

}  // namespace vantro

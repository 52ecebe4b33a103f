#pragma once

#include <cstdint>
#include <span>

#include "core/ocr/pattern_table.h"

namespace vantro {

// The character of the first pattern of `section`, in table order, that the glyph description
// matches; '.' when none does or the description is not well formed.
//
// A description and a pattern are walked side by side. Two values (runs or row ends) that differ
// by more than 1 are one value mismatch. A row whose run count differs is one row mismatch; the
// longer row's surplus is skipped. A pattern matches when both end together and neither count
// exceeds the section's limit; a pattern with fewer or more rows than the glyph never matches.
char matchGlyph(std::span<const std::int32_t> description, const FontSection& section);

}  // namespace vantro

#pragma once

#include <cstdint>
#include <string_view>

namespace vantro {

// The number a recognised text shows: its digits in order, every other character (the '.' of an
// unrecognised glyph) skipped. The empty text gives 0; a number beyond the 32-bit range gives
// the largest 32-bit value.
std::int32_t parseNumber(std::string_view text);

}  // namespace vantro

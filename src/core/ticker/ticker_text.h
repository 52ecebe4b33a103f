#pragma once

#include <string>
#include <string_view>

namespace vantro {

// The characters of a news line. The file is 8-bit text of no stated encoding: a line that is
// valid UTF-8 is read as UTF-8, any other line byte by byte as Windows-1252 (the 8-bit text of
// Windows editors), so every byte shows as some character and scrolling moves by whole
// characters. Both front ends show what this gives.
std::u32string decodeTickerText(std::string_view bytes);

}  // namespace vantro

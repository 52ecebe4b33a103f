#pragma once

// Windows speaks UTF-16; Vantro keeps text, paths included, as UTF-8.
#ifdef _WIN32

#include <string>
#include <string_view>

namespace vantro {

// UTF-8 to UTF-16; invalid sequences become U+FFFD.
std::wstring wideFromUtf8(std::string_view text);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string utf8FromWide(std::wstring_view text);

}  // namespace vantro

#endif

#include "core/ticker/ticker_text.h"

#include <cstdint>
#include <optional>

namespace vantro {
namespace {

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      length = 1;
      value = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      value = lead & 0x1Fu;
      minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      value = lead & 0x0Fu;
      minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      value = lead & 0x07u;
      minimum = 0x10000;
    } else {
      return std::nullopt;
    }
    if (bytes.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0u) != 0x80u) return std::nullopt;
      value = (value << 6) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return std::nullopt;
    }
    out.push_back(value);
    i += length;
  }
  return out;
}

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F, where it has the curly quotes, the
// dashes, the euro sign and a few letters instead of control characters. Its five unassigned
// bytes keep their Latin-1 meaning, as Windows itself decodes them, so every byte shows.
char32_t fromWindows1252(std::uint8_t byte) {
  static constexpr char32_t HIGH_CONTROLS[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
  };
  if (byte >= 0x80 && byte <= 0x9F) return HIGH_CONTROLS[byte - 0x80];
  return byte;
}

}  // namespace

std::u32string decodeTickerText(std::string_view bytes) {
  if (std::optional<std::u32string> utf8 = decodeUtf8(bytes)) return std::move(*utf8);
  std::u32string windows1252;
  windows1252.reserve(bytes.size());
  for (const char byte : bytes)
    windows1252.push_back(fromWindows1252(static_cast<std::uint8_t>(byte)));
  return windows1252;
}

}  // namespace vantro

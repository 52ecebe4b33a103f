#pragma once

#include <cstdint>

namespace vantro {

// Values with a fixed meaning in glyph descriptions and in the pattern table.
inline constexpr std::int32_t ROW_END = 0;
inline constexpr std::int32_t DESCRIPTION_END = -1;
inline constexpr std::int32_t SECTION_END = 2000;
// The character code of '0'; -1 to -9 stand for '1' to '9', any other -c for the character c.
inline constexpr std::int32_t ZERO_CODE = -9999;
// Runs are pixel counts of a glyph a few dozen pixels wide; anything from SECTION_END up would
// be ambiguous at the start of a pattern.
inline constexpr std::int32_t LONGEST_RUN = SECTION_END - 1;
inline constexpr std::int32_t HIGHEST_CHARACTER = 255;

// The two digit fonts of the game's result screen, as the number readers select them.
inline constexpr std::int32_t FONT_2001 = 2001;
inline constexpr std::int32_t FONT_2003 = 2003;

// The character a pattern's final value stands for.
constexpr char patternCharacter(std::int32_t code) {
  if (code == ZERO_CODE) return '0';
  const std::int32_t c = -code;
  if (c >= 1 && c <= 9) return static_cast<char>('0' + c);
  return static_cast<char>(c);
}

// The final value of a pattern for a character (the inverse of patternCharacter).
constexpr std::int32_t characterCode(char ch) {
  if (ch == '0') return ZERO_CODE;
  if (ch >= '1' && ch <= '9') return -(ch - '0');
  return -static_cast<std::int32_t>(static_cast<unsigned char>(ch));
}

constexpr bool isCharacterCode(std::int32_t code) {
  return code == ZERO_CODE || (code <= -1 && code >= -HIGHEST_CHARACTER);
}

}  // namespace vantro

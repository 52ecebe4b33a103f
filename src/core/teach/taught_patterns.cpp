/*
 * Holds the digit patterns taught per font and moves them between the in-memory map, the text file
 * and the flat value table the readers search. A table is a run of sections, each a font number,
 * two mismatch limits, pattern values and SECTION_END, and merging and parsing both step through
 * it with that stride. Parsing checks the whole text as a table first, then filters each pattern
 * by font, character and size.
 */
#include "core/teach/taught_patterns.h"

#include <algorithm>
#include <sstream>

#include "core/ocr/glyph_codes.h"
#include "core/ocr/glyph_description.h"

namespace vantro {

bool TaughtPatterns::empty() const {
  for (const auto& [font, patterns] : byFont)
    if (!patterns.empty()) return false;
  return true;
}

std::string TaughtPatterns::digitsOf(std::int32_t font) const {
  std::string digits;
  const auto found = byFont.find(font);
  if (found == byFont.end()) return digits;
  for (const auto& pattern : found->second) {
    // The last value of a pattern is its character's code; each digit is taken once and the result
    // is sorted, so patterns for 5, 1 and 5 give "15".
    const char c = patternCharacter(pattern.back());
    if (digits.find(c) == std::string::npos) digits += c;
  }
  std::sort(digits.begin(), digits.end());
  return digits;
}

bool TaughtPatterns::add(std::int32_t font, std::vector<std::int32_t> pattern) {
  auto& patterns = byFont[font];
  if (std::find(patterns.begin(), patterns.end(), pattern) != patterns.end()) return false;
  patterns.push_back(std::move(pattern));
  return true;
}

std::vector<std::int32_t> mergePatternTables(std::span<const std::int32_t> builtIn,
                                             const TaughtPatterns& taught) {
  std::vector<std::int32_t> merged;
  const PatternTable table(builtIn);
  std::size_t i = 0;
  while (i < builtIn.size()) {
    const std::int32_t font = builtIn[i];
    const auto section = table.section(font);
    // Copies the section's font and its two limits, then the taught patterns, so a reader trying
    // patterns in order meets the taught ones first.
    merged.insert(merged.end(), builtIn.begin() + static_cast<std::ptrdiff_t>(i),
                  builtIn.begin() + static_cast<std::ptrdiff_t>(i + 3));
    if (const auto own = taught.byFont.find(font); own != taught.byFont.end()) {
      for (const auto& pattern : own->second)
        merged.insert(merged.end(), pattern.begin(), pattern.end());
    }
    merged.insert(merged.end(), section->patterns.begin(), section->patterns.end());
    merged.push_back(SECTION_END);
    // Skips the three header values, the section's patterns and its SECTION_END: a section with 40
    // pattern values moves i on by 44. Taught fonts with no built-in section are never visited.
    i += 3 + section->patterns.size() + 1;
  }
  return merged;
}

std::string formatTaughtPatterns(const TaughtPatterns& taught, const PatternTable& builtIn) {
  std::ostringstream out;
  out << "// Digit patterns taught from the game as this computer shows it (vantro-teach).\n";
  for (const auto& [font, patterns] : taught.byFont) {
    const auto section = builtIn.section(font);
    if (!section || patterns.empty()) continue;
    // The limits come from the built-in section; fonts the built-in table lacks and fonts with no
    // patterns are written as nothing.
    out << font << ", " << section->valueMismatchesAllowed << ", " << section->rowMismatchesAllowed
        << ",\n";
    for (const auto& pattern : patterns) {
      out << formatGlyphDescription(pattern, pattern.back()) << '\n';
    }
    out << SECTION_END << ",\n";
  }
  return out.str();
}

std::optional<GlyphSizeRange> glyphSizeRange(std::int32_t font) {
  // Fields are minRows, maxRows, minWidth, maxWidth: a glyph of FONT_2001 must have 6 to 13 rows
  // and a width of 6 to 14.
  if (font == FONT_2001) return GlyphSizeRange{6, 13, 6, 14};
  if (font == FONT_2003) return GlyphSizeRange{9, 13, 6, 17};
  return std::nullopt;
}

namespace {

// Values of the text: integers separated by commas and white space; "//" comments skipped.
std::optional<std::vector<std::int32_t>> valuesOf(const std::string& text) {
  std::vector<std::int32_t> values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (const auto comment = line.find("//"); comment != std::string::npos) line.erase(comment);
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      std::size_t used = 0;
      long value = 0;
      try {
        value = std::stol(word, &used);
      } catch (...) {
        return std::nullopt;
      }
      // stol throws on a word that is not a number or is too large; any word that is not wholly an
      // integer within plus or minus 99999 makes the whole text unreadable, as "12a" parses 12 but
      // uses 2 of its 3 characters.
      if (used != word.size() || value < -99999 || value > 99999) return std::nullopt;
      values.push_back(static_cast<std::int32_t>(value));
    }
  }
  return values;
}

// Rows and the widest row's width of a pattern.
std::pair<int, int> patternSize(std::span<const std::int32_t> pattern) {
  int rows = 0;
  int width = 0;
  int widest = 0;
  // The last value, the character code, is left out; ROW_END closes a row and other values add to
  // its width, so 3, 2, ROW_END, 4, ROW_END, code gives 2 rows, widest 5.
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] == ROW_END) {
      ++rows;
      widest = std::max(widest, width);
      width = 0;
    } else {
      width += pattern[i];
    }
  }
  return {rows, widest};
}

}  // namespace

std::optional<TaughtPatterns> parseTaughtPatterns(const std::string& text,
                                                  const PatternTable& builtIn,
                                                  std::vector<std::string>& refused) {
  const auto values = valuesOf(text);
  // The whole text must be a valid table before any pattern is looked at, so one malformed value
  // refuses every pattern.
  if (!values || !findPatternTableProblem(*values).none()) return std::nullopt;
  TaughtPatterns taught;
  const PatternTable table(*values);
  std::size_t i = 0;
  while (i < values->size()) {
    const std::int32_t font = (*values)[i];
    const auto section = table.section(font);
    const std::span<const std::int32_t> patterns = section->patterns;
    i += 3 + patterns.size() + 1;
    const auto range = glyphSizeRange(font);
    std::size_t start = 0;
    int number = 0;
    for (std::size_t j = 0; j < patterns.size(); ++j) {
      // A pattern ends at its first negative value, its character code; number counts the patterns
      // within the section from 1 for the messages.
      if (patterns[j] >= 0) continue;
      const auto pattern = patterns.subspan(start, j - start + 1);
      start = j + 1;
      ++number;
      const std::string name =
          "font " + std::to_string(font) + " pattern " + std::to_string(number);
      const char c = patternCharacter(pattern.back());
      if (!range || !builtIn.section(font)) {
        refused.push_back(name + ": the game has no such font");
        continue;
      }
      if (c < '0' || c > '9') {
        refused.push_back(name + ": not a digit");
        continue;
      }
      const auto [rows, width] = patternSize(pattern);
      if (rows < range->minRows || rows > range->maxRows || width < range->minWidth ||
          width > range->maxWidth) {
        refused.push_back(name + ": " + std::to_string(rows) + " rows by " + std::to_string(width) +
                          " pixels does not fit the font");
        continue;
      }
      // A pattern the font already holds is dropped by add without a message.
      taught.add(font, {pattern.begin(), pattern.end()});
    }
  }
  return taught;
}

}  // namespace vantro

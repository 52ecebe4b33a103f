/*
 * Checks the built-in pattern table for the FONT_2001 and FONT_2003 sections. Each section's flat
 * value list is split into single patterns, and each pattern is drawn back as text art. The tests
 * check the characters' order and the fonts' row and width bounds. Each pattern must also match
 * its own character, and a whole line of the section's glyphs must read back through TextRecog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ocr/glyph_codes.h"
#include "core/ocr/glyph_matcher.h"
#include "core/ocr/pattern_table.h"
#include "core/ocr/text_recog.h"
#include "glyph_art.h"

namespace vantro {
namespace {

using Values = std::vector<std::int32_t>;

// The patterns of a section, one by one, each with its character code at the end.
std::vector<Values> patternsOf(std::int32_t fontId) {
  const FontSection section = *glyphPatternTable().section(fontId);
  // A section is one flat list in which each pattern ends with its negative character code. Each
  // negative value closes the current vector and opens a new one, and the last, empty vector is
  // dropped. For example, 2,0,-7,3,0,-120 splits into 2,0,-7 and 3,0,-120.
  std::vector<Values> patterns(1);
  for (const std::int32_t v : section.patterns) {
    patterns.back().push_back(v);
    if (v < 0) patterns.emplace_back();
  }
  patterns.pop_back();
  return patterns;
}

// A pattern drawn back as a glyph: each row's runs alternate, starting with background.
test::Art artOf(const Values& pattern) {
  test::Art art(1);
  bool text = false;
  // The final value is the character code, so the loop stops before it. Each ROW_END opens a new
  // row and resets to background, and the empty row opened by the last ROW_END is dropped
  // afterwards.
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] == ROW_END) {
      art.emplace_back();
      text = false;
      continue;
    }
    art.back() += std::string(static_cast<std::size_t>(pattern[i]), text ? '#' : '.');
    text = !text;
  }
  art.pop_back();
  return art;
}

struct SectionFacts {
  std::int32_t fontId;
  std::string characters;  // in table order
  // These bounds are inclusive, on the row count and on the width of each drawn glyph.
  int fewestRows, mostRows, narrowest, widest;
};
const SectionFacts SECTIONS[] = {
    {FONT_2001,
     "1 2 4 6 0 9 3 5 8 7 9 2 3 0 5 4 1 8 7 1 7 1 3 3 8 6 9 2 4 5 4 0 9 3 0 2 6 9 5 1 1 2 6 3 0 4 "
     "7 5 8 9 5",
     6, 13, 6, 14},
    {FONT_2003, "1 3 7 5 6 5 0 0 2 8 1 1 2 9 4 1 1 2 6 3 0 4 7 5 8 9 5", 9, 13, 6, 17},
};
std::string withoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

TEST(GlyphPatternDataTest, SectionsHoldTheirCharactersInOrderWithinTheFontsSizes) {
  for (const SectionFacts& facts : SECTIONS) {
    SCOPED_TRACE(facts.fontId);
    std::string characters;
    for (const Values& pattern : patternsOf(facts.fontId)) {
      characters += patternCharacter(pattern.back());
      const test::Art art = artOf(pattern);
      EXPECT_GE(static_cast<int>(art.size()), facts.fewestRows) << characters;
      EXPECT_LE(static_cast<int>(art.size()), facts.mostRows) << characters;
      for (const std::string& row : art) {
        EXPECT_EQ(row.size(), art.front().size()) << "rows of one glyph differ in width";
        EXPECT_EQ(row.front(), '.') << "no blank column on the left";
        EXPECT_EQ(row.back(), '.') << "no blank column on the right";
      }
      EXPECT_GE(static_cast<int>(art.front().size()), facts.narrowest) << characters;
      EXPECT_LE(static_cast<int>(art.front().size()), facts.widest) << characters;
    }
    EXPECT_EQ(characters, withoutSpaces(facts.characters));
  }
}

TEST(GlyphPatternDataTest, EveryPatternReadsAsItsOwnCharacter) {
  for (const SectionFacts& facts : SECTIONS) {
    const FontSection section = *glyphPatternTable().section(facts.fontId);
    int index = 0;
    for (Values pattern : patternsOf(facts.fontId)) {
      const char character = patternCharacter(pattern.back());
      // Putting DESCRIPTION_END in place of the code turns the pattern into a description of its
      // own glyph. Because the first match in table order wins, no earlier pattern may accept it.
      pattern.back() = DESCRIPTION_END;
      EXPECT_EQ(matchGlyph(pattern, section), character)
          << "font " << facts.fontId << " pattern " << index;
      ++index;
    }
  }
}

TEST(GlyphPatternDataTest, ALineOfEverySectionGlyphReadsAsTheSectionsCharacters) {
  // The glyphs side by side two blank columns apart, top-aligned a row below the top, the way
  // the game prints numbers; the reader cuts, tightens and recognises each.
  TextRecog recog;
  for (const SectionFacts& facts : SECTIONS) {
    SCOPED_TRACE(facts.fontId);
    // Each glyph gets one blank row above and at least one below, so the tallest glyph leaves a
    // blank row under it.
    const std::size_t height = static_cast<std::size_t>(facts.mostRows) + 2;
    test::Art line(height, "");
    for (const Values& pattern : patternsOf(facts.fontId)) {
      const test::Art glyph = artOf(pattern);
      // Each glyph already has a blank column on each side, so joining with no overlap leaves two
      // blank columns between neighbours.
      line = test::besideArt(line, test::paddedArt(glyph, 1, height - 1 - glyph.size()));
    }
    const Bitmap picture = test::bitmapFromArt(line, test::GREEN, test::BLACK);
    recog.setContext(picture, facts.fontId);
    // Right and bottom are given as the last column and row, not as sizes.
    const Rect whole{0, 0, static_cast<std::int32_t>(line.front().size()) - 1,
                     static_cast<std::int32_t>(height) - 1};
    EXPECT_EQ(recog.readText(whole, test::GREEN, test::BLACK, 60, 1, true),
              withoutSpaces(facts.characters));
  }
}

}  // namespace
}  // namespace vantro

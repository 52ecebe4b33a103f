/*
 * Tests how a glyph bitmap becomes a run-length description and how descriptions are checked and
 * printed. Each row, from the top, gives its run lengths followed by 0, and the whole description
 * ends in one negative value. Any pixel not exactly the background colour counts as text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ocr/glyph_codes.h"
#include "core/ocr/glyph_description.h"
#include "glyph_art.h"
#include "test_patterns.h"

namespace vantro {
namespace {

using Values = std::vector<std::int32_t>;

TEST(GlyphDescriptionTest, DescribesRowsAsRunLengths) {
  struct Case {
    const char* name;
    std::vector<std::string> art;
    Values description;
  };
  const std::vector<Case> cases = {
      {"one background row", {"...."}, {4, 0, -1}},
      {"run class is not recorded", {"###...#"}, {3, 3, 1, 0, -1}},
      {"alternating pixels", {"#.#"}, {1, 1, 1, 0, -1}},
      {"rows in order from the top", {"..", "##", ".#"}, {2, 0, 2, 0, 1, 1, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing marks whether the first run is text, so "###...#" gives 3,3,1 exactly as "...###."
    // would.
    EXPECT_EQ(describeGlyph(test::bitmapFromArt(c.art), test::BLACK), c.description);
  }
}

TEST(GlyphDescriptionTest, GivenGlyphsDescribeAsTheirPatterns) {
  Values one2001 = test::ONE_2001_PATTERN;
  Values one2003 = test::ONE_2003_PATTERN;
  EXPECT_EQ(describeGlyph(test::bitmapFromArt(test::ONE_2001), test::BLACK), one2001);
  EXPECT_EQ(describeGlyph(test::bitmapFromArt(test::ONE_2003), test::BLACK), one2003);
}

TEST(GlyphDescriptionTest, AnyPixelOtherThanTheBackgroundColourIsText) {
  Bitmap bitmap = test::bitmapFromArt({"...."});
  bitmap.setPixel(1, 0, rgb(1, 0, 0));
  bitmap.setPixel(2, 0, test::GREEN);
  // Pixels 1 and 2 are both non-background, even the nearly black one, so they form a single run
  // of 2. An empty bitmap gives the end marker alone.
  EXPECT_EQ(describeGlyph(bitmap, test::BLACK), (Values{1, 2, 1, 0, -1}));
  EXPECT_EQ(describeGlyph(Bitmap{}, test::BLACK), (Values{-1}));
}

TEST(GlyphDescriptionTest, WellFormedMeansRowsOfRunsThenOneFinalNegative) {
  struct Case {
    Values values;
    bool wellFormed;
  };
  // A single negative value must come last, every row must end in 0 and hold at least one run, and
  // any negative value may close the list. A 0 with no runs before it, like {0,-1} or the second 0
  // in {4,0,0,-1}, makes the description invalid, as do a value after the end or an unterminated
  // row.
  const std::vector<Case> cases = {
      {{4, 0, -1}, true}, {{-1}, true},           {{4, 1, 0, 2, 0, -9999}, true},
      {{}, false},        {{4, 0}, false},        {{4, -1}, false},
      {{0, -1}, false},   {{4, 0, -1, 3}, false}, {{4, 0, 0, -1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isWellFormedDescription(c.values), c.wellFormed) << formatGlyphDescription(c.values);
  }
}

TEST(GlyphDescriptionTest, FormatsOneTableLineWithRowsSpaced) {
  const Values description = {4, 1, 1, 0, 3, 2, 1, 0, -1};
  EXPECT_EQ(formatGlyphDescription(description), "4,1,1,0, 3,2,1,0, -1,");
  // Given a character code, the printer writes that code in place of the final -1: '0' prints as
  // -9999 and '7' as -7.
  EXPECT_EQ(formatGlyphDescription(description, characterCode('0')), "4,1,1,0, 3,2,1,0, -9999,");
  EXPECT_EQ(formatGlyphDescription(description, characterCode('7')), "4,1,1,0, 3,2,1,0, -7,");
}

}  // namespace
}  // namespace vantro

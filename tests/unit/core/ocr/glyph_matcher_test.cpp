#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ocr/glyph_description.h"
#include "core/ocr/glyph_matcher.h"
#include "test_patterns.h"

namespace vantro {
namespace {

using Values = std::vector<std::int32_t>;

// Applies edits to a copy of a pattern turned back into a glyph description.
struct Edit {
  std::size_t at;
  std::int32_t value;
};
Values describedAs(Values pattern, const std::vector<Edit>& edits = {}) {
  pattern.back() = -1;
  for (const Edit& e : edits) pattern[e.at] = e.value;
  return pattern;
}
Values inserted(Values values, std::size_t at, const Values& more) {
  values.insert(values.begin() + static_cast<std::ptrdiff_t>(at), more.begin(), more.end());
  return values;
}
Values erased(Values values, std::size_t from, std::size_t count) {
  const auto start = values.begin() + static_cast<std::ptrdiff_t>(from);
  values.erase(start, start + static_cast<std::ptrdiff_t>(count));
  return values;
}

class GlyphMatcherTest : public ::testing::Test {
 protected:
  const Values values_ = test::twoSectionTable();
  const PatternTable table_{values_};
  const FontSection font2001_ = *table_.section(FONT_2001);
  const FontSection font2003_ = *table_.section(FONT_2003);
};

TEST_F(GlyphMatcherTest, MismatchLimitsDecideAgainstTheGivenOnes) {
  const Values one2001 = describedAs(test::ONE_2001_PATTERN);
  const Values one2003 = describedAs(test::ONE_2003_PATTERN);
  // ONE_2001_PATTERN: row 0 is values 0-3 (4,1,1,0), row 3 is values 12-17 (1,1,2,1,1,0).
  // ONE_2003_PATTERN: row 0 is values 0-3 (5,4,5,0), row 6 is values 24-27 (1,12,1,0).
  struct Case {
    const char* name;
    bool font2001;
    Values description;
    char expected;
  };
  const std::vector<Case> cases = {
      {"2001 exact", true, one2001, '1'},
      {"2003 exact", false, one2003, '1'},
      {"every run off by one", true,
       describedAs(test::ONE_2001_PATTERN, {{0, 5}, {1, 2}, {2, 2}, {4, 4}, {5, 1}, {8, 3}}), '1'},
      {"two runs off by two", true, describedAs(test::ONE_2001_PATTERN, {{0, 6}, {5, 4}}), '1'},
      {"three runs off by two", true, describedAs(test::ONE_2001_PATTERN, {{0, 6}, {5, 4}, {9, 5}}),
       '.'},
      {"2003 two runs off by two", false, describedAs(test::ONE_2003_PATTERN, {{1, 6}, {25, 14}}),
       '1'},
      {"2003 three runs off by two", false,
       describedAs(test::ONE_2003_PATTERN, {{1, 6}, {25, 14}, {0, 7}}), '.'},
      {"2001 one row with an extra run", true, inserted(one2001, 3, {1}), '1'},
      {"2001 one row with a run fewer", true, erased(one2001, 14, 2), '1'},
      {"2001 two rows with other run counts", true, inserted(inserted(one2001, 3, {1}), 8, {1}),
       '.'},
      {"2003 one row with an extra run", false, inserted(one2003, 3, {1}), '.'},
      {"2003 one row with a run fewer", false, erased(one2003, 1, 1), '.'},
      // A row mismatch counts the compared prefix too: in 1,1,2,1,1 against 3,2,1, 1 against 3
      // is one value mismatch and the two extra runs one row mismatch.
      {"2001 row mismatch and its prefix", true,
       inserted(describedAs(test::ONE_2001_PATTERN, {{4, 1}, {5, 1}, {6, 2}}), 7, {1, 1}), '1'},
      {"2001 row mismatch prefix counts toward the value limit", true,
       inserted(describedAs(test::ONE_2001_PATTERN, {{0, 6}, {4, 1}, {5, 1}, {6, 2}, {9, 5}}), 7,
                {1, 1}),
       '.'},
      {"one row more than the pattern", true, inserted(one2001, one2001.size() - 1, {4, 1, 1, 0}),
       '.'},
      {"one row fewer than the pattern", true, erased(one2001, 0, 4), '.'},
      {"2003 one row more than the pattern", false,
       inserted(one2003, one2003.size() - 1, {1, 12, 1, 0}), '.'},
      {"not well formed", true, {4, 1, 1, 0, 4}, '.'},
      {"no rows", true, {-1}, '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + formatGlyphDescription(c.description));
    EXPECT_EQ(matchGlyph(c.description, c.font2001 ? font2001_ : font2003_), c.expected);
  }
}

TEST(GlyphMatcherOrderTest, FirstMatchingPatternInTableOrderWins) {
  // With no mismatch allowed, the glyph 3,0 matches '7' (off by one) and 'x' (exact); '7' comes
  // first and wins. The two-row pattern in front of them is skipped for its row count.
  const Values values = {1, 0, 0, 3, 0, 3, 0, -9999, 2, 0, -7, 3, 0, -120, 2000};
  const PatternTable table(values);
  const FontSection section = *table.section(1);
  EXPECT_EQ(matchGlyph(Values{3, 0, -1}, section), '7');
  EXPECT_EQ(matchGlyph(Values{4, 0, -1}, section), 'x');
  EXPECT_EQ(matchGlyph(Values{3, 0, 3, 0, -1}, section), '0');
  EXPECT_EQ(matchGlyph(Values{3, 0, 3, 0, 3, 0, -1}, section), '.');
}

TEST(GlyphMatcherOrderTest, HandMadeSectionWithBrokenPatternsMatchesNothing) {
  const Values broken = {4, 1, 1, -1};  // the row has no end
  const FontSection section{1, 2, 1, broken};
  EXPECT_EQ(matchGlyph(Values{4, 1, 1, 0, -1}, section), '.');
}

}  // namespace
}  // namespace vantro

/*
 * Tests the pattern table, a flat list of integers holding one section per font. Each section
 * starts with a header of font id, value mismatch limit and row mismatch limit, then holds
 * patterns, and 2000 closes it. The tests cover lookup of a section by font id and
 * findPatternTableProblem, which reports the first problem together with the index where it was
 * found. They also cover the mapping between negative character codes and characters. The
 * PatternTable constructor must throw for every table the checker rejects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ocr/pattern_table.h"
#include "test_patterns.h"

namespace vantro {
namespace {

TEST(PatternTableTest, CompiledTableHasBothFontsWithTheirLimitsAndFirstPatterns) {
  struct Case {
    std::int32_t fontId;
    std::int32_t valueLimit;
    std::int32_t rowLimit;
    const std::vector<std::int32_t>& firstPattern;
  };
  // Font 2001 allows one row mismatch and font 2003 none, and both allow two value mismatches.
  const Case cases[] = {{FONT_2001, 2, 1, test::ONE_2001_PATTERN},
                        {FONT_2003, 2, 0, test::ONE_2003_PATTERN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fontId);
    const auto section = glyphPatternTable().section(c.fontId);
    ASSERT_TRUE(section.has_value());
    EXPECT_EQ(section->valueMismatchesAllowed, c.valueLimit);
    EXPECT_EQ(section->rowMismatchesAllowed, c.rowLimit);
    ASSERT_GE(section->patterns.size(), c.firstPattern.size());
    EXPECT_TRUE(
        std::equal(c.firstPattern.begin(), c.firstPattern.end(), section->patterns.begin()));
  }
  // 2002 lies between the two compiled fonts but has no section, so the lookup returns nothing
  // rather than a neighbour.
  EXPECT_FALSE(glyphPatternTable().section(2002).has_value());
}

TEST(PatternTableTest, SectionLookupSplitsAtTheSectionEnds) {
  // Two sections. Font 7 has limits 0, 0 and two patterns, {1, 0, -1} and {2, 0, -2}, each made of
  // one run, a 0 that ends the row and a negative character code. Font 9 has limits 3, 4 and ends
  // at once, so its patterns are empty.
  const std::vector<std::int32_t> values = {7, 0, 0, 1, 0, -1, 2, 0, -2, 2000, 9, 3, 4, 2000};
  const PatternTable table(values);
  const auto seven = table.section(7);
  ASSERT_TRUE(seven.has_value());
  EXPECT_EQ(std::vector<std::int32_t>(seven->patterns.begin(), seven->patterns.end()),
            (std::vector<std::int32_t>{1, 0, -1, 2, 0, -2}));
  const auto nine = table.section(9);
  ASSERT_TRUE(nine.has_value());
  EXPECT_EQ(nine->valueMismatchesAllowed, 3);
  EXPECT_EQ(nine->rowMismatchesAllowed, 4);
  EXPECT_TRUE(nine->patterns.empty());
}

TEST(PatternTableTest, MalformedTablesAreRejectedWithTheirProblem) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> values;
    std::string problem;
    std::size_t index;
  };
  // The index tells where each problem was found. With no end it is 6, one past the last value. A
  // repeated font gives 7, the start of the second header. A run of 2001 gives 4, its own
  // position.
  const std::vector<Case> cases = {
      {"no section end", {2001, 2, 1, 1, 0, -1}, "section has no end", 6},
      {"header cut short", {2001, 2}, "section header cut short", 0},
      {"negative limit", {2001, -2, 1, 2000}, "value mismatch limit", 1},
      {"negative row limit", {2001, 2, -1, 2000}, "row mismatch limit", 2},
      {"font id 2000", {2000, 2, 1, 2000}, "font id must be positive", 0},
      {"negative font id", {-5, 2, 1, 2000}, "font id must be positive", 0},
      {"repeated font", {5, 2, 1, 1, 0, -1, 2000, 5, 0, 0, 2000}, "two sections", 7},
      {"row without end", {2001, 2, 1, 4, 1, -1, 2000}, "has no end (0)", 5},
      {"empty row", {2001, 2, 1, 4, 0, 0, -1, 2000}, "row has no runs", 5},
      {"pattern without rows", {2001, 2, 1, 4, 0, -1, -2, 2000}, "no rows", 6},
      {"bad character code", {2001, 2, 1, 4, 0, -300, 2000}, "character code", 5},
      {"run too long", {2001, 2, 1, 4, 2001, 0, -1, 2000}, "below 2000", 4},
      {"pattern cut short", {2001, 2, 1, 4, 0}, "no character code", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PatternTableProblem problem = findPatternTableProblem(c.values);
    EXPECT_NE(std::string(problem.what).find(c.problem), std::string::npos) << problem.what;
    EXPECT_EQ(problem.index, c.index);
    // The constructor rejects with std::invalid_argument exactly the tables that
    // findPatternTableProblem reports.
    EXPECT_THROW(PatternTable{c.values}, std::invalid_argument);
  }
}

TEST(PatternTableTest, WellFormedTablesPass) {
  // An empty table has no problem, and neither has a section with no patterns.
  EXPECT_TRUE(findPatternTableProblem(test::twoSectionTable()).none());
  EXPECT_TRUE(findPatternTableProblem(std::vector<std::int32_t>{}).none());
  EXPECT_TRUE(findPatternTableProblem(std::vector<std::int32_t>{5, 0, 0, 2000}).none());
  // 1999 is the longest run accepted, one below the section end value, and -9999 is a valid code.
  EXPECT_TRUE(
      findPatternTableProblem(std::vector<std::int32_t>{5, 0, 0, 1999, 0, -9999, 2000}).none());
}

TEST(PatternTableTest, CharacterCodesRoundTrip) {
  struct Case {
    std::int32_t code;
    char character;
  };
  // Digits 1 to 9 map to minus the digit and '0' to -9999. The other characters shown map to minus
  // their character value, 'x' to -120 and '.' to -46.
  const Case cases[] = {{-9999, '0'}, {-1, '1'}, {-5, '5'}, {-9, '9'}, {-120, 'x'}, {-46, '.'}};
  for (const Case& c : cases) {
    EXPECT_EQ(patternCharacter(c.code), c.character) << c.code;
    EXPECT_EQ(characterCode(c.character), c.code) << c.character;
  }
}

}  // namespace
}  // namespace vantro

/*
 * Checks that parseNumber reads a string's decimal digits in order and skips every other
 * character. It also checks that the result stops at 2147483647 once the digits would exceed it,
 * as in "2147483648" or sixty nines.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ocr/parse_number.h"

namespace vantro {
namespace {

TEST(ParseNumberTest, DigitsAreReadInOrderAndEverythingElseSkipped) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"", 0},
      {"00", 0},
      {"..", 0},
      {"120", 120},
      {"1.5", 15},
      {".7.", 7},
      {"007", 7},
      {"x9y", 9},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {std::string(60, '9'), 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vantro

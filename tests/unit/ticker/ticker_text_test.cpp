/*
 * Checks decodeTickerText. A line is read as UTF-8 only when every sequence in it is valid;
 * otherwise each byte becomes the code point of the same value, as in Latin-1. Overlong forms,
 * encoded surrogates, values above U+10FFFF and cut-short sequences all take the fallback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ticker/ticker_text.h"

namespace vantro {
namespace {

struct TextCase {
  const char* what;
  std::string bytes;
  std::u32string expected;
};

TEST(TickerTextTest, ReadsUtf8AndFallsBackToLatin1) {
  // In "\xC3\xA9 \xE9", the valid é is followed by a lone 0xE9, so all four bytes become single
  // code points.
  const std::vector<TextCase> cases = {
      {"ASCII", "Big prize!", U"Big prize!"},
      {"empty", "", U""},
      {"UTF-8 accent", "Caf\xC3\xA9", U"Caf\u00E9"},
      {"UTF-8 three bytes", "\xE2\x82\xAC 5", U"\u20AC 5"},
      {"UTF-8 four bytes", "\xF0\x9F\x8E\x88", U"\U0001F388"},
      {"Latin-1 accent", "Caf\xE9", U"Caf\u00E9"},
      {"one bad byte makes the whole line Latin-1", "\xC3\xA9 \xE9", U"\u00C3\u00A9 \u00E9"},
      {"overlong form", "\xC0\x80", U"\u00C0\u0080"},
      {"encoded surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u0080"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
      {"sequence cut short", "ab\xE2\x82", U"ab\u00E2\u0082"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decodeTickerText(c.bytes), c.expected);
  }
}

}  // namespace
}  // namespace vantro

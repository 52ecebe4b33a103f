/*
 * Runs a table of byte strings through decodeTickerText. A line of valid UTF-8 is decoded as
 * UTF-8. Any invalid sequence, whether overlong, an encoded surrogate, beyond U+10FFFF or cut
 * short, makes the whole line be read byte by byte as Windows-1252. Bytes that Windows-1252 leaves
 * unassigned keep their own value as code points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ticker/ticker_text.h"

namespace vantro {
namespace {

// One case: a label for the failure message, the raw bytes and the code points expected.
struct TextCase {
  const char* what;
  std::string bytes;
  std::u32string expected;
};

TEST(TickerTextTest, ReadsUtf8AndFallsBackToWindows1252) {
  const std::vector<TextCase> cases = {
      {"ASCII", "Big prize!", U"Big prize!"},
      {"empty", "", U""},
      {"UTF-8 accent", "Caf\xC3\xA9", U"Caf\u00E9"},
      {"UTF-8 three bytes", "\xE2\x82\xAC 5", U"\u20AC 5"},
      {"UTF-8 four bytes", "\xF0\x9F\x8E\x88", U"\U0001F388"},
      {"Windows-1252 accent", "Caf\xE9", U"Caf\u00E9"},
      {"one bad byte makes the whole line Windows-1252", "\xC3\xA9 \xE9", U"\u00C3\u00A9 \u00E9"},
      {"Windows-1252 curly quotes, dashes and the euro sign",
       "\x93Win\x94 \x96 \x80"
       "5 \x97 it\x92s \x91new\x92\x85",
       U"\u201CWin\u201D \u2013 \u20AC"
       "5 \u2014 it\u2019s \u2018new\u2019\u2026"},
      {"bytes Windows-1252 leaves unassigned keep their own number", "\x81\x8D\x8F\x90\x9D",
       U"\u0081\u008D\u008F\u0090\u009D"},
      {"the rest of 0x80 to 0x9F", "\x82\x83\x84\x86\x87\x88\x89\x8A\x8B\x8C\x8E",
       U"\u201A\u0192\u201E\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D"},
      {"and its last row", "\x95\x98\x99\x9A\x9B\x9C\x9E\x9F\xA0\xFF",
       U"\u2022\u02DC\u2122\u0161\u203A\u0153\u017E\u0178\u00A0\u00FF"},
      {"overlong form", "\xC0\x80", U"\u00C0\u20AC"},
      {"encoded surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u20AC\u20AC"},
      {"sequence cut short", "ab\xE2\x82", U"ab\u00E2\u201A"},
  };
  for (const TextCase& c : cases) {
    // Tags any failure with the case's label, since all cases share one loop.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decodeTickerText(c.bytes), c.expected);
  }
}

}  // namespace
}  // namespace vantro

/*
 * Tests the text-level profile functions. findValue finds a key's raw value in the first section
 * of a name, and readValue turns that into the value a caller sees. parseInt and parseIntInRange
 * convert that text to 32-bit integers. withValue returns new text with one key set, or nothing
 * when the write could not be read back the same way. Every write case is read back through
 * findValue, and a seeded random test drives arbitrary bytes through both the read and the write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/config/profile_text.h"

namespace vantro::profile {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// What a read of section "SPEED", key "PlaySpeed:" gives for a file text.
struct ReadCase {
  const char* what;
  // Holds the whole file text; cases built with the s suffix keep their embedded NUL bytes.
  std::string text;
  std::optional<std::string> value;  // nothing: the key counts as missing
};

// Keys and sections match without regard to letter case and with surrounding spaces ignored. Only
// the first section carrying the name is searched, and a later duplicate is never looked at. A
// line starting with ';' is a comment. An unclosed header is an ordinary line, so the reader is
// still inside [SPEED] after "[GAME". A NUL ends the key name, and text opening with the FF FE
// mark yields nothing.
TEST(ProfileTextTest, FindsValuesAsTheProfileReaderDoes) {
  const std::vector<ReadCase> cases = {
      {"plain", "[SPEED]\nPlaySpeed:=7\n", "7"},
      {"empty file", "", std::nullopt},
      {"section and key in any letter case", "[speed]\nPLAYSPEED:=7\n", "7"},
      {"spaces around key, value and brackets", "  [ SPEED ]  \n\t PlaySpeed: \t=  7  \n", "7"},
      {"CR LF line ends", "[SPEED]\r\nPlaySpeed:=7\r\n", "7"},
      {"CR line ends", "[SPEED]\rPlaySpeed:=7\r", "7"},
      {"no trailing line break", "[SPEED]\nPlaySpeed:=7", "7"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[SPEED]\nPlaySpeed:=7\n", "7"},
      {"first of a repeated key wins", "[SPEED]\nPlaySpeed:=7\nPlaySpeed:=9\n", "7"},
      {"only the first section of a name counts",
       "[SPEED]\nOther=1\n[GAME]\n[SPEED]\nPlaySpeed:=9\n", std::nullopt},
      {"key in another section", "[GAME]\nPlaySpeed:=7\n", std::nullopt},
      {"key before any section", "PlaySpeed:=7\n[SPEED]\n", std::nullopt},
      {"key without its colon is another key", "[SPEED]\nPlaySpeed=7\n", std::nullopt},
      {"key without equals sign", "[SPEED]\nPlaySpeed:\n", std::nullopt},
      {"empty value", "[SPEED]\nPlaySpeed:=\n", ""},
      {"value holding equals signs", "[SPEED]\nPlaySpeed:=7=8\n", "7=8"},
      {"commented-out key", "[SPEED]\n;PlaySpeed:=7\n", std::nullopt},
      {"text after the closing bracket", "[SPEED] ; speed\nPlaySpeed:=7\n", "7"},
      {"header without closing bracket is a plain line", "[SPEED]\n[GAME\nPlaySpeed:=7\n", "7"},
      {"blank lines and comments", "; top\n\n[SPEED]\n\n; note\nPlaySpeed:=7\n\n", "7"},
      {"NUL ends a key name", "[SPEED]\nPlaySpeed:\0junk=7\n"s, "7"},
      {"UTF-16 file holds nothing",
       "\xFF\xFE[\0S\0P\0E\0E\0D\0]\0\n\0P\0l\0a\0y\0S\0p\0e\0e\0d\0:\0=\0\x37\0\n\0"s,
       std::nullopt},
  };
  for (const ReadCase& c : cases) {
    // Attaches the case label to any failure inside this loop pass.
    SCOPED_TRACE(c.what);
    const std::optional<std::string_view> found = findValue(c.text, "SPEED", "PlaySpeed:");
    // Uses ASSERT so that a mismatch ends the test before *c.value could be read from an empty
    // optional.
    ASSERT_EQ(found.has_value(), c.value.has_value());
    if (found) {
      EXPECT_EQ(*found, *c.value);
    }
  }
}

TEST(ProfileTextTest, ReadValueAppliesDefaultQuotesAndLimits) {
  struct Case {
    const char* what;
    std::optional<std::string_view> stored;
    std::string_view fallback;
    std::string expected;
  };
  // Longer than MAX_VALUE_LENGTH, so the result must be cut to exactly that many characters.
  const std::string longValue(40000, 'x');
  // Quotes are removed only when the same quote character is at both ends of a value at least two
  // long, so a lone quote or an unmatched one stays. The sv suffix keeps the NUL inside the view,
  // and readValue stops there.
  const std::vector<Case> cases = {
      {"stored value", "a.wav", "d", "a.wav"},
      {"missing gives the default", std::nullopt, "Quillet.wav", "Quillet.wav"},
      {"default loses trailing spaces", std::nullopt, "d  ", "d"},
      {"double quotes removed", "\"my sound.wav\"", "", "my sound.wav"},
      {"single quotes removed", "'x'", "", "x"},
      {"unmatched quote kept", "\"x", "", "\"x"},
      {"lone quote kept", "\"", "", "\""},
      {"NUL ends the value", "ab\0cd"sv, "", "ab"},
      {"cut to the reader's buffer", longValue, "", std::string(MAX_VALUE_LENGTH, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(readValue(c.stored, c.fallback), c.expected);
  }
}

TEST(ProfileTextTest, ParsesTheLeadingDecimalNumber) {
  struct Case {
    std::string_view text;
    std::int32_t expected;
  };
  // With fallback 99, only empty text gives the fallback, while text without digits such as "abc",
  // "-" or "0x10" gives 0. Spaces and one sign are skipped first, and overflow keeps the low 32
  // bits: 4294967297 = 2^32 + 1 gives 1, 4294967295 gives -1, and the 23-digit number wraps to
  // -159383553.
  const std::vector<Case> cases = {
      {"7", 7},          {"10", 10},         {"-1", -1},
      {"+3", 3},         {"", 99},           {"abc", 0},
      {"42abc", 42},     {"  5", 5},         {"-", 0},
      {"--5", 0},        {"0x10", 0},        {"2147483647", 2147483647},
      {"4294967297", 1}, {"4294967295", -1}, {"99999999999999999999999", -159383553},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(parseInt(c.text, 99), c.expected);
  }
}

TEST(ProfileTextTest, ParsesOnlyNumbersWithin32BitsWhenAskedTo) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> expected;
  };
  // Empty text and anything outside the int32 range give nothing, but text without digits still
  // gives 0 and trailing letters are ignored. Leading zeros do not count toward overflow. The
  // minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
  const std::vector<Case> cases = {
      {"", std::nullopt},
      {"7", 7},
      {"fast", 0},
      {" -12x", -12},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", std::nullopt},
      {"4294967297", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"00000000000000000000012", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(parseIntInRange(c.text), c.expected);
  }
}

// How a write of section "SPEED", key "PlaySpeed:", value "7" changes a file text.
struct WriteCase {
  const char* what;
  // Both texts are whole files, so any byte outside the changed line must match exactly.
  std::string before;
  std::string after;
};

TEST(ProfileTextTest, WritesChangeOnlyTheKeysLine) {
  // Only the part after '=' is replaced, and the old value's trailing spaces go with it. A missing
  // key is inserted after the section's last non-blank line, ahead of the blank line. A missing
  // section is appended at the end, a missing final line break is added first, and new lines copy
  // the text's own line-end style.
  const std::vector<WriteCase> cases = {
      {"new file", "", "[SPEED]\nPlaySpeed:=7\n"},
      {"replaces the value", "[SPEED]\nPlaySpeed:=4\n", "[SPEED]\nPlaySpeed:=7\n"},
      {"keeps comments and other lines",
       "; options\n[SPEED]\n; pace\nPlaySpeed:=4 \nOther=x\n\n[GAME]\nnumbersolve=1\n",
       "; options\n[SPEED]\n; pace\nPlaySpeed:=7\nOther=x\n\n[GAME]\nnumbersolve=1\n"},
      {"keeps the spacing and spelling of the line", "[speed]\n  playspeed: = 4\n",
       "[speed]\n  playspeed: = 7\n"},
      {"replaces only the first of repeated keys", "[SPEED]\nPlaySpeed:=1\nPlaySpeed:=2\n",
       "[SPEED]\nPlaySpeed:=7\nPlaySpeed:=2\n"},
      {"gives a key without value its value", "[SPEED]\nPlaySpeed:\n", "[SPEED]\nPlaySpeed:=7\n"},
      {"fills an empty value", "[SPEED]\nPlaySpeed: =\n", "[SPEED]\nPlaySpeed: =7\n"},
      {"adds the key after the section's last line", "[SPEED]\nOther=1\n\n[GAME]\nx=1\n",
       "[SPEED]\nOther=1\nPlaySpeed:=7\n\n[GAME]\nx=1\n"},
      {"adds the key to a last line without line break", "[SPEED]", "[SPEED]\nPlaySpeed:=7\n"},
      {"appends a missing section", "[GAME]\nx=1\n", "[GAME]\nx=1\n[SPEED]\nPlaySpeed:=7\n"},
      {"appends after a last line without line break", "[GAME]\nx=1",
       "[GAME]\nx=1\n[SPEED]\nPlaySpeed:=7\n"},
      {"keeps CR LF line ends", "[GAME]\r\nx=1\r\n",
       "[GAME]\r\nx=1\r\n[SPEED]\r\nPlaySpeed:=7\r\n"},
      {"keeps CR line ends", "[SPEED]\rOther=1\r", "[SPEED]\rOther=1\rPlaySpeed:=7\r"},
      {"replaces a CR LF line in place", "[SPEED]\r\nPlaySpeed:=4\r\n[GAME]\r\n",
       "[SPEED]\r\nPlaySpeed:=7\r\n[GAME]\r\n"},
      {"adds to the first of repeated sections", "[SPEED]\na=1\n[SPEED]\nb=2\n",
       "[SPEED]\na=1\nPlaySpeed:=7\n[SPEED]\nb=2\n"},
      {"keeps a byte-order mark", "\xEF\xBB\xBF[SPEED]\nPlaySpeed:=4\n",
       "\xEF\xBB\xBF[SPEED]\nPlaySpeed:=7\n"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<std::string> after = withValue(c.before, "SPEED", "PlaySpeed:", "7");
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after, c.after);
    // Each result must also read back as "7", which ties withValue to findValue.
    ASSERT_TRUE(findValue(*after, "SPEED", "PlaySpeed:").has_value());
    EXPECT_EQ(*findValue(*after, "SPEED", "PlaySpeed:"), "7");
  }
}

TEST(ProfileTextTest, RefusesWhatWouldNotReadBackTheSame) {
  struct Case {
    const char* what;
    std::string_view section, key, value;
  };
  // Each of these is refused because reading the file would give something else. A key of only
  // spaces trims to nothing, a line break would split the line, and '=' would move where the key
  // ends. A key starting with '[' would be read as a section header.
  const std::vector<Case> cases = {
      {"empty section", "", "k", "v"},
      {"empty key", "S", " ", "v"},
      {"line break in value", "S", "k", "a\nb"},
      {"carriage return in value", "S", "k", "a\rb"},
      {"line break in section", "S\nT", "k", "v"},
      {"NUL in value", "S", "k", "a\0b"sv},
      {"equals sign in key", "S", "k=x", "v"},
      {"key that looks like a section", "S", "[k]", "v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(withValue("[S]\nk=1\n", c.section, c.key, c.value).has_value());
  }
}

TEST(ProfileTextTest, WriteDropsLeadingSpacesAndSkipsUnchangedValues) {
  // The value loses its leading spaces but keeps its trailing ones. An unchanged value is detected
  // through findValue's trimming, so "v   " already reads as "v" and the line is left as it was.
  EXPECT_EQ(withValue("", "S", "k", "  v ").value(), "[S]\nk=v \n");
  // An unchanged value leaves the line as it was, trailing spaces included.
  EXPECT_EQ(withValue("[S]\nk = v   \n", "S", "k", "v").value(), "[S]\nk = v   \n");
}

// Any bytes at all, then a write: the text never breaks the reader and the write reads back.
TEST(ProfileTextTest, GarbageTextNeverBreaksReadsOrWrites) {
  // A fixed seed makes every run draw the same texts, so any failure repeats.
  std::mt19937 random(12345);
  const std::string alphabet =
      "[]=; \t\r\n\0\x1a\xff"
      "SPEEDplayspeed:7"s;
  // Even rounds use any byte, while odd rounds draw from characters the parser reacts to, so
  // headers and keys actually form.
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const std::size_t length = random() % 200;
    for (std::size_t i = 0; i < length; ++i) {
      text.push_back(round % 2 == 0 ? static_cast<char>(random() & 0xff)
                                    : alphabet[random() % alphabet.size()]);
    }
    SCOPED_TRACE(round);
    (void)readValue(findValue(text, "SPEED", "PlaySpeed:"), "4");
    const std::optional<std::string> after = withValue(text, "SPEED", "PlaySpeed:", "6");
    // findValue finds nothing in UTF-16 text, so for those texts the read-back below cannot hold
    // and is skipped. The write has still been run on them above.
    if (isUtf16(text)) continue;
    ASSERT_TRUE(after.has_value());
    ASSERT_TRUE(findValue(*after, "SPEED", "PlaySpeed:").has_value());
    EXPECT_EQ(*findValue(*after, "SPEED", "PlaySpeed:"), "6");
  }
}

TEST(ProfileTextTest, HugeLinesAreReadWhole) {
  // A one-mebibyte value shows that findValue itself has no line-length limit, unlike readValue's
  // cap.
  const std::string filler(1 << 20, 'z');
  const std::string text = "[X]\nk=" + filler + "\n[SPEED]\nPlaySpeed:=8\n";
  EXPECT_EQ(findValue(text, "SPEED", "PlaySpeed:").value(), "8");
  EXPECT_EQ(findValue(text, "X", "k").value().size(), filler.size());
}

}  // namespace
}  // namespace vantro::profile

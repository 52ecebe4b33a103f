/*
 * These tests pin chooseTickerLine, which takes parsed items, the wanted categories, a tick number
 * and the current time. It joins with " ... ", in file order, the text of each item whose category
 * matches exactly, whose time window holds the moment and whose count exceeds the tick. Items are
 * built from local broken-down times, so the results hold in any time zone. The joined line is cut
 * to MAX_TICKER_LINE_BYTES without splitting a UTF-8 character.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "core/ticker/status_bar_ticker.h"
#include "core/ticker/ticker_choice.h"
#include "core/ticker/ticker_text.h"

namespace vantro {
namespace {

// A fixed moment in seconds since 1970, so no case depends on the clock.
constexpr std::int64_t NOW = 1'700'000'000;

// The local broken-down form of NOW + offset, so that mktime gives exactly that moment
// whatever the machine's time zone.
std::tm localAt(std::int64_t offsetSeconds) {
  const auto moment = static_cast<std::time_t>(NOW + offsetSeconds);
  // localtime returns a pointer to shared storage, so the result is copied out at once by
  // dereferencing it.
  return *std::localtime(&moment);
}

// With only a text given, an item is in category ALL, has count 10 and a window from one minute
// before NOW to one minute after, so it is shown at tick 0.
TickerItem item(std::string text, std::string category = "ALL", std::int32_t count = 10,
                std::int64_t startOffset = -60, std::int64_t endOffset = 60) {
  return {localAt(startOffset), localAt(endOffset), count, std::move(category), std::move(text)};
}

// `expected` is the whole joined line, or "" when nothing is chosen.
struct ChoiceCase {
  const char* what;
  std::vector<TickerItem> items;
  std::int32_t tickNumber;
  std::string expected;
};

TEST(TickerChoiceTest, ChoosesByCategoryTimeWindowAndCount) {
  // The category must match byte for byte, so case or a trailing blank rejects it. An item shows
  // while the tick is below its count: count 3 shows at ticks 0, 1 and 2 but not 3. Both window
  // ends are inclusive, as start = end = NOW shows. A skipped item adds no separator.
  const std::vector<ChoiceCase> cases = {
      {"one matching entry", {item("news")}, 0, "news"},
      {"every wanted category",
       {item("a", "ALL"), item("b", "POPFU"), item("c", "PUZZLE"), item("d", "POGO")},
       0,
       "a ... b ... c ... d"},
      {"category in another letter case", {item("news", "Pogo")}, 0, ""},
      {"category in lower case", {item("news", "all")}, 0, ""},
      {"category with a blank", {item("news", "ALL ")}, 0, ""},
      {"unknown category", {item("news", "CHESS")}, 0, ""},
      {"last tick below the count", {item("news", "ALL", 3)}, 2, "news"},
      {"tick reaching the count", {item("news", "ALL", 3)}, 3, ""},
      {"count 0 never shows", {item("news", "ALL", 0)}, 0, ""},
      {"negative count never shows", {item("news", "ALL", -5)}, 0, ""},
      {"window not yet open", {item("news", "ALL", 10, 1, 60)}, 0, ""},
      {"window closed", {item("news", "ALL", 10, -60, -1)}, 0, ""},
      {"window of one instant", {item("news", "ALL", 10, 0, 0)}, 0, "news"},
      {"end before start", {item("news", "ALL", 10, 60, -60)}, 0, ""},
      {"texts joined in file order",
       {item("first"), item("skipped", "X"), item("second")},
       0,
       "first ... second"},
      {"first entry's count run out", {item("first", "ALL", 1), item("second")}, 1, "second"},
      {"nothing", {}, 0, ""},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(chooseTickerLine(c.items, TICKER_CATEGORIES, c.tickNumber, NOW), c.expected);
  }
}

// The start is 24:00 on 31 December of NOW's local year, which mktime turns into the following
// midnight. The end is a year past NOW, after that midnight. The line shows at that midnight but
// not one second earlier, so the fields are rolled over rather than compared as written.
TEST(TickerChoiceTest, RollsOutOfRangeFieldsOverAsMktimeDoes) {
  // 24:00 on 31 December is midnight at the start of 1 January.
  TickerItem entry = item("new year");
  entry.start = localAt(0);
  entry.start.tm_mon = 11;
  entry.start.tm_mday = 31;
  entry.start.tm_hour = 24;
  entry.start.tm_min = 0;
  entry.start.tm_sec = 0;
  // mktime rewrites its argument, so a copy keeps entry.start with its out-of-range hour.
  std::tm normalised = entry.start;
  const std::time_t newYear = std::mktime(&normalised);
  entry.end = localAt(0);
  entry.end.tm_year += 1;

  EXPECT_EQ(chooseTickerLine({entry}, TICKER_CATEGORIES, 0, newYear), "new year");
  EXPECT_EQ(chooseTickerLine({entry}, TICKER_CATEGORIES, 0, newYear - 1), "");
}

// Each case holds far more than the cap: one 247 000-byte text, "a" plus 3000 two-byte characters,
// or 4000 joined entries. The line must fill the cap to within three bytes, the most a cut can
// lose when it steps back out of a four-byte character.
TEST(TickerChoiceTest, AShownLineIsCutAtItsCapWhateverTheFileHolds) {
  const std::string e = "\xC3\xA9";  // é, two bytes in UTF-8
  std::string accents;
  for (int i = 0; i < 3000; ++i) accents += e;
  std::vector<TickerItem> thousands;
  // Every entry has default fields and is chosen, so the joined line grows far past the cap.
  for (int i = 0; i < 4000; ++i) thousands.push_back(item("news line " + std::to_string(i)));
  struct Case {
    const char* what;
    std::vector<TickerItem> items;
    std::string expectedStart;
  };
  const std::vector<Case> cases = {
      {"one line of 247 KB", {item(std::string(247'000, 'x'))}, "xxxx"},
      {"a long line of two-byte characters", {item("a" + accents)}, "a" + e},
      {"four thousand entries", thousands, "news line 0 ... news line 1 ... "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string line = chooseTickerLine(c.items, TICKER_CATEGORIES, 0, NOW);
    EXPECT_LE(line.size(), MAX_TICKER_LINE_BYTES);
    EXPECT_GE(line.size(), MAX_TICKER_LINE_BYTES - 3);
    EXPECT_EQ(line.substr(0, c.expectedStart.size()), c.expectedStart);
    // Never cut inside a character: the line still reads as UTF-8, not byte by byte.
    EXPECT_EQ(decodeTickerText(line).size() < line.size(), line.find(e) != std::string::npos);
  }
}

}  // namespace
}  // namespace vantro

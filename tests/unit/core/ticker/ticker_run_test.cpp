/*
 * Drives TickerRun second by second from a FakeClock and checks which entries make up its line,
 * whether the strip is shown and when the run ends. Each TickerItem has a shown-from and a
 * shown-to time, a count and a category. Entries that are inside their window, match the category
 * and still have count left are joined with " ... ". An entry with count N stays through the ticks
 * numbered 0 to N-1 and is gone at tick N. A run with nothing to show ends at its first
 * secondTick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "core/ticker/status_bar_ticker.h"
#include "core/ticker/ticker_run.h"
#include "platform/fake/fake_clock.h"

namespace vantro {
namespace {

constexpr std::int64_t START = 1'700'000'000;

// Converts epoch seconds to local calendar time. std::localtime returns a shared buffer, so the
// struct is copied out before any later call can overwrite it.
std::tm localAt(std::int64_t seconds) {
  const auto moment = static_cast<std::time_t>(seconds);
  return *std::localtime(&moment);
}

// An entry of category ALL shown from START + from to START + to.
TickerItem entry(std::string text, std::int32_t count, std::int64_t from = -60,
                 std::int64_t to = 3600) {
  // from and to are offsets in seconds from START. The defaults give a window that opened a minute
  // before the start and stays open for an hour.
  return {localAt(START + from), localAt(START + to), count, "ALL", std::move(text)};
}

class TickerRunTest : public ::testing::Test {
 protected:
  // Every run in these tests is built on the fixture's clock, which second() advances.
  TickerRun run(std::vector<TickerItem> items) {
    return TickerRun(std::move(items), TICKER_CATEGORIES, clock);
  }
  // One second passes and the second's timer fires.
  void second(TickerRun& ticker) {
    // A full 1000 ms moves the clock's calendar on by exactly one second, so each call moves the
    // time that the entries' windows are checked against by one second.
    clock.advance(1000);
    ticker.secondTick();
  }

  // Tick count 0 and calendar time START.
  FakeClock clock{0, START};
};

TEST_F(TickerRunTest, EntryWithCountThreeStaysThroughTicksZeroToTwo) {
  TickerRun ticker = run({entry("news", 3)});
  EXPECT_TRUE(ticker.isShown());
  EXPECT_EQ(ticker.currentLine(), U"news");
  for (int tick = 0; tick < 3; ++tick) {
    second(ticker);
    EXPECT_TRUE(ticker.isShown()) << "tick " << tick;
    EXPECT_EQ(ticker.currentLine(), U"news");
  }
  second(ticker);  // the tick numbered 3
  EXPECT_FALSE(ticker.isShown());
  EXPECT_TRUE(ticker.hasEnded());
}

TEST_F(TickerRunTest, SecondEntryStaysAloneWhenTheFirstRunsOut) {
  TickerRun ticker = run({entry("first", 1), entry("second", 5)});
  EXPECT_EQ(ticker.currentLine(), U"first ... second");
  second(ticker);
  EXPECT_EQ(ticker.currentLine(), U"first ... second");
  second(ticker);
  EXPECT_EQ(ticker.currentLine(), U"second");
}

TEST_F(TickerRunTest, NoMatchingEntryNeverShowsAndEndsAtTheFirstSecond) {
  TickerItem other = entry("chess news", 5);
  other.category = "CHESS";
  TickerRun ticker = run({other, entry("expired", 5, -120, -60)});
  EXPECT_FALSE(ticker.isShown());
  EXPECT_FALSE(ticker.hasEnded());
  second(ticker);
  EXPECT_TRUE(ticker.hasEnded());
  EXPECT_FALSE(ticker.isShown());
  second(ticker);
  EXPECT_TRUE(ticker.hasEnded());
}

TEST_F(TickerRunTest, EntriesJoinAndLeaveAsTheirWindowsOpenAndClose) {
  // brief is open from START + 2 to START + 3. It is absent after one second, joined after the
  // second and third, and gone after the fourth, so both ends of the window count.
  TickerRun ticker = run({entry("always", 100), entry("brief", 100, 2, 3)});
  EXPECT_EQ(ticker.currentLine(), U"always");
  second(ticker);
  EXPECT_EQ(ticker.currentLine(), U"always");
  second(ticker);
  EXPECT_EQ(ticker.currentLine(), U"always ... brief");
  second(ticker);
  EXPECT_EQ(ticker.currentLine(), U"always ... brief");
  second(ticker);
  EXPECT_EQ(ticker.currentLine(), U"always");
}

TEST_F(TickerRunTest, LineChosenAfterAnEmptyStartShowsTheStrip) {
  TickerRun ticker = run({entry("soon", 5, 1, 60)});
  EXPECT_FALSE(ticker.isShown());
  second(ticker);
  EXPECT_TRUE(ticker.isShown());
  EXPECT_EQ(ticker.currentLine(), U"soon");
}

TEST_F(TickerRunTest, ScrollsTheDecodedLine) {
  // The text is given as UTF-8 bytes and is decoded before it scrolls. With a fit of 3 the
  // eight-character line is too long, so the second paint starts one character later.
  TickerRun ticker = run({entry("Caf\xC3\xA9 ole", 5)});
  EXPECT_EQ(ticker.paintText(3), U"Caf\u00E9 ole");
  EXPECT_EQ(ticker.paintText(3), U"af\u00E9 ole");
}

}  // namespace
}  // namespace vantro

/*
 * These tests pin how StatusBarTicker reads a downloaded ticker file into records and what it
 * leaves in statusText. They also check that configureTickerAtStartup fills in the address,
 * categories and colours only when the ticker is enabled, and where tickerStripPlace puts the
 * strip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ticker/status_bar_ticker.h"

namespace vantro {
namespace {

// One complete record of five lines: start and end date-times, count, category and text. The cases
// below cut it short or put a NUL before it.
constexpr const char* ONE_RECORD = "1/1/2019 1:00\n1/2/2019 1:00\n5\nALL\nnews\n";

// `items` is how many records readDownload returns, and `statusText` is what the ticker holds
// afterwards ("" when a record was read).
struct DownloadCase {
  const char* what;
  TickerDownload download;
  std::size_t items;
  std::string statusText;
};

// A failed download gives the same status whether or not it carries a reason. A successful
// download with no complete record, including an empty body or one starting with NUL, reads as an
// empty file rather than a failure.
TEST(StatusBarTickerTest, ReadsADownloadOrLeavesTheReason) {
  const std::vector<DownloadCase> cases = {
      {"a file with a record", {true, ONE_RECORD, ""}, 1, ""},
      {"download failed", {false, "", TICKER_DOWNLOAD_FAILED}, 0, "Failed to download ticker file"},
      {"failure without a reason", {false, "", ""}, 0, "Failed to download ticker file"},
      {"empty file", {true, "", ""}, 0, "Ticker file is empty"},
      {"no complete record",
       {true, "1/1/2019 1:00\n1/2/2019 1:00\n5\nALL\n", ""},
       0,
       "Ticker file is empty"},
      {"NUL before the first record",
       {true, std::string(1, '\0') + ONE_RECORD, ""},
       0,
       "Ticker file is empty"},
  };
  for (const DownloadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh ticker for each case, so one case's status cannot carry into the next.
    StatusBarTicker ticker;
    EXPECT_EQ(ticker.readDownload(c.download).size(), c.items);
    EXPECT_EQ(ticker.statusText, c.statusText);
  }
}

TEST(StatusBarTickerTest, StartUpConfiguresWhiteOnRedWithTheProgramsCategories) {
  StatusBarTicker ticker;
  // A failure status set beforehand shows that a successful start-up clears statusText.
  ticker.statusText = "Failed to download ticker file";
  ASSERT_TRUE(configureTickerAtStartup(ticker, {"http://127.0.0.1:8/t.txt", true}));
  EXPECT_EQ(ticker.url, "http://127.0.0.1:8/t.txt");
  EXPECT_EQ(ticker.categories, (std::vector<std::string>{"ALL", "POPFU", "PUZZLE", "POGO"}));
  EXPECT_EQ(ticker.textColour, 0xFFFFFFu);
  EXPECT_EQ(ticker.backColour, 255u);
  EXPECT_EQ(ticker.statusText, "");
}

TEST(StatusBarTickerTest, TurnedOffTickerIsLeftAlone) {
  StatusBarTicker ticker;
  // Disabled, it returns false and leaves url and categories untouched, even when offered the
  // default address.
  EXPECT_FALSE(configureTickerAtStartup(ticker, {DEFAULT_TICKER_URL, false}));
  EXPECT_EQ(ticker.url, "");
  EXPECT_TRUE(ticker.categories.empty());
}

TEST(StatusBarTickerTest, DefaultAddressIsTheTickerPathOnVantrosSite) {
  EXPECT_EQ(TickerOptions{}.url, "https://vantro.app/tickertext/ticker.txt");
  EXPECT_TRUE(TickerOptions{}.enabled);
}

TEST(StatusBarTickerTest, StripSitsAtTheRightEndOfTheStatusStrip) {
  // The strip's right edge lands at 152 + 71 = 223 and its bottom at 311 + 14 = 325.
  const TickerStripPlace place = tickerStripPlace(227, 328);
  EXPECT_EQ(place.x, 152);
  EXPECT_EQ(place.y, 311);
  EXPECT_EQ(place.width, 71);
  EXPECT_EQ(place.height, 14);
}

}  // namespace
}  // namespace vantro

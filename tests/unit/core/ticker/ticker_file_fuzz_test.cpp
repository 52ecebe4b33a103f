#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/ticker/ticker_file.h"

namespace vantro {
namespace {

// The non-empty lines of a ticker text, split independently of the parser.
std::vector<std::string> nonEmptyLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Every record must come from a complete group of five lines, in order: its category and text
// are the group's fourth and fifth lines. A completed read takes every complete group.
void expectRecordsFromCompleteGroups(const std::string& text) {
  const TickerFile file = parseTickerFile(text);
  const std::vector<std::string> lines = nonEmptyLines(text);
  ASSERT_LE(file.items.size(), lines.size() / 5);
  if (file.completed) {
    ASSERT_EQ(file.items.size(), lines.size() / 5);
  }
  for (std::size_t i = 0; i < file.items.size(); ++i) {
    EXPECT_EQ(file.items[i].category, lines[5 * i + 3]);
    EXPECT_EQ(file.items[i].text, lines[5 * i + 4]);
  }
}

// Random texts drawn mostly from the characters the format gives meaning to, so that many of
// them get past the date-time lines, with arbitrary bytes mixed in.
std::string randomText(std::mt19937& random) {
  static constexpr std::string_view MEANINGFUL = "0123456789/:- PMAL\r\n\n\n\t+";
  std::uniform_int_distribution<int> length(0, 400);
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_int_distribution<std::size_t> meaningful(0, MEANINGFUL.size() - 1);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::string text(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : text) {
    c = pick(random) < 8 ? MEANINGFUL[meaningful(random)] : static_cast<char>(anyByte(random));
  }
  return text;
}

TEST(TickerFileFuzzTest, RandomBytesGiveOnlyRecordsOfCompleteGroups) {
  std::mt19937 random(20191224);
  for (int round = 0; round < 5000; ++round) {
    const std::string text = randomText(random);
    SCOPED_TRACE(::testing::Message() << "round " << round);
    expectRecordsFromCompleteGroups(text);
  }
}

TEST(TickerFileFuzzTest, TruncatedFilesGiveOnlyRecordsOfCompleteGroups) {
  const std::string file =
      "12/24/2019 6:30 PM\r\n12/31/2019-23:59\r\n30\r\nALL\r\nSeason's greetings\r\n"
      "1/1/2020 0:00\r\n1/31/2020 11:00 PM\r\n5\r\nPOGO\r\nNew puzzles every week\r\n"
      "2/1/2020 - 8:00\r\n2/2/2020 - 9:00\r\n-1\r\nPUZZLE\r\nNever shown\r\n";
  const TickerFile whole = parseTickerFile(file);
  ASSERT_EQ(whole.items.size(), 3u);
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    SCOPED_TRACE(::testing::Message() << "cut at " << cut);
    const std::string text = file.substr(0, cut);
    expectRecordsFromCompleteGroups(text);
    // Whatever a cut file yields is the start of what the whole file yields, up to a text line
    // cut short.
    const TickerFile part = parseTickerFile(text);
    for (std::size_t i = 0; i < part.items.size(); ++i) {
      EXPECT_EQ(part.items[i].category, whole.items[i].category);
      EXPECT_EQ(whole.items[i].text.rfind(part.items[i].text, 0), 0u);
      EXPECT_EQ(part.items[i].count, whole.items[i].count);
    }
  }
}

}  // namespace
}  // namespace vantro

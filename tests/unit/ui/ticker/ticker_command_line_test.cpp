/*
 * Tests how the ticker options are read from the command line. Each case gives arguments and
 * whether Control was held at start-up. The arguments go through a parser prepared by
 * addTickerOptions, and tickerOptionsFrom must turn the result into the expected address and
 * on/off flag.
 */
#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QStringList>
#include <vector>

#include "ui/qt/ticker/ticker_command_line.h"

namespace vantro {
namespace {

// One command line, whether Control is held, and the address and on/off flag it must produce.
struct CommandLineCase {
  const char* what;
  QStringList arguments;
  bool controlHeld;
  TickerOptions expected;
};

// Turning the ticker off keeps any address that was given. Both ways of turning it off, the flag
// and Control held, leave the default address when no other is named.
TEST(TickerCommandLineTest, ReadsTheAddressAndTheWaysToTurnTheTickerOff) {
  const std::string other = "http://127.0.0.1:8080/news.txt";
  const std::vector<CommandLineCase> cases = {
      {"nothing given", {}, false, {DEFAULT_TICKER_URL, true}},
      {"another address", {"--ticker-url", QString::fromStdString(other)}, false, {other, true}},
      {"address with equals sign",
       {"--ticker-url=" + QString::fromStdString(other)},
       false,
       {other, true}},
      {"turned off", {"--no-ticker"}, false, {DEFAULT_TICKER_URL, false}},
      {"Control held at start-up", {}, true, {DEFAULT_TICKER_URL, false}},
      {"turned off with an address",
       {"--no-ticker", "--ticker-url", "http://127.0.0.1/"},
       false,
       {"http://127.0.0.1/", false}},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    QCommandLineParser parser;
    addTickerOptions(parser);
    // QCommandLineParser::parse takes the program name as its first argument, so one is put in
    // front of each case's arguments.
    ASSERT_TRUE(parser.parse(QStringList{"vantro"} + c.arguments))
        << parser.errorText().toStdString();
    EXPECT_EQ(tickerOptionsFrom(parser, c.controlHeld), c.expected);
  }
}

// Given with nothing after it, the address option makes parsing fail.
TEST(TickerCommandLineTest, AddressOptionNeedsAValue) {
  QCommandLineParser parser;
  addTickerOptions(parser);
  EXPECT_FALSE(parser.parse({"vantro", "--ticker-url"}));
}

}  // namespace
}  // namespace vantro

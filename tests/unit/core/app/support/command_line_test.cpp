/*
 * Checks parseCommandLine, which turns the argument list into one action: run, help, version,
 * practice or fail. Alongside the action it returns the config and log paths, the values of a
 * front end's own options, the ticker settings and a text, which is the help, the version or the
 * error message. tickerOptionsAtStartup then combines the parsed ticker settings with whether
 * Control was held. The help text lists the shared options before a front end's own, in fixed
 * columns that wrap long descriptions.
 */
#include "core/app/support/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vantro {
namespace {

using A = CommandLine::Action;

TEST(CommandLineTest, ReadsTheOptionsBothProgramsShare) {
  // Each case gives the arguments with the program name first, then the expected action, config
  // path, log path and text.
  struct Case {
    std::vector<std::string> arguments;
    A action;
    std::string config;
    std::string log;
    std::string text;  // the whole text, or its start for help
  };
  // A later --config replaces an earlier one. A value option takes the next argument even if it
  // starts with "--", so "--log --practice" logs to that name. "--" ends the options, and anything
  // after it is an unexpected argument, as is "-" alone. Help outranks version, practice and an
  // empty --config value, but not an unexpected argument or an unknown option. Several unknown
  // options are named in one message. An empty --config or --log value fails.
  const std::vector<Case> cases = {
      {{"vantro"}, A::Run, "", "", ""},
      {{"vantro", "--config", "/tmp/a.ini"}, A::Run, "/tmp/a.ini", "", ""},
      {{"vantro", "--log", "/tmp/v.log", "--config=/x.ini"}, A::Run, "/x.ini", "/tmp/v.log", ""},
      {{"vantro", "--config", "/a.ini", "--config", "/b.ini"}, A::Run, "/b.ini", "", ""},
      {{"vantro", "--log", "--practice"}, A::Run, "", "--practice", ""},
      {{"vantro", "--"}, A::Run, "", "", ""},
      {{"vantro", "--help"}, A::ShowHelp, "", "", "Usage: vantro [options]\n"},
      {{"vantro", "-h"}, A::ShowHelp, "", "", "Usage: vantro [options]\n"},
      {{"vantro", "--version"}, A::ShowVersion, "", "", "vantro 5.1"},
      {{"vantro", "--version", "--help"}, A::ShowHelp, "", "", "Usage:"},
      {{"vantro", "--practice"}, A::OpenPractice, "", "", ""},
      {{"vantro", "--practice", "--help"}, A::ShowHelp, "", "", "Usage:"},
      {{"vantro", "--help", "--config="}, A::ShowHelp, "", "", "Usage:"},
      {{"vantro", "--practice", "extra"}, A::Fail, "", "", "unexpected argument 'extra'"},
      {{"vantro", "--help", "extra"}, A::Fail, "", "", "unexpected argument 'extra'"},
      {{"vantro", "extra"}, A::Fail, "", "", "unexpected argument 'extra'"},
      {{"vantro", "-"}, A::Fail, "", "", "unexpected argument '-'"},
      {{"vantro", "--", "--help"}, A::Fail, "", "", "unexpected argument '--help'"},
      {{"vantro", "--bogus"}, A::Fail, "", "", "Unknown option 'bogus'."},
      {{"vantro", "-x"}, A::Fail, "", "", "Unknown option 'x'."},
      {{"vantro", "--bogus=1", "--other"}, A::Fail, "", "", "Unknown options: bogus, other."},
      {{"vantro", "--help", "--bogus"}, A::Fail, "", "", "Unknown option 'bogus'."},
      {{"vantro", "--log"}, A::Fail, "", "", "Missing value after '--log'."},
      {{"vantro", "--ticker-url"}, A::Fail, "", "", "Missing value after '--ticker-url'."},
      {{"vantro", "--practice=yes"}, A::Fail, "", "", "Unexpected value after '--practice'."},
      {{"vantro", "--config="}, A::Fail, "", "", "--config needs a file name"},
      {{"vantro", "--config", ""}, A::Fail, "", "", "--config needs a file name"},
      {{"vantro", "--log="}, A::Fail, "", "", "--log needs a file name"},
      {{"vantro", "--practice", "--log="}, A::Fail, "", "", "--log needs a file name"},
  };
  for (const Case& c : cases) {
    std::string call;
    // The joined arguments label each case in the failure output.
    for (const std::string& argument : c.arguments) call += argument + " ";
    SCOPED_TRACE(call);
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.configPath, c.config);
    EXPECT_EQ(line.logPath, c.log);
    // Help is checked only by its opening, since another test compares the whole text.
    if (c.action == A::ShowHelp) {
      EXPECT_EQ(line.text.substr(0, c.text.size()), c.text);
    } else {
      EXPECT_EQ(line.text, c.text);
    }
  }
}

TEST(CommandLineTest, ReadsTheTickerAddressAndTheWaysToTurnTheTickerOff) {
  const std::string other = "http://127.0.0.1:8080/news.txt";
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    bool controlHeld;
    TickerOptions expected;
  };
  // Holding Control at start-up turns the ticker off just as --no-ticker does. --no-ticker still
  // keeps any address given with it, with only the flag set to false.
  const std::vector<Case> cases = {
      {"nothing given", {}, false, {DEFAULT_TICKER_URL, true}},
      {"another address", {"--ticker-url", other}, false, {other, true}},
      {"address with equals sign", {"--ticker-url=" + other}, false, {other, true}},
      {"turned off", {"--no-ticker"}, false, {DEFAULT_TICKER_URL, false}},
      {"Control held at start-up", {}, true, {DEFAULT_TICKER_URL, false}},
      {"turned off with an address",
       {"--no-ticker", "--ticker-url", "http://127.0.0.1/"},
       false,
       {"http://127.0.0.1/", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // parseCommandLine expects the program name as its first argument, so it is put in front of
    // each case's arguments.
    std::vector<std::string> arguments = {"vantro"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine line = parseCommandLine(arguments);
    // Every case here must parse as a plain run; if it does not, the failure message is shown.
    ASSERT_EQ(line.action, A::Run) << line.text;
    EXPECT_EQ(tickerOptionsAtStartup(line.ticker, c.controlHeld), c.expected);
  }
}

TEST(CommandLineTest, AFrontEndsOwnOptionsAreReadAndListed) {
  // An option with a value name such as NAME needs a value, while one with an empty value name is
  // a flag.
  const std::vector<FrontEndOption> own = {{"shade", "NAME", "Paint the window in NAME."},
                                           {"quiet", "", "Say nothing."}};
  const CommandLine line =
      parseCommandLine({"vantro", "--shade=blue", "--quiet", "--log", "/l"}, own);
  EXPECT_EQ(line.action, A::Run);
  EXPECT_EQ(line.logPath, "/l");
  // A flag is stored with an empty value, and options that were not given are absent from the map.
  EXPECT_EQ(line.frontEndValues,
            (std::map<std::string, std::string>{{"shade", "blue"}, {"quiet", ""}}));
  EXPECT_TRUE(parseCommandLine({"vantro"}, own).frontEndValues.empty());
  EXPECT_EQ(parseCommandLine({"vantro", "--shade"}, own).text, "Missing value after '--shade'.");
  // Another front end does not know them.
  EXPECT_EQ(parseCommandLine({"vantro", "--quiet"}).text, "Unknown option 'quiet'.");

  const std::string help = parseCommandLine({"vantro", "--help"}, own).text;
  EXPECT_NE(help.find("  --shade <NAME>      Paint the window in NAME.\n"), std::string::npos)
      << help;
  // The shared options are listed before the front end's own.
  EXPECT_LT(help.find("--log"), help.find("--shade"));
}

TEST(CommandLineTest, HelpListsEveryOptionInColumnsThatFitALine) {
  const std::string help = parseCommandLine({"vantro", "--help"}).text;
  // Option names are padded to one column, and a description too long for the line wraps onto a
  // new line indented to that column.
  EXPECT_EQ(help,
            "Usage: vantro [options]\n"
            "Finds the balloon game in the browser, shows hints and plays it.\n"
            "\n"
            "Options:\n"
            "  -h, --help          Show this help and exit.\n"
            "  --version           Show the version and exit.\n"
            "  --config <FILE>     Keep the options in FILE instead of Quillet.ini in the\n"
            "                      usual place.\n"
            "  --log <FILE>        Write one line per controller event to FILE.\n"
            "  --practice          Open the practice game in the web browser and exit.\n"
            "  --ticker-url <url>  Fetch the news ticker from <url> (default\n"
            "                      https://vantro.app/tickertext/ticker.txt).\n"
            "  --no-ticker         Do not show the news ticker.\n");
}

}  // namespace
}  // namespace vantro

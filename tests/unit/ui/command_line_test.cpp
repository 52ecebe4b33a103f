/*
 * Checks that parseCommandLine turns an argument list into an action plus config and log paths. An
 * unknown option, a stray word, a missing value or an empty path each yields Fail. Help, version
 * and failure messages all travel in the text field.
 */
#include "ui/qt/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

TEST(CommandLineTest, ReadsOptionsAndRefusesMistakes) {
  using A = CommandLine::Action;
  struct Case {
    std::vector<std::string> arguments;
    A action;
    std::string config;
    std::string log;
  };
  // The first argument is the program name. A path is read from either "--config value" or
  // "--config=value". Help wins even after --practice.
  const std::vector<Case> cases = {
      {{"vantro"}, A::Run, "", ""},
      {{"vantro", "--config", "/tmp/a.ini"}, A::Run, "/tmp/a.ini", ""},
      {{"vantro", "--log", "/tmp/v.log", "--config=/x.ini"}, A::Run, "/x.ini", "/tmp/v.log"},
      {{"vantro", "--help"}, A::ShowHelp, "", ""},
      {{"vantro", "-h"}, A::ShowHelp, "", ""},
      {{"vantro", "--version"}, A::ShowVersion, "", ""},
      {{"vantro", "--practice"}, A::OpenPractice, "", ""},
      {{"vantro", "--practice", "--help"}, A::ShowHelp, "", ""},
      {{"vantro", "--practice", "extra"}, A::Fail, "", ""},
      {{"vantro", "--bogus"}, A::Fail, "", ""},
      {{"vantro", "--log"}, A::Fail, "", ""},
      {{"vantro", "extra"}, A::Fail, "", ""},
      {{"vantro", "--config="}, A::Fail, "", ""},
      {{"vantro", "--config", ""}, A::Fail, "", ""},
      {{"vantro", "--log="}, A::Fail, "", ""},
  };
  for (const Case& c : cases) {
    // Failures are labelled by the last argument. Some cases share one, such as "extra" and
    // "--help".
    SCOPED_TRACE(c.arguments.back());
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.configPath, c.config);
    EXPECT_EQ(line.logPath, c.log);
    // Only Run and OpenPractice come back without a message to print.
    if (c.action != A::Run && c.action != A::OpenPractice) {
      EXPECT_FALSE(line.text.empty());
    }
  }
}

TEST(CommandLineTest, TickerOptionsAreRead) {
  EXPECT_TRUE(parseCommandLine({"vantro"}).ticker.enabled);
  EXPECT_FALSE(parseCommandLine({"vantro", "--no-ticker"}).ticker.enabled);
  EXPECT_EQ(parseCommandLine({"vantro", "--ticker-url", "http://127.0.0.1:9/t.txt"}).ticker.url,
            "http://127.0.0.1:9/t.txt");
}

// The help text must mention each listed option by its long name.
TEST(CommandLineTest, HelpNamesEveryOption) {
  const std::string help = parseCommandLine({"vantro", "--help"}).text;
  for (const char* option : {"--config", "--log", "--practice", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace vantro

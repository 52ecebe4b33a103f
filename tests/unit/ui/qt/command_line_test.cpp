/*
 * Checks parseQtCommandLine, which accepts the plain command line's options and failures and
 * returns the same action enum, plus a --desktop choice. resolveDesktop turns that choice and a
 * Wayland display value into a concrete desktop. Session follows the value: unset or empty gives
 * X11, set gives Wayland. An explicit choice is kept regardless.
 */
#include "ui/qt/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

TEST(QtCommandLineTest, ReadsOptionsAndRefusesMistakes) {
  using A = CommandLine::Action;
  struct Case {
    std::vector<std::string> arguments;
    A action;
    std::string config;
    std::string log;
  };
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
  // Same table as the plain parser, checked through the Qt result type.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const QtCommandLine line = parseQtCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.configPath, c.config);
    EXPECT_EQ(line.logPath, c.log);
    if (c.action != A::Run && c.action != A::OpenPractice) {
      EXPECT_FALSE(line.text.empty());
    }
  }
}

TEST(QtCommandLineTest, TickerOptionsAreRead) {
  EXPECT_TRUE(parseQtCommandLine({"vantro"}).ticker.enabled);
  EXPECT_FALSE(parseQtCommandLine({"vantro", "--no-ticker"}).ticker.enabled);
  EXPECT_EQ(parseQtCommandLine({"vantro", "--ticker-url", "http://127.0.0.1:9/t.txt"}).ticker.url,
            "http://127.0.0.1:9/t.txt");
}

TEST(QtCommandLineTest, DesktopIsChosenOrFollowsTheSession) {
  using D = DesktopChoice;
  EXPECT_EQ(parseQtCommandLine({"vantro"}).desktop, D::Session);
  EXPECT_EQ(parseQtCommandLine({"vantro", "--desktop", "x11"}).desktop, D::X11);
  EXPECT_EQ(parseQtCommandLine({"vantro", "--desktop=wayland"}).desktop, D::Wayland);
  // An unknown desktop fails, and its message names both allowed values.
  const QtCommandLine wrong = parseQtCommandLine({"vantro", "--desktop", "mir"});
  EXPECT_EQ(wrong.action, CommandLine::Action::Fail);
  EXPECT_NE(wrong.text.find("x11 or wayland"), std::string::npos);

  struct Case {
    D choice;
    const char* waylandDisplay;
    D resolved;
  };
  // Traced: Session with "wayland-0" resolves to Wayland, while X11 with the same value stays X11.
  const Case cases[] = {
      {D::Session, nullptr, D::X11},         {D::Session, "", D::X11},
      {D::Session, "wayland-0", D::Wayland}, {D::X11, "wayland-0", D::X11},
      {D::Wayland, nullptr, D::Wayland},
  };
  for (const Case& c : cases) {
    // The label prints the choice as a number and "unset" for a null display value.
    EXPECT_EQ(resolveDesktop(c.choice, c.waylandDisplay), c.resolved)
        << static_cast<int>(c.choice) << " " << (c.waylandDisplay ? c.waylandDisplay : "unset");
  }
}

// Unlike the plain parser's help, this one must also list --desktop.
TEST(QtCommandLineTest, HelpNamesEveryOption) {
  const std::string help = parseQtCommandLine({"vantro", "--help"}).text;
  for (const char* option :
       {"--config", "--log", "--desktop", "--practice", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace vantro

/*
 * Runs the built program as a child process under different environments and arguments, checking
 * its exit code and the start of its output. Version and help exit 0 and an unknown option exits
 * 2. A missing or unreachable X display, or an unwritable log file, exits 1. The display check
 * applies even to --practice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "unit/support/tool_run.h"

namespace vantro {
namespace {

using testing::runTool;
using testing::toolPath;

TEST(ProgramTest, AnswersTheCommandLineAndRefusesToRunWithoutAnXDisplay) {
  struct Case {
    std::string environment;  // prefix of the command, e.g. "env -u DISPLAY"
    std::string arguments;
    int exitCode;
    std::string output;  // the start of what it prints
  };
  const std::vector<Case> cases = {
      {"", "--version", 0, "vantro 5.1"},
      {"", "--help", 0, "Usage: vantro [options]"},
      {"", "--bogus", 2, "vantro: Unknown option 'bogus'."},
      {"env -u DISPLAY", "", 1, "vantro: no X11 display: DISPLAY is not set\n"},
      {"env DISPLAY=", "--log /dev/null", 1, "vantro: no X11 display: DISPLAY is not set\n"},
      {"env -u DISPLAY", "--practice", 1, "vantro: no X11 display: DISPLAY is not set\n"},
      {"env DISPLAY=:7391", "", 1, "vantro: no X11 display: cannot open X display :7391\n"},
      {"", "--log /nonexistent-folder/v.log", 1,
       "vantro: cannot write the log file /nonexistent-folder/v.log\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment + " vantro " + c.arguments);
    const testing::ToolRun run = runTool(c.environment + " " + toolPath("vantro"), c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Only a prefix is compared, so later output does not matter.
    EXPECT_EQ(run.output.substr(0, c.output.size()), c.output);
    // Every exit-1 failure prints exactly one line.
    if (c.exitCode == 1) {
      EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
  }
}

}  // namespace
}  // namespace vantro

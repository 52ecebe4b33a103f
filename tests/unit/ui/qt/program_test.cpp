/*
 * Runs the built vantro executable through a shell command, with an optional environment prefix,
 * and checks its exit code and the start of what it prints. The cases give 0 for --version and
 * --help, 2 for a bad option or an empty --config, and 1 when no X display can be opened. A
 * failure for want of a display prints exactly one line. The second test checks that a run failing
 * for want of a display does not overwrite an existing --log file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "helpers/tool_run.h"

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
      {"", "--config=", 2, "vantro: --config needs a file name (try --help)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment + " vantro " + c.arguments);
    // The prefix and the tool path are joined with a space, so an empty prefix leaves only a
    // leading space in front of the command.
    const testing::ToolRun run = runTool(c.environment + " " + toolPath("vantro"), c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Only the first c.output.size() characters are compared; shorter output is compared whole and
    // so fails.
    EXPECT_EQ(run.output.substr(0, c.output.size()), c.output);
    // Display failures must print just their one error line, so the count of newlines is checked
    // as well.
    if (c.exitCode == 1) {
      EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
  }
}

TEST(ProgramTest, ALogFileIsLeftAloneWhenThereIsNoDisplay) {
  // The process id in the name keeps runs in separate processes from sharing one log file.
  const std::string log =
      ::testing::TempDir() + "/vantro-" + std::to_string(testing::processId()) + ".log";
  { std::ofstream(log) << "the last run's events\n"; }
  const testing::ToolRun run = runTool("env -u DISPLAY " + toolPath("vantro"), "--log " + log);
  EXPECT_EQ(run.exitCode, 1);
  std::ifstream in(log);
  std::string first;
  std::getline(in, first);
  // The first line is still the one written before the run, so the file was neither truncated nor
  // started over.
  EXPECT_EQ(first, "the last run's events");
  std::remove(log.c_str());
}

}  // namespace
}  // namespace vantro

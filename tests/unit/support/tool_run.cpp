/*
 * Locates built programs in the build's bin folder and runs one through the shell. The input is
 * fed from a temporary file, and the result holds stdout and stderr merged together with the exit
 * code.
 */
#include "unit/support/tool_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace vantro::testing {

std::string toolPath(const std::string& name) {
  return std::string(VANTRO_BINARY_DIR) + "/bin/" + name;
}

ToolRun runTool(const std::string& tool, const std::string& arguments, const std::string& input) {
  // Test cases run as parallel processes: each needs an input file of its own.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string inputPath = ::testing::TempDir() + "vantro_tool_" +
                                (test != nullptr ? test->name() : "input") + "_" +
                                std::to_string(getpid()) + ".txt";
  std::ofstream(inputPath) << input;
  ToolRun run;
  // 2>&1 merges the tool's error messages into the captured output; stdin is redirected from the
  // per-test input file.
  FILE* pipe = popen((tool + " " + arguments + " < " + inputPath + " 2>&1").c_str(), "r");
  if (pipe != nullptr) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = pclose(pipe);
    // A tool ended by a signal reports -1; if popen fails, run keeps its default fields.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::remove(inputPath);
  return run;
}

}  // namespace vantro::testing

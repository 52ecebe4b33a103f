#include "helpers/tool_run.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace vantro::testing {

std::string toolPath(const std::string& name) {
#ifdef _WIN32
  return std::string(VANTRO_BINARY_DIR) + "/bin/" + name + ".exe";
#else
  return std::string(VANTRO_BINARY_DIR) + "/bin/" + name;
#endif
}

int processId() {
#ifdef _WIN32
  return ::_getpid();
#else
  return static_cast<int>(::getpid());
#endif
}

namespace {

#ifdef _WIN32
FILE* openPipe(const std::string& command) {
  // cmd.exe takes the whole line as one command when it is quoted once more. Text mode reads the
  // program's CRLF line ends as "\n", as its user sees them.
  return ::_popen(("\"" + command + "\"").c_str(), "r");
}
int closePipe(FILE* pipe) {
  return ::_pclose(pipe);
}
#else
FILE* openPipe(const std::string& command) {
  return ::popen(command.c_str(), "r");
}
int closePipe(FILE* pipe) {
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

}  // namespace

ToolRun runTool(const std::string& tool, const std::string& arguments, const std::string& input) {
  // Test cases run as parallel processes: each needs an input file of its own.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string inputPath = ::testing::TempDir() + "vantro_tool_" +
                                (test != nullptr ? test->name() : "input") + "_" +
                                std::to_string(processId()) + ".txt";
  std::ofstream(inputPath) << input;
  ToolRun run;
#ifdef _WIN32
  // cmd.exe would read a path starting with "/" as a switch unless it is quoted.
  FILE* pipe = openPipe("\"" + tool + "\" " + arguments + " < \"" + inputPath + "\" 2>&1");
#else
  // `tool` may carry shell words before the program (an environment setting).
  FILE* pipe = openPipe(tool + " " + arguments + " < " + inputPath + " 2>&1");
#endif
  if (pipe != nullptr) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    run.exitCode = closePipe(pipe);
  }
  std::filesystem::remove(inputPath);
  return run;
}

}  // namespace vantro::testing

#pragma once

#include <string>

namespace vantro::testing {

// One run of a program of build/bin, as a user runs it from a shell.
struct ToolRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// The path of a program in build/bin.
std::string toolPath(const std::string& name);

// This test process's id, to keep the files of parallel test processes apart.
int processId();

// Runs `tool` with `arguments` (shell words), feeding `input` on standard input.
ToolRun runTool(const std::string& tool, const std::string& arguments,
                const std::string& input = "");

}  // namespace vantro::testing

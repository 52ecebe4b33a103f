#pragma once

#include <string>
#include <vector>

#include "core/ticker/ticker_options.h"

namespace vantro {

// vantro [--config FILE] [--log FILE] [--no-ticker] [--ticker-url URL] [--practice] [--help]
//        [--version]
struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, OpenPractice, Fail };
  Action action = Action::Run;
  std::string configPath;  // empty: the usual place
  std::string logPath;     // empty: nothing is logged
  std::string text;        // the help or version text, or the error for Fail
  TickerOptions ticker;
};

// Reads the arguments (UTF-8; arguments[0] is the program), before any window is made.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace vantro

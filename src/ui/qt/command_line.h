#pragma once

#include <string>
#include <vector>

#include "core/ticker/ticker_options.h"

namespace vantro {

// vantro [--config FILE] [--log FILE] [--practice] [--help] [--version]
struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, OpenPractice, Fail };
  Action action = Action::Run;
  std::string configPath;  // empty: the usual place
  std::string logPath;     // empty: nothing is logged
  std::string text;        // the help or version text, or the error for Fail
  TickerOptions ticker;    // --ticker-url, --no-ticker (the Control key is checked later)
};

// Reads the arguments (arguments[0] is the program) without needing a running application,
// so help, version and mistakes are answered before any display is opened.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace vantro

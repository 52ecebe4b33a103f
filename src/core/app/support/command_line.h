#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ticker/ticker_options.h"

namespace vantro {

// An option only one front end has, such as the Qt program's choice of desktop.
struct FrontEndOption {
  std::string name;       // without the dashes
  std::string valueName;  // shown in the help; empty for a switch
  std::string description;
};

// vantro [--config FILE] [--log FILE] [--practice] [--ticker-url URL] [--no-ticker] [--help]
//        [--version], and the front end's own options.
struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, OpenPractice, Fail };
  Action action = Action::Run;
  std::string configPath;  // empty: the usual place
  std::string logPath;     // empty: nothing is logged
  std::string text;        // the help or version text, or the error for Fail
  TickerOptions ticker;    // --ticker-url, --no-ticker (the Control key is checked later)
  // The front end's own options that were given, by name: the value, or empty for a switch.
  std::map<std::string, std::string> frontEndValues;
};

// Reads the arguments (UTF-8; arguments[0] is the program) before any window or display is
// opened, so help, version and mistakes are answered first. The front end's options come in the
// help after --log, in the order given.
CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<FrontEndOption>& frontEndOptions = {});

}  // namespace vantro

/*
 * Turns the program's arguments into a CommandLine in two stages. One pass over them records the
 * flags and the values of the valued options, and stops at the first unknown option, stray
 * argument or missing value. Then a fixed precedence picks the action: help, then version, then
 * rejection of empty file names, then practice, and otherwise a normal run carrying the paths and
 * ticker settings.
 */
#include "ui/win32/command_line.h"

#include <optional>

namespace vantro {

namespace {

const char HELP_TEXT[] =
    "Usage: vantro [options]\n"
    "Finds the balloon game in the browser, shows hints and plays it.\n"
    "\n"
    "Options:\n"
    "  -h, --help        Show this help and exit.\n"
    "  --version         Show the version and exit.\n"
    "  --config FILE     Keep the options in FILE instead of Quillet.ini in the usual place.\n"
    "  --log FILE        Write one line per controller event to FILE.\n"
    "  --practice        Open the practice game in the web browser and exit.\n"
    "  --ticker-url URL  Fetch the news ticker from URL.\n"
    "  --no-ticker       Do not show the news ticker.\n";

CommandLine failure(std::string text) {
  CommandLine result;
  result.action = CommandLine::Action::Fail;
  result.text = std::move(text);
  return result;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  bool help = false, version = false, practice = false;
  std::optional<std::string> config, log, tickerUrl;
  bool noTicker = false;
  // Starts at 1 because arguments[0] is the program itself.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string argument = arguments[i];
    std::optional<std::string> inlineValue;
    // Only "--" options may carry an "=value": "--log=run.txt" becomes argument "--log" with
    // inline value "run.txt"; "-h=x" is not split.
    if (argument.rfind("--", 0) == 0) {
      const std::size_t equals = argument.find('=');
      if (equals != std::string::npos) {
        inlineValue = argument.substr(equals + 1);
        argument.resize(equals);
      }
    }
    // Takes the inline value when there is one, else consumes the next argument by advancing i;
    // false when the list ends first.
    const auto value = [&](std::optional<std::string>& target) -> bool {
      if (inlineValue) {
        target = *inlineValue;
        return true;
      }
      if (i + 1 >= arguments.size()) return false;
      target = arguments[++i];
      return true;
    };
    if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else if (argument == "--practice") {
      practice = true;
    } else if (argument == "--no-ticker") {
      noTicker = true;
    } else if (argument == "--config" || argument == "--log" || argument == "--ticker-url") {
      std::optional<std::string>& target = argument == "--config" ? config
                                           : argument == "--log"  ? log
                                                                  : tickerUrl;
      // "--log" as the last argument fails with "Missing value after '--log'."; "--log=" passes
      // here with an empty value, which is rejected further down.
      if (!value(target)) return failure("Missing value after '" + argument + "'.");
    } else if (argument.rfind("-", 0) == 0) {
      // Reports the name without its dashes: "--foo" gives "Unknown option 'foo'.".
      return failure("Unknown option '" + argument.substr(argument.find_first_not_of('-')) + "'.");
    } else {
      return failure("unexpected argument '" + argument + "'");
    }
  }
  // Help wins over everything parsed so far, version included, even over an empty --config or
  // --log.
  if (help) {
    result.action = CommandLine::Action::ShowHelp;
    result.text = HELP_TEXT;
    return result;
  }
  if (version) {
    result.action = CommandLine::Action::ShowVersion;
    result.text = "vantro 5.1";
    return result;
  }
  // An empty name would quietly fall back to the usual place, or to no log at all.
  if (config && config->empty()) return failure("--config needs a file name");
  if (log && log->empty()) return failure("--log needs a file name");
  // Practice returns before the paths and ticker settings are copied, so those are ignored with
  // it.
  if (practice) {
    result.action = CommandLine::Action::OpenPractice;
    return result;
  }
  result.configPath = config.value_or("");
  result.logPath = log.value_or("");
  if (tickerUrl) result.ticker.url = *tickerUrl;
  // The ticker is on unless --no-ticker was given; a --ticker-url alone does not turn it off.
  result.ticker.enabled = !noTicker;
  return result;
}

}  // namespace vantro

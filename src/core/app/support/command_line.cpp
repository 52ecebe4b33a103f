/*
 * Parses the program's arguments into a CommandLine. An option table is built from the common
 * options and the front end's own, and the arguments are read against it into named values, stray
 * arguments and unknown names; only then is their meaning checked. A reading error wins over
 * unknown names, which win over stray arguments. The same table also gives the help text, wrapped
 * to HELP_WIDTH columns. Help wins over version, and both are answered before any option value is
 * checked.
 */
#include "core/app/support/command_line.h"

#include <algorithm>
#include <optional>

#include "core/app/support/program_identity.h"

namespace vantro {

namespace {

// The widest a help line may be; descriptions wrap to whatever is left after the option column.
constexpr std::size_t HELP_WIDTH = 79;

struct Option {
  std::string names;      // as the help shows them: "-h, --help"
  std::string name;       // without the dashes
  std::string valueName;  // empty: a switch
  std::string description;
};

// The common options in the order the help lists them, the front end's after --log.
std::vector<Option> optionTable(const std::vector<FrontEndOption>& frontEndOptions) {
  // The table's order is the help's order. findOption returns the first entry whose name matches,
  // so a front-end option that shares a common option's name is never found.
  std::vector<Option> options = {
      {"-h, --help", "help", "", "Show this help and exit."},
      {"--version", "version", "", "Show the version and exit."},
      {"--config", "config", "FILE",
       "Keep the options in FILE instead of Quillet.ini in the usual place."},
      {"--log", "log", "FILE", "Write one line per controller event to FILE."},
  };
  for (const FrontEndOption& own : frontEndOptions) {
    options.push_back({"--" + own.name, own.name, own.valueName, own.description});
  }
  options.push_back(
      {"--practice", "practice", "", "Open the practice game in the web browser and exit."});
  options.push_back(
      {"--ticker-url", "ticker-url", "url",
       std::string("Fetch the news ticker from <url> (default ") + DEFAULT_TICKER_URL + ")."});
  options.push_back({"--no-ticker", "no-ticker", "", "Do not show the news ticker."});
  return options;
}

// Words of `text` in lines of at most `width` characters (a longer word has a line of its own).
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // A line is closed only when it already holds a word, so a word wider than `width` stands
    // alone and unbroken. With width 3, "a b c" gives "a b" and "c".
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    // end + 1 skips the space. After the last word it passes text.size() and ends the loop. Two
    // spaces in a row give an empty word, which still costs a separating space.
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string helpText(const std::vector<Option>& options) {
  std::vector<std::string> columns;
  std::size_t columnWidth = 0;
  for (const Option& option : options) {
    columns.push_back(option.names +
                      (option.valueName.empty() ? "" : " <" + option.valueName + ">"));
    columnWidth = std::max(columnWidth, columns.back().size());
  }
  // Two spaces go before the option column and two after it. With no front-end options, the widest
  // entry is "--ticker-url <url>" at 18 characters, so descriptions start at column 22 and wrap at
  // 57.
  const std::size_t indent = 2 + columnWidth + 2;
  std::string text =
      "Usage: vantro [options]\n"
      "Finds the balloon game in the browser, shows hints and plays it.\n"
      "\n"
      "Options:\n";
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::vector<std::string> lines = wrapped(options[i].description, HELP_WIDTH - indent);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const std::string left = line == 0 ? "  " + columns[i] : "";
      // `left` is never longer than `indent`, so the padding count cannot wrap around. Follow-on
      // lines pad the whole indent.
      text += left + std::string(indent - left.size(), ' ') + lines[line] + "\n";
    }
  }
  return text;
}

CommandLine failure(std::string text) {
  CommandLine result;
  result.action = CommandLine::Action::Fail;
  result.text = std::move(text);
  return result;
}

const Option* findOption(const std::vector<Option>& options, const std::string& name) {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&name](const Option& option) { return option.name == name; });
  return found == options.end() ? nullptr : &*found;
}

// What the arguments say before their meaning is checked: each option given, by name, with
// its last value; the arguments that are no option; the names no option has.
struct Given {
  std::map<std::string, std::string> options;
  std::vector<std::string> positional;
  std::vector<std::string> unknown;
  std::string error;  // a value missing or one that was not asked for
};

Given readArguments(const std::vector<std::string>& arguments, const std::vector<Option>& options) {
  Given given;
  bool optionsEnded = false;
  // arguments[0], the program, is skipped. Reading stops at the first error, so later arguments
  // are never looked at.
  for (std::size_t i = 1; i < arguments.size() && given.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-", any word not starting with a dash, and everything after "--" are positional.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      given.positional.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const bool isLong = argument[1] == '-';
    std::string name = argument.substr(isLong ? 2 : 1);
    std::optional<std::string> inlineValue;
    // Only long options take an inline value: --log=a.txt gives the name log and the value a.txt.
    // A short option keeps any '=' in its name, so -h=x is unknown.
    const std::size_t equals = isLong ? name.find('=') : std::string::npos;
    if (equals != std::string::npos) {
      inlineValue = name.substr(equals + 1);
      name.resize(equals);
    }
    // The one short option is -h.
    const Option* option =
        isLong || name == "h" ? findOption(options, isLong ? name : "help") : nullptr;
    if (option == nullptr) {
      given.unknown.push_back(name);
    } else if (option->valueName.empty()) {
      if (inlineValue) given.error = "Unexpected value after '--" + name + "'.";
      // A switch is recorded even when an error was just set, but the loop then stops and the
      // error is what parseCommandLine returns.
      given.options[option->name] = "";
    } else if (inlineValue) {
      given.options[option->name] = *inlineValue;
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken as the value even when it starts with a dash: --log --help logs
      // to a file named --help.
      given.options[option->name] = arguments[++i];
    } else {
      given.error = "Missing value after '" + argument + "'.";
    }
  }
  return given;
}

std::string unknownText(const std::vector<std::string>& unknown) {
  if (unknown.size() == 1) return "Unknown option '" + unknown.front() + "'.";
  std::string names;
  for (const std::string& name : unknown) names += (names.empty() ? "" : ", ") + name;
  return "Unknown options: " + names + ".";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<FrontEndOption>& frontEndOptions) {
  const std::vector<Option> options = optionTable(frontEndOptions);
  const Given given = readArguments(arguments, options);
  if (!given.error.empty()) return failure(given.error);
  if (!given.unknown.empty()) return failure(unknownText(given.unknown));
  if (!given.positional.empty()) {
    return failure("unexpected argument '" + given.positional.front() + "'");
  }
  const auto isSet = [&given](const char* name) { return given.options.contains(name); };
  CommandLine result;
  if (isSet("help")) {
    result.action = CommandLine::Action::ShowHelp;
    result.text = helpText(options);
    return result;
  }
  if (isSet("version")) {
    result.action = CommandLine::Action::ShowVersion;
    result.text = std::string("vantro ") + PROGRAM_VERSION;
    return result;
  }
  // An empty name would quietly fall back to the usual place, or to no log at all.
  for (const char* name : {"config", "log"}) {
    if (isSet(name) && given.options.at(name).empty()) {
      return failure(std::string("--") + name + " needs a file name");
    }
  }
  // Front-end values are filled in before the --practice return, so a practice run carries them
  // too. configPath, logPath and the ticker options are set only for a normal run.
  for (const FrontEndOption& own : frontEndOptions) {
    if (given.options.contains(own.name))
      result.frontEndValues[own.name] = given.options.at(own.name);
  }
  if (isSet("practice")) {
    result.action = CommandLine::Action::OpenPractice;
    return result;
  }
  if (isSet("config")) result.configPath = given.options.at("config");
  if (isSet("log")) result.logPath = given.options.at("log");
  if (isSet("ticker-url")) result.ticker.url = given.options.at("ticker-url");
  // The ticker stays on unless --no-ticker is given, whether or not --ticker-url is given.
  result.ticker.enabled = !isSet("no-ticker");
  return result;
}

}  // namespace vantro

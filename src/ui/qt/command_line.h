#pragma once

#include <string>
#include <vector>

#include "core/ticker/ticker_options.h"

namespace vantro {

// Which desktop the game is found and played on.
enum class DesktopChoice {
  Session,  // the session's own: Wayland when WAYLAND_DISPLAY is set, else X11
  X11,      // also in a Wayland session, for a browser that runs under XWayland
  Wayland,
};

// vantro [--config FILE] [--log FILE] [--desktop x11|wayland] [--practice] [--help] [--version]
struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, OpenPractice, Fail };
  Action action = Action::Run;
  std::string configPath;  // empty: the usual place
  std::string logPath;     // empty: nothing is logged
  std::string text;        // the help or version text, or the error for Fail
  TickerOptions ticker;    // --ticker-url, --no-ticker (the Control key is checked later)
  DesktopChoice desktop = DesktopChoice::Session;
};

// The desktop a choice comes to, given the session's WAYLAND_DISPLAY (null or empty when unset).
DesktopChoice resolveDesktop(DesktopChoice choice, const char* waylandDisplay);

// Reads the arguments (arguments[0] is the program) without needing a running application,
// so help, version and mistakes are answered before any display is opened.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace vantro

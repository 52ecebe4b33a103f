#pragma once

#include <string>
#include <vector>

#include "core/app/support/command_line.h"

namespace vantro {

// Which desktop the game is found and played on.
enum class DesktopChoice {
  Session,  // the session's own: Wayland when WAYLAND_DISPLAY is set, else X11
  X11,      // also in a Wayland session, for a browser that runs under XWayland
  Wayland,
};

// The program's command line with the option only this program has: --desktop x11|wayland.
struct QtCommandLine : CommandLine {
  DesktopChoice desktop = DesktopChoice::Session;
};

// The desktop a choice comes to, given the session's WAYLAND_DISPLAY (null or empty when unset).
DesktopChoice resolveDesktop(DesktopChoice choice, const char* waylandDisplay);

// Reads the arguments (arguments[0] is the program) without needing a running application,
// so help, version and mistakes are answered before any display is opened.
QtCommandLine parseQtCommandLine(const std::vector<std::string>& arguments);

}  // namespace vantro

/*
 * Runs the shared command-line parse with one extra option, --desktop, and turns its text into a
 * DesktopChoice. resolveDesktop then settles the Session default from the Wayland display
 * variable.
 */
#include "ui/qt/command_line.h"

namespace vantro {

namespace {

constexpr const char* DESKTOP_OPTION = "desktop";

}  // namespace

QtCommandLine parseQtCommandLine(const std::vector<std::string>& arguments) {
  const std::vector<FrontEndOption> own = {
      {DESKTOP_OPTION, "KIND",
       "Find the game on the x11 or the wayland desktop (default: the session's)."}};
  QtCommandLine result;
  // Fills the shared fields through the base part; desktop stays Session.
  static_cast<CommandLine&>(result) = parseCommandLine(arguments, own);
  const auto desktop = result.frontEndValues.find(DESKTOP_OPTION);
  if (desktop == result.frontEndValues.end()) return result;
  if (desktop->second == "x11") {
    result.desktop = DesktopChoice::X11;
  } else if (desktop->second == "wayland") {
    result.desktop = DesktopChoice::Wayland;
  } else {
    const std::string kind = desktop->second;
    // A bad value discards everything parsed so far, leaving only the failure. kind is copied
    // first because the reset clears the map it points into.
    result = {};
    result.action = CommandLine::Action::Fail;
    result.text = "--desktop takes x11 or wayland, not '" + kind + "'";
  }
  return result;
}

DesktopChoice resolveDesktop(DesktopChoice choice, const char* waylandDisplay) {
  if (choice != DesktopChoice::Session) return choice;
  // Session with WAYLAND_DISPLAY unset or empty gives X11.
  return waylandDisplay != nullptr && *waylandDisplay != '\0' ? DesktopChoice::Wayland
                                                              : DesktopChoice::X11;
}

}  // namespace vantro

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QImage>

#include "ui/qt/dialogs/own_window_watch.h"

// The support commands of the menus. Plain functions, called on the user interface's
// thread; each returns at once (the bug report window stays open on its own). Nothing is sent
// anywhere: pages open in the user's browser, reports are saved as files.
namespace vantro {

// What the commands need from the rest of the program, set once by the application.
struct SupportHooks {
  OwnWindowCallbacks ownWindows;
  // A picture of the game window as it is shown now; a null image when it cannot be taken.
  std::function<QImage(std::uint64_t gameWindow)> captureGameWindow;
};
void setSupportHooks(SupportHooks hooks);

// Opens the feature request page in the user's browser.
void RequestAFeature();
// Opens Vantro's web site in the user's browser.
void Forum();
// Opens Vantro's instructions, shipped with the program, in the user's browser; says so when
// they are not installed.
void HelpFile();
// Opens the practice game, shipped with the program, in the user's browser; says where it
// belongs when it is not installed, or that no browser could be started.
void PracticeGame();
// `vantro --practice`: opens the practice game in the user's browser. On failure writes one
// line to standard error and returns 1; 0 once the browser was asked. A QGuiApplication must
// exist.
int PracticeGameFromCommandLine();
// Opens the "Send Bug Report" window (or brings the open one forward). `origin` says where the
// user came from ("hlpmenu" for the menu); `gameWindow` is the game's window, 0 when none is
// known, and is pictured only if the user asks for it.
void BugReport(const std::string& origin, std::uint64_t gameWindow);

}  // namespace vantro

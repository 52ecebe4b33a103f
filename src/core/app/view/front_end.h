#pragma once

#include <string>

#include "core/app/view/window_view.h"
#include "core/common/geometry.h"
#include "core/platform/desktop.h"
#include "core/platform/timer_service.h"

namespace vantro {

// Everything the core asks of the window that shows it: draw a view, and the few things only a
// toolkit can do. The core decides; the front end draws and hands the user's commands back as
// WindowCommand values (ControllerCommands::OnCommand). The Qt front end implements it; a
// native Windows front end implements the same. The game itself is reached through the
// Desktop, never through the front end.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Draws the main window as `view` says: status texts, button looks, expanded or collapsed,
  // the board frame, topmost, hidden to the tray or shown. Called whenever the view changed;
  // each call carries the whole view.
  virtual void showView(const WindowView& view) = 0;

  // The main window's timers; ticks come back as ControllerCommands::OnTimer.
  virtual TimerService& timers() = 0;
  // Dispatches the window's pending events once and returns. The core's one wait (PumpingWait)
  // calls it between 1 ms sleeps, so timer ticks and commands run inside a waiting step.
  virtual void pumpMessages() = 0;

  // Plays a sound file without waiting; when it cannot be played, the desktop's beep.
  virtual void playSound(const std::string& path) = 0;
  // Whether a screen point lies on the AutoPlay button (the held-button gesture spares it).
  virtual bool isAutoPlayButtonAt(DesktopPoint screen) = 0;

  // Opens a web page in the user's browser; a missing browser is the desktop's to report.
  virtual void openUrl(const std::string& url) = 0;
  // Opens the instructions shipped with the program, or says where they belong.
  virtual void openInstructions() = 0;
  // Opens the practice game shipped with the program, or says where it belongs.
  virtual void openPracticeGame() = 0;
  // The modal options dialog, drawn from the core's options form (Application::optionsForm);
  // what the form commits to the configuration file it applies at once, so nothing comes back.
  virtual void openOptionsDialog() = 0;
  virtual void openAboutDialog() = 0;
  // The "Teach Vantro this game" window (Application::teachPresenter), and forgetting what it
  // taught. Front ends without it do nothing.
  virtual void openTeachDialog() {}
  virtual void useBuiltInArtwork() {}
  // The "Send Bug Report" window (or the open one, brought forward); `gameWindow` 0 when none
  // is known.
  virtual void openBugReport(WindowHandle gameWindow) = 0;
  // Shows a message the user may read and dismiss, without waiting for it: timers and
  // auto-play go on while it is open.
  virtual void showNotice(const std::string& title, const std::string& text) = 0;
  // Ends the program once control returns to the toolkit's event loop, whatever the window's
  // state (shown, minimised, in the tray).
  virtual void quit() = 0;
};

}  // namespace vantro

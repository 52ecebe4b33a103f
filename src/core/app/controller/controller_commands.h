#pragma once

#include "core/app/view/window_command.h"
#include "core/platform/timer_service.h"

namespace vantro {

// What the window hands to the controller: its start-up, its timer ticks and the user's
// commands. The front end calls these on the user-interface thread, and only these; what the
// window shows comes back through FrontEnd::showView.
class ControllerCommands : public TimerReceiver {
 public:
  // The portable part of the main window's start-up: options, placement, sound, statistics
  // texts, the monitor and clock-delay timers. The window is built and shown before.
  virtual void OnInitDialog() = 0;
  // A tick of one of the main window's timers (identifiers in timer_ids.h).
  void OnTimer(int id) override = 0;
  // A game button, a menu item, a tray action or the window's minimising.
  virtual void OnCommand(WindowCommand command) = 0;
  // The options were confirmed and saved: reload them and re-apply the placement.
  virtual void OnOptionsChanged() = 0;
};

}  // namespace vantro

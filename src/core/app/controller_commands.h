#pragma once

namespace vantro {

// What the window hands to the controller: its start-up, its timer ticks and the user's game
// commands. The front end calls these on the user-interface thread, and only these.
class ControllerCommands {
 public:
  virtual ~ControllerCommands() = default;

  // The portable part of the main window's start-up: options, placement, sound, statistics
  // texts, the monitor and clock-delay timers. The window is built and shown before.
  virtual void OnInitDialog() = 0;
  // A tick of one of the main window's timers (identifiers in timer_ids.h).
  virtual void OnTimer(int id) = 0;
  virtual void OnAutoPlay() = 0;
  virtual void OnShowHint() = 0;
  virtual void OnPlayHint() = 0;
  // The user minimised the window (the window minimises as usual; the tray may follow).
  virtual void OnMinimize() = 0;
  // The options were confirmed in the options dialog: reload them and re-apply the placement.
  virtual void OnOptionsChanged() = 0;
  // Whether auto-play runs now (the Collapse command keeps Show Hint disabled while it does).
  virtual bool isAutoPlayOn() const = 0;
};

}  // namespace vantro

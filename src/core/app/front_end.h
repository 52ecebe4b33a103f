#pragma once

#include <string>

#include "core/common/geometry.h"
#include "core/game/move_list.h"
#include "core/game/snapshot.h"
#include "core/platform/timer_service.h"

namespace vantro {

// Everything the controller asks of the window that shows it. The Qt front end implements it;
// a native Windows front end will implement the same. Kept as small as the controller's needs:
// the game itself is reached through the Desktop, never through the front end.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // The main window's timers; ticks come back as Controller::OnTimer.
  virtual TimerService& timers() = 0;

  // Status slots 0..5 (0 state, 1 clock, 2 games, 3 high score, 4 unused, 5 tokens). Repaints the
  // slot at once. False, and nothing changes, for a slot above 5.
  virtual bool setStatusText(int slot, const std::string& text) = 0;

  // The board display: the latest snapshot (its pictures are read from the snapshot records)
  // and the latest answer of the solver.
  virtual void setBoard(const BoardSnapshot& snapshot) = 0;
  virtual void showHint(const MoveList& moves) = 0;

  // Button looks: AutoPlay shows Stop while auto-play runs and the hint buttons are disabled;
  // Collapse shows Expand while the window is collapsed.
  virtual void setAutoPlayLook(bool autoPlayOn) = 0;
  virtual void setExpandedLook(bool expanded) = 0;

  // Window placement.
  virtual void setTopmost(bool topmost) = 0;
  // Hides the (already minimised) window and shows the tray icon in its place.
  virtual void hideToTray() = 0;
  // Whether a screen point lies on the AutoPlay button (the held-button gesture spares it).
  virtual bool isAutoPlayButtonAt(DesktopPoint screen) = 0;

  // Plays a sound file without waiting; when it cannot be played, the desktop's beep.
  virtual void playSound(const std::string& path) = 0;

  // Dispatches the window's pending events once and returns. The core's one wait (PumpingWait)
  // calls it between 1 ms sleeps, so timer ticks and commands run inside a waiting step.
  virtual void pumpMessages() = 0;
};

}  // namespace vantro

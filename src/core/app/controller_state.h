#pragma once

#include <cstdint>
#include <string_view>

#include "core/common/geometry.h"

namespace vantro {

// A calendar moment as the window framework keeps it: days since 30 December 1899, and whether
// the value is usable.
struct DateTime {
  double days = 0.0;
  bool valid = true;
};

// The flags and values the controller's timers, its commands and the move executor share. One
// instance lives for the whole run, owned by the application; only the user-interface thread
// touches it. The waits inside a step dispatch other ticks and commands, which is why the steps
// guard themselves with these flags rather than with locks.
struct ControllerState {
  bool autoPlayOn = false;      // written only by the AutoPlay toggle
  bool singleMoveMode = false;  // auto-play was started by Play Hint and stops after one move
  std::uint32_t singleMoveStartTick = 0;
  bool readyForStep = true;            // no play step is under way
  bool resultSettling = false;         // the statistics wait to read the result screen's numbers
  bool clockEnabled = false;           // the elapsed-time clock may write its text (after 60 s)
  DateTime autoPlayStart;              // when auto-play was last started
  std::uint32_t lastActivityTick = 0;  // the user was last seen idle or moving the mouse
  bool lastActivityTickTaken = false;  // the first play-step tick has set lastActivityTick
  bool primaryButtonSeenDown = false;  // the last check during auto-play saw the button held
  DesktopPoint lastCursorPos{0, 0};    // screen pixels, as the activity check last recorded it
  bool focusGraceUsed = false;         // the keep-in-front timer has granted its one grace
  // The play time limit of this auto-play run has passed: the game in progress finishes, no new
  // one is started. Kept apart from the options, so reloading them cannot lift the limit.
  bool playTimeLimitReached = false;
  // Since when no game window has been seen (taken at the first monitor tick without one), and
  // whether the Wayland notice was given; it is given once a run.
  std::uint32_t gameMissingSinceTick = 0;
  bool gameMissingSinceTaken = false;
  bool waylandNoticeGiven = false;
  // Why auto-play stopped by itself, shown in place of the monitoring text until it starts again.
  std::string_view stopNotice;
};

}  // namespace vantro

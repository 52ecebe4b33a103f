#pragma once

#include <cstdint>
#include <string_view>

#include "core/app/controller/game_missing_notice.h"
#include "core/app/controller/held_button_gesture.h"
#include "core/app/controller/keep_in_front_grace.h"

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
  bool autoPlayOn = false;      // written only by startAutoPlay and stopAutoPlay
  bool singleMoveMode = false;  // auto-play was started by Play Hint and stops after one move
  std::uint32_t singleMoveStartTick = 0;
  bool readyForStep = true;     // no play step is under way
  bool resultSettling = false;  // the statistics wait to read the result screen's numbers
  bool clockEnabled = false;    // the elapsed-time clock may write its text (after 60 s)
  DateTime autoPlayStart;       // when auto-play was last started
  HeldButtonGesture heldButton;
  KeepInFrontGrace keepInFront;
  GameMissingNotice gameMissing;
  // The play time limit of this auto-play run has passed: the game in progress finishes, no new
  // one is started. Kept apart from the options, so reloading them cannot lift the limit.
  bool playTimeLimitReached = false;
  // Why auto-play stopped by itself, shown in place of the monitoring text until it starts again.
  std::string_view stopNotice;
};

}  // namespace vantro

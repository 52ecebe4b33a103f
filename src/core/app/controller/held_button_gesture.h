#pragma once

#include <cstdint>

#include "core/common/geometry.h"

namespace vantro {

// Holding the primary button this long without moving further than this from where it was last
// seen stops auto-play.
inline constexpr std::uint32_t HELD_BUTTON_STOP_MS = 3000;
inline constexpr float HELD_BUTTON_STILL_PX = 15.0F;

// The user's way to stop auto-play from anywhere: hold the primary button down and keep still.
// It is told the button and the pointer at each check, with the time of the check.
class HeldButtonGesture {
 public:
  // Notes whether the button is held while auto-play runs; true while it is. The hold counts
  // from the first check that saw the button down, never from an earlier check that saw it up:
  // the play steps may lie further apart than a hold, and a brief click must not count as one.
  bool follow(bool heldDuringPlay, std::uint32_t tick, DesktopPoint cursor);

  // A play step's check: whether the button has been held still long enough to stop auto-play.
  bool heldStillLongEnough(bool heldDuringPlay, std::uint32_t tick, DesktopPoint cursor);

 private:
  bool seenDown_ = false;
  bool activityTaken_ = false;          // the first play step's check has set lastActivityTick_
  std::uint32_t lastActivityTick_ = 0;  // the user was last seen idle or moving the pointer
  DesktopPoint lastCursor_{0, 0};
};

}  // namespace vantro

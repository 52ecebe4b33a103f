/*
 * Follows a hold of the primary button during auto-play. follow records when and where a hold
 * began, and heldStillLongEnough restarts that time whenever the pointer moves beyond
 * HELD_BUTTON_STILL_PX.
 */
#include "core/app/controller/held_button_gesture.h"

#include "core/play/move_executor.h"

namespace vantro {

bool HeldButtonGesture::follow(bool heldDuringPlay, std::uint32_t tick, DesktopPoint cursor) {
  if (!heldDuringPlay) {
    seenDown_ = false;
    lastActivityTick_ = tick;
    return false;
  }
  if (!seenDown_) {
    seenDown_ = true;
    lastActivityTick_ = tick;
    lastCursor_ = cursor;
  }
  return true;
}

bool HeldButtonGesture::heldStillLongEnough(bool heldDuringPlay, std::uint32_t tick,
                                            DesktopPoint cursor) {
  if (!activityTaken_) {
    lastActivityTick_ = tick;
    activityTaken_ = true;
  }
  if (!follow(heldDuringPlay, tick, cursor)) return false;
  // A hold at (100,100) that drifts to (110,100) keeps its start; reaching (120,100), 20 px away,
  // restarts the 3000 ms count there.
  if (pointDistance(cursor.x, cursor.y, lastCursor_.x, lastCursor_.y) > HELD_BUTTON_STILL_PX) {
    lastCursor_ = cursor;
    lastActivityTick_ = tick;
  }
  return tick - lastActivityTick_ >= HELD_BUTTON_STOP_MS;
}

}  // namespace vantro

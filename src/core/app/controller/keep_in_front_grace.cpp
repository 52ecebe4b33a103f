/*
 * Answers each keep-in-front check: a normal wait while the game is in front or the button is
 * held, then one grace wait, then a bring-to-front that resets the grace.
 */
#include "core/app/controller/keep_in_front_grace.h"

#include "core/app/controller/timer_ids.h"

namespace vantro {

KeepInFrontGrace::Answer KeepInFrontGrace::check(bool gameInFront, bool buttonHeld) {
  if (gameInFront || buttonHeld) return {false, KEEP_IN_FRONT_MS};
  if (!graceUsed_) {
    graceUsed_ = true;
    return {false, KEEP_IN_FRONT_GRACE_MS};
  }
  graceUsed_ = false;
  return {true, KEEP_IN_FRONT_MS};
}

}  // namespace vantro

#pragma once

#include <cstdint>

#include "core/platform/clock.h"
#include "core/platform/event_pump.h"

namespace vantro {

// The one wait of the user-interface thread. A step that must let time pass (the pause between
// two moves, the settling of a result screen) waits here: the window stays alive because the
// front end's pending events are dispatched between 1 ms sleeps of the injected clock. Those
// events run the controller's timers and commands inside the waiting step, so a caller must
// read again, after the wait, whatever they may have changed.
class PumpingWait {
 public:
  PumpingWait(EventPump& pump, Clock& clock) : pump_(pump), clock_(clock) {}
  PumpingWait(const PumpingWait&) = delete;
  PumpingWait& operator=(const PumpingWait&) = delete;

  // Returns once `milliseconds` have passed on the clock (at once for 0), having pumped at least
  // once for any other wait. A wait may run inside another one's pump; each keeps its own time.
  void waitPumping(std::uint32_t milliseconds);

 private:
  EventPump& pump_;
  Clock& clock_;
};

}  // namespace vantro

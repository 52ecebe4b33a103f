/*
 * Pumps events between 1 ms sleeps until the unsigned tick difference, which survives wraparound,
 * reaches the wait.
 */
#include "core/platform/pumping_wait.h"

namespace vantro {

void PumpingWait::waitPumping(std::uint32_t milliseconds) {
  const std::uint32_t start = clock_.tickCount();
  while (clock_.tickCount() - start < milliseconds) {
    pump_.pumpMessages();
    clock_.sleep(1);
  }
}

}  // namespace vantro

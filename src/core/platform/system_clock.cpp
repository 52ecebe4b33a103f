/*
 * Implements the clock on the standard library: steady clock for ticks, system clock for calendar
 * seconds, thread sleep for waits.
 */
#include <chrono>
#include <thread>

#include "core/platform/clock.h"

namespace vantro {

std::uint32_t SystemClock::tickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // Truncating to 32 bits gives the wrap at 2^32 milliseconds that unsigned differences expect.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::int64_t SystemClock::calendarSeconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

void SystemClock::sleep(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace vantro

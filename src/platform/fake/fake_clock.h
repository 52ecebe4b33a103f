#pragma once

#include <cstdint>

#include "core/platform/clock.h"

namespace vantro {

// A clock that only moves when told to: tests advance it, and sleeping advances it at once
// instead of blocking, so code that waits runs instantly and deterministically.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::uint32_t startTick = 0, std::int64_t startCalendarSeconds = 1'700'000'000)
      : tick_(startTick), startCalendarSeconds_(startCalendarSeconds) {}

  std::uint32_t tickCount() override { return tick_; }
  // Follows the ticks: whole seconds elapsed since construction are added to the start value.
  std::int64_t calendarSeconds() override {
    return startCalendarSeconds_ + static_cast<std::int64_t>(elapsedMs_ / 1000);
  }
  void sleep(std::uint32_t milliseconds) override { advance(milliseconds); }

  // Moves time forward; the tick count wraps at 2^32 like the real one.
  void advance(std::uint32_t milliseconds) {
    tick_ += milliseconds;
    elapsedMs_ += milliseconds;
  }
  void setTickCount(std::uint32_t tick) { tick_ = tick; }
  void setCalendarSeconds(std::int64_t seconds) {
    startCalendarSeconds_ = seconds;
    elapsedMs_ = 0;
  }

 private:
  std::uint32_t tick_;
  std::int64_t startCalendarSeconds_;
  std::uint64_t elapsedMs_ = 0;
};

}  // namespace vantro

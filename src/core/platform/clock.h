#pragma once

#include <cstdint>

namespace vantro {

// Time as the program sees it. Injected everywhere time matters, so tests can drive it.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; wraps at 2^32. Take differences unsigned.
  virtual std::uint32_t tickCount() = 0;
  // Calendar time in whole seconds, used to seed pseudo-random generators.
  virtual std::int64_t calendarSeconds() = 0;
  // Blocks the calling thread (no event dispatch).
  virtual void sleep(std::uint32_t milliseconds) = 0;
};

// The machine's monotonic and calendar clocks.
class SystemClock final : public Clock {
 public:
  std::uint32_t tickCount() override;
  std::int64_t calendarSeconds() override;
  void sleep(std::uint32_t milliseconds) override;
};

}  // namespace vantro

#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "core/platform/clock.h"

namespace vantro::solve_tool {

// The machine's clock, with two changes the command line may ask for: a fixed calendar time (so
// every search draws from the same seed), and time counted in playouts (the search reads the
// clock once as it starts and once after every playout, so each read moves time by one).
class ToolClock final : public Clock {
 public:
  ToolClock(std::optional<std::int64_t> fixedSeconds, bool countPlayouts)
      : fixedSeconds_(fixedSeconds), countPlayouts_(countPlayouts) {}

  std::uint32_t tickCount() override {
    return countPlayouts_ ? reads_.fetch_add(1) : system_.tickCount();
  }
  std::int64_t calendarSeconds() override {
    return fixedSeconds_ ? *fixedSeconds_ : system_.calendarSeconds();
  }
  void sleep(std::uint32_t milliseconds) override { system_.sleep(milliseconds); }

 private:
  SystemClock system_;
  const std::optional<std::int64_t> fixedSeconds_;
  const bool countPlayouts_;
  std::atomic<std::uint32_t> reads_{0};
};

}  // namespace vantro::solve_tool

#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/platform/timer_service.h"
#include "platform/fake/fake_clock.h"

namespace vantro {

// Window timers on a FakeClock. Armed timers fall due every interval, like window timers, until
// killed; ticks are delivered only when the test runs time forward (runFor) or when a wait
// pumps (deliverDue from FakeDesktop's pump callback), so a tick can arrive inside another.
class FakeTimerService final : public TimerService {
 public:
  // One setTimer or killTimer call, stamped with the fake clock.
  struct Call {
    enum class Kind { Set, Kill };
    Kind kind = Kind::Set;
    int id = 0;
    std::uint32_t milliseconds = 0;  // Set only
    std::uint32_t tick = 0;

    friend bool operator==(const Call&, const Call&) = default;
  };
  // One tick delivered: which timer, when.
  struct Tick {
    int id = 0;
    std::uint32_t tick = 0;

    friend bool operator==(const Tick&, const Tick&) = default;
  };

  explicit FakeTimerService(FakeClock& clock) : clock_(clock) {}

  void setTimer(int id, std::uint32_t milliseconds) override;
  void killTimer(int id) override;
  bool isTimerArmed(int id) const override { return armed_.contains(id); }

  // Delivers every tick due now, earliest due first (ties in the order they were armed).
  void deliverDue(TimerReceiver& receiver);
  // Moves the clock forward 1 ms at a time, delivering the ticks that fall due.
  void runFor(std::uint32_t milliseconds, TimerReceiver& receiver);

  // The armed identifiers in increasing order, and one timer's interval (0 when not armed).
  std::vector<int> armedIds() const;
  std::uint32_t interval(int id) const;
  const std::vector<Call>& calls() const { return calls_; }
  const std::vector<Tick>& ticks() const { return ticks_; }
  // The Set calls of one timer, in order.
  std::vector<Call> setsOf(int id) const;
  // When the ticks of one timer were delivered, in order.
  std::vector<std::uint32_t> ticksOf(int id) const;

 private:
  struct Armed {
    std::uint32_t interval = 0;
    std::uint32_t due = 0;    // tick count at which it falls due next
    std::uint64_t order = 0;  // arming order, for ties
  };

  FakeClock& clock_;
  std::map<int, Armed> armed_;
  std::uint64_t nextOrder_ = 0;
  std::vector<Call> calls_;
  std::vector<Tick> ticks_;
};

}  // namespace vantro

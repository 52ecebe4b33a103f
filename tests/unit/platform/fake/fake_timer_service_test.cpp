/*
 * Tests FakeTimerService, which keeps periodic timers by id against a FakeClock. It advances the
 * clock in runFor, delivers whatever is due in deliverDue, and logs every set, every kill and
 * every delivered tick. Re-arming a timer restarts its period from the current time. An overdue
 * timer fires once however many periods it missed. A receiver may kill timers, or pump further
 * deliveries, from inside a tick.
 */
#include "platform/fake/fake_timer_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/platform/pumping_wait.h"

namespace vantro {
namespace {

// Records the ticks it receives and lets a case act inside one.
class TickReceiver final : public TimerReceiver {
 public:
  // Stamps each tick with the clock's tick count at delivery, then runs the case's hook.
  explicit TickReceiver(FakeClock& clock) : clock_(clock) {}
  void OnTimer(int id) override {
    received.push_back({id, clock_.tickCount()});
    if (onTick) onTick(id);
  }

  std::vector<FakeTimerService::Tick> received;
  std::function<void(int)> onTick;

 private:
  FakeClock& clock_;
};

using Tick = FakeTimerService::Tick;

TEST(FakeTimerServiceTest, PeriodicUntilKilledAndRestartedWhenArmedAgain) {
  FakeClock clock(100);
  FakeTimerService timers(clock);
  TickReceiver receiver(clock);
  timers.setTimer(7, 30);
  timers.runFor(70, receiver);
  timers.setTimer(7, 50);  // at 170: restarts the count
  timers.runFor(110, receiver);
  timers.killTimer(7);
  timers.runFor(100, receiver);
  // Armed at 100 every 30, the timer fires at 130 and 160 before 170. Re-armed at 170 every 50, it
  // fires at 220 and 270 before 280, where the kill stops it.
  EXPECT_EQ(receiver.received, (std::vector<Tick>{{7, 130}, {7, 160}, {7, 220}, {7, 270}}));
  EXPECT_EQ(timers.ticks(), receiver.received);
  EXPECT_FALSE(timers.isTimerArmed(7));
  using Call = FakeTimerService::Call;
  EXPECT_EQ(timers.calls(), (std::vector<Call>{{Call::Kind::Set, 7, 30, 100},
                                               {Call::Kind::Set, 7, 50, 170},
                                               {Call::Kind::Kill, 7, 0, 280}}));
}

TEST(FakeTimerServiceTest, DueTicksComeInDueOrderAndALateTimerFiresOnce) {
  FakeClock clock(0);
  FakeTimerService timers(clock);
  TickReceiver receiver(clock);
  timers.setTimer(2, 20);
  timers.setTimer(1, 20);
  timers.setTimer(3, 10);
  clock.advance(45);  // every timer is overdue, 3 by several intervals
  timers.deliverDue(receiver);
  // 3 was due first, at 10. 2 and 1 were both due at 20 and come in the order they were set, not
  // by id.
  EXPECT_EQ(receiver.received, (std::vector<Tick>{{3, 45}, {2, 45}, {1, 45}}));
  timers.runFor(10, receiver);
  // The next due time counts from the late delivery at 45, so 3 fires at 55.
  EXPECT_EQ(receiver.received.back(), (Tick{3, 55}));
  // armedIds comes out sorted by id, and an id that was never armed has interval 0.
  EXPECT_EQ(timers.armedIds(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(timers.interval(3), 10u);
  EXPECT_EQ(timers.interval(4), 0u);
}

TEST(FakeTimerServiceTest, AWaitThatPumpsDeliversTicksInsideATick) {
  FakeClock clock(0);
  FakeTimerService timers(clock);
  TickReceiver receiver(clock);
  struct TimerPump final : EventPump {
    std::function<void()> deliver;
    void pumpMessages() override { deliver(); }
  } pump;
  pump.deliver = [&] { timers.deliverDue(receiver); };
  PumpingWait wait(pump, clock);
  receiver.onTick = [&](int id) {
    if (id != 1) return;
    timers.killTimer(1);
    wait.waitPumping(100);  // timer 2 keeps ticking meanwhile
  };
  timers.setTimer(1, 50);
  timers.setTimer(2, 40);
  timers.runFor(200, receiver);
  // Timer 1 fires once at 50 and kills itself. During its 100 ms wait, up to 150, the pump
  // delivers timer 2 at 80 and 120, and the outer run goes on at 160 and 200.
  EXPECT_EQ(timers.ticksOf(1), std::vector<std::uint32_t>{50});
  EXPECT_EQ(timers.ticksOf(2), (std::vector<std::uint32_t>{40, 80, 120, 160, 200}));
}

}  // namespace
}  // namespace vantro

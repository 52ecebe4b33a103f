#include "core/platform/pumping_wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/fake/fake_clock.h"

namespace vantro {
namespace {

// Notes the clock at every pump and runs what the test puts in.
struct RecordingPump final : EventPump {
  explicit RecordingPump(FakeClock& c) : clock(c) {}
  void pumpMessages() override {
    at.push_back(clock.tickCount());
    if (inside) inside();
  }
  FakeClock& clock;
  std::vector<std::uint32_t> at;
  std::function<void()> inside;
};

TEST(PumpingWaitTest, PumpsEveryMillisecondUntilTheTimeHasPassed) {
  struct Case {
    std::uint32_t start;
    std::uint32_t wait;
  };
  // The second case spans the wrap of the tick count.
  for (const Case c : {Case{1000, 25}, Case{0xFFFFFFF0u, 100}, Case{500, 1}}) {
    FakeClock clock(c.start);
    RecordingPump pump(clock);
    PumpingWait wait(pump, clock);
    wait.waitPumping(c.wait);
    EXPECT_EQ(clock.tickCount(), c.start + c.wait);
    ASSERT_EQ(pump.at.size(), c.wait);
    EXPECT_EQ(pump.at.front(), c.start);
    EXPECT_EQ(pump.at.back(), c.start + c.wait - 1);
  }
}

TEST(PumpingWaitTest, AZeroWaitNeitherPumpsNorSleeps) {
  FakeClock clock(7);
  RecordingPump pump(clock);
  PumpingWait wait(pump, clock);
  wait.waitPumping(0);
  EXPECT_TRUE(pump.at.empty());
  EXPECT_EQ(clock.tickCount(), 7u);
}

TEST(PumpingWaitTest, AWaitInsideAPumpKeepsItsOwnTimeAndTheOuterOneEndsAfterIt) {
  FakeClock clock(0);
  RecordingPump pump(clock);
  PumpingWait wait(pump, clock);
  bool nested = false;
  std::uint32_t innerEnded = 0;
  pump.inside = [&] {
    if (nested || clock.tickCount() != 3) return;
    nested = true;
    wait.waitPumping(50);  // a step run by a tick inside the outer wait
    innerEnded = clock.tickCount();
  };
  wait.waitPumping(10);
  EXPECT_EQ(innerEnded, 53u);
  // The outer wait, long over, returns at its next look at the clock.
  EXPECT_EQ(clock.tickCount(), 54u);
}

}  // namespace
}  // namespace vantro

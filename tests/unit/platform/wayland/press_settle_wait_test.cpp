#include "platform/wayland/press_settle_wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vantro {
namespace {

TEST(PressSettleWaitTest, WaitsTwiceTheLongestRecentDelayWithinItsBounds) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> delaysSeen;  // oldest first
    std::uint32_t limitMs;
  };
  const std::vector<Case> cases = {
      // Nothing known yet: the longest wait, so that a slow desktop's first presses are not
      // pressed twice.
      {"none seen", {}, PressSettleWait::MAX_MS},
      // A quick desktop: never shorter than the floor.
      {"quick desktop", {80, 120, 100}, PressSettleWait::MIN_MS},
      {"the longest counts", {200, 450, 300}, 900},
      // A scaled monitor on a loaded machine, and one slower than the ceiling.
      {"slow desktop", {1100, 1400}, 2800},
      {"slower than the ceiling", {5000}, PressSettleWait::MAX_MS},
      {"overflowing", {UINT32_MAX}, PressSettleWait::MAX_MS},
      // A slow spell is forgotten after REMEMBERED quicker presses, not before.
      {"slow spell forgotten", {2000, 100, 100, 100, 100, 100, 100, 100, 100}, 600},
      {"slow spell remembered", {2000, 100, 100, 100, 100, 100, 100, 100}, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PressSettleWait wait;
    for (const std::uint32_t delay : c.delaysSeen) wait.seen(delay);
    EXPECT_EQ(wait.limitMs(), c.limitMs);
  }
}

}  // namespace
}  // namespace vantro

#include "core/app/controller/held_button_gesture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

// One check of the button: when, whether it was held during auto-play, where the pointer was,
// and whether the gesture then says to stop. `step` is a play step's check; the others are the
// monitor's, which only follow the button.
struct Check {
  std::uint32_t tick;
  bool held;
  DesktopPoint cursor;
  bool step;
  bool stops;
};

void run(const char* what, const std::vector<Check>& checks) {
  SCOPED_TRACE(what);
  HeldButtonGesture gesture;
  for (const Check& c : checks) {
    SCOPED_TRACE(c.tick);
    if (c.step) {
      EXPECT_EQ(gesture.heldStillLongEnough(c.held, c.tick, c.cursor), c.stops);
    } else {
      EXPECT_EQ(gesture.follow(c.held, c.tick, c.cursor), c.held);
    }
  }
}

TEST(HeldButtonGestureTest, AStillHoldStopsAfterItsTime) {
  const DesktopPoint at{100, 100};
  run("held still from the first step",
      {{0, true, at, true, false}, {2999, true, at, true, false}, {3000, true, at, true, true}});
  run("counted from the monitor's first sight of the button", {{0, false, at, true, false},
                                                               {1000, true, at, false, false},
                                                               {3999, true, at, true, false},
                                                               {4000, true, at, true, true}});
  run("a moment of jitter within the still distance", {{0, true, at, true, false},
                                                       {1500, true, {110, 110}, true, false},
                                                       {3000, true, {100, 110}, true, true}});
}

TEST(HeldButtonGestureTest, MovingOrLettingGoStartsTheCountAgain) {
  const DesktopPoint at{100, 100};
  run("moved further than the still distance", {{0, true, at, true, false},
                                                {2000, true, {120, 100}, true, false},
                                                {4999, true, {120, 100}, true, false},
                                                {5000, true, {120, 100}, true, true}});
  run("let go between two steps the monitor saw", {{0, true, at, true, false},
                                                   {2000, false, at, false, false},
                                                   {2500, true, at, false, false},
                                                   {3000, true, at, true, false},
                                                   {5500, true, at, true, true}});
  // At slow play speeds the steps lie further apart than the hold: two brief clicks, each
  // seen by a step, are no hold.
  run("two clicks a hold apart",
      {{0, true, at, true, false}, {100, false, at, false, false}, {4000, true, at, true, false}});
  run("not held during auto-play", {{0, false, at, true, false}, {9000, false, at, true, false}});
}

}  // namespace
}  // namespace vantro

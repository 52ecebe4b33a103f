#include "platform/wayland/pointer_move.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

TEST(PointerMoveTest, PixelsBeyondTheReportedSizeAreReachedByARelativeMotion) {
  struct Case {
    const char* name;
    DesktopPoint pixel;
    PixelSize frame;
    PixelSize stream;  // as the portal reported it
    PointerMove expected;
  };
  const std::vector<Case> cases = {
      {"unscaled monitor", {630, 558}, {1280, 800}, {1280, 800}, {{630, 558}, {}}},
      // mutter lays whole scales out in the monitor's own pixels and reports that size.
      {"scale 2, far corner", {2559, 1599}, {2560, 1600}, {2560, 1600}, {{2559, 1599}, {}}},
      // A fractional scale reports the logical size: within it, the pixel as it is.
      {"scale 1.5, within reach", {741, 417}, {1920, 1200}, {1280, 800}, {{741, 417}, {}}},
      {"scale 1.5, lower third",
       {471, 822},
       {1920, 1200},
       {1280, 800},
       {{471, 799}, {0, 23 / 1.5}}},
      {"scale 1.5, far corner",
       {1919, 1199},
       {1920, 1200},
       {1280, 800},
       {{1279, 799}, {640.0 / 1.5, 400.0 / 1.5}}},
      {"scale 1.25, right part", {1300, 10}, {1600, 1000}, {1280, 800}, {{1279, 10}, {16.8, 0}}},
      // Before the first picture, or a portal that named no size: as it is.
      {"no picture yet", {1500, 900}, {0, 0}, {1280, 800}, {{1500, 900}, {}}},
      {"no stream size", {1500, 900}, {1920, 1200}, {0, 0}, {{1500, 900}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PointerMove got = pointerMove(c.pixel, c.frame, c.stream);
    EXPECT_DOUBLE_EQ(got.absolute.x, c.expected.absolute.x);
    EXPECT_DOUBLE_EQ(got.absolute.y, c.expected.absolute.y);
    EXPECT_NEAR(got.relative.x, c.expected.relative.x, 1e-9);
    EXPECT_NEAR(got.relative.y, c.expected.relative.y, 1e-9);
  }
}

}  // namespace
}  // namespace vantro

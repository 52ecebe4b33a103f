#include "platform/wayland/pointer_position.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

TEST(PointerPositionTest, PicturePixelsBecomeTheStreamsLogicalCoordinates) {
  struct Case {
    const char* name;
    DesktopPoint pixel;
    PixelSize frame;
    PixelSize stream;
    PointerPosition expected;
  };
  const std::vector<Case> cases = {
      {"unscaled monitor", {630, 558}, {1280, 800}, {1280, 800}, {630, 558}},
      // mutter lays whole scales out in the monitor's own pixels.
      {"scale 2, physical layout", {990, 558}, {2560, 1600}, {2560, 1600}, {990, 558}},
      // A fractional scale lays it out in logical pixels, 1.5 times fewer.
      {"scale 1.5, logical layout", {471, 822}, {1920, 1200}, {1280, 800}, {314, 548}},
      {"scale 2, logical layout", {991, 1599}, {2560, 1600}, {1280, 800}, {495.5, 799.5}},
      {"the far corner stays on the monitor", {1919, 1199}, {1920, 1200}, {1280, 800},
       {1919.0 / 1.5, 1199.0 / 1.5}},
      // Before the first picture, or a portal that named no size: as it is.
      {"no picture yet", {100, 200}, {0, 0}, {1280, 800}, {100, 200}},
      {"no stream size", {100, 200}, {1920, 1200}, {0, 0}, {100, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PointerPosition got = pointerPosition(c.pixel, c.frame, c.stream);
    EXPECT_DOUBLE_EQ(got.x, c.expected.x);
    EXPECT_DOUBLE_EQ(got.y, c.expected.y);
  }
}

}  // namespace
}  // namespace vantro

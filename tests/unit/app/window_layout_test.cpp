/*
 * Checks the pixel rectangles of the window's status slots at the skin size and when collapsed,
 * and the window size chosen for a screen resolution.
 */
#include "core/app/window_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

TEST(WindowLayoutTest, StatusSlotsAtTheSkinSizeAndCollapsed) {
  const auto full = statusSlotRects(227, 328);
  const std::vector<PixelBounds> expected = {{9, 309, 152, 326},   {168, 309, 227, 324},
                                             {9, 190, 111, 203},   {112, 190, 222, 203},
                                             {112, 208, 222, 223}, {9, 208, 113, 223}};
  for (int slot = 0; slot < STATUS_SLOT_COUNT; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(full[static_cast<std::size_t>(slot)], expected[static_cast<std::size_t>(slot)]);
  }
  // Collapsing moves the slots up by COLLAPSE_HEIGHT, so the first slot's top goes from 309 to 77
  // while its x values and height stay.
  const auto collapsed = statusSlotRects(227, 328 - COLLAPSE_HEIGHT);
  EXPECT_EQ(collapsed[0], (PixelBounds{9, 77, 152, 94}));
  EXPECT_EQ(collapsed[1], (PixelBounds{168, 77, 227, 92}));
}

TEST(WindowLayoutTest, WindowSizeFollowsTheResolution) {
  struct Case {
    int dpiX;
    int dpiY;
    std::optional<PixelSize> expected;
  };
  // Only a resolution above 96 on both axes gets a size, so 96 x 97 and 72 x 96 get none; 97 and
  // 120 give a height of 387, 144 gives 396, and 145 and 192 give 455.
  const std::vector<Case> cases = {
      {96, 96, std::nullopt},          {72, 96, std::nullopt},
      {96, 97, std::nullopt},          {120, 120, PixelSize{233, 387}},
      {144, 144, PixelSize{233, 396}}, {192, 192, PixelSize{233, 455}},
      {145, 145, PixelSize{233, 455}}, {97, 97, PixelSize{233, 387}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpiX << " x " << c.dpiY);
    EXPECT_EQ(windowSizeForResolution(c.dpiX, c.dpiY), c.expected);
  }
}

}  // namespace
}  // namespace vantro

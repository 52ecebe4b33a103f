#include "core/app/view/state_line_font.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

// A font whose text is as wide as its character height times a fixed number of half-pixels per
// character, as proportional fonts roughly are.
std::function<int(int)> widthOfCharacters(int characters, int halfPixelsPerHeight) {
  return [=](int pixels) { return characters * pixels * halfPixelsPerHeight / 20; };
}

TEST(StateLineFontTest, TakesTheLargestHeightAtWhichTheTextFits) {
  struct Case {
    const char* what;
    int slotWidth;
    int characters;
    int expected;
  };
  // At 13 pixels each character is 6.5 pixels wide in the model font (10 half-pixels per 20ths).
  const std::vector<Case> cases = {
      {"a short text keeps the status font", 143, 10, 13},
      {"a text exactly as wide as the slot keeps it", 143, 22, 13},  // 22 * 6.5 = 143
      {"a pixel too wide goes one height down", 142, 22, 12},
      {"a long text goes down as far as it needs", 143, 25, 11},  // 25 * 5.5 = 137
      {"one that fits nowhere is drawn smallest", 143, 40, 9},    // cut off at the edge
      {"an empty text keeps the status font", 143, 0, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(stateLineTextPixels(c.slotWidth, 13, widthOfCharacters(c.characters, 10)),
              c.expected);
  }
}

TEST(StateLineFontTest, MeasuresOnlyTheHeightsItNeedsAndNeverGrowsTheFont) {
  std::vector<int> measured;
  const auto widthAt = [&](int pixels) {
    measured.push_back(pixels);
    return pixels * 12;
  };
  EXPECT_EQ(stateLineTextPixels(130, 13, widthAt), 10);
  EXPECT_EQ(measured, (std::vector<int>{13, 12, 11, 10}));
  // A status font already below the smallest height stays as it is.
  measured.clear();
  EXPECT_EQ(stateLineTextPixels(10, 8, widthAt), 8);
  EXPECT_TRUE(measured.empty());
}

TEST(StateLineFontTest, ASmallerTextSitsLevelWithTheStatusFontsMiddle) {
  EXPECT_EQ(stateLineTextDrop(13, 13), 0);
  EXPECT_EQ(stateLineTextDrop(13, 12), 0);
  EXPECT_EQ(stateLineTextDrop(13, 11), 1);
  EXPECT_EQ(stateLineTextDrop(13, 9), 2);
  EXPECT_EQ(stateLineTextDrop(9, 13), 0);
}

}  // namespace
}  // namespace vantro

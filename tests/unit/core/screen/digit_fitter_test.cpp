#include "core/screen/digit_fitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/image/resample.h"
#include "core/ocr/glyph_codes.h"
#include "core/ocr/pattern_table.h"

namespace vantro {
namespace {

constexpr std::uint32_t PANEL = rgb(0, 0, 0);
constexpr std::uint32_t TEXT = rgb(255, 255, 255);
constexpr int PAGE_WIDTH = 150;
constexpr int PAGE_HEIGHT = 32;
constexpr int TEXT_LEFT = 12;
constexpr int TEXT_TOP = 9;
// Where the window's pixel grid starts over the page, in page pixels: not on a pixel's edge.
constexpr double GRID_OFFSET = -0.37;

// One glyph of each digit of the font at the first height that has all ten.
std::map<char, GlyphShape> fontDigits(std::int32_t fontId, std::vector<GlyphShape>& all) {
  all = digitShapes(*glyphPatternTable().section(fontId));
  std::map<int, std::map<char, GlyphShape>> byHeight;
  for (const GlyphShape& shape : all) byHeight[shape.height].emplace(shape.character, shape);
  for (auto& [height, digits] : byHeight)
    if (digits.size() == 10) return digits;
  return {};
}

// The number as the game draws it at 100 %: boxes side by side sharing their blank columns.
Bitmap page(const std::string& number, const std::map<char, GlyphShape>& digits) {
  Bitmap picture(PAGE_WIDTH, PAGE_HEIGHT);
  for (int y = 0; y < PAGE_HEIGHT; ++y)
    for (int x = 0; x < PAGE_WIDTH; ++x) picture.setPixel(x, y, PANEL);
  int left = TEXT_LEFT;
  for (const char c : number) {
    const GlyphShape& glyph = digits.at(c);
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x)
        if (glyph.inkAt(x, y)) picture.setPixel(left + x, TEXT_TOP + y, TEXT);
    left += glyph.width - 1;
  }
  return picture;
}

// The page drawn at `factor` by the browser (each window pixel the average of the page under it)
// and the game picture brought back from it, with the scale that was measured.
struct Shrunk {
  Bitmap game;
  GameScale scale;
};

Shrunk shrink(const Bitmap& pagePicture, double factor) {
  const int width = static_cast<int>(std::ceil(PAGE_WIDTH * factor)) + 1;
  const int height = static_cast<int>(std::ceil(PAGE_HEIGHT * factor)) + 1;
  const Bitmap window =
      resampleGrid(pagePicture, {GRID_OFFSET, GRID_OFFSET, 1.0 / factor}, width, height);
  const double origin = -GRID_OFFSET * factor;
  const GameScale scale{factor, origin, origin};
  return {resampleGrid(window, {origin, origin, factor}, PAGE_WIDTH, PAGE_HEIGHT), scale};
}

constexpr Rect NUMBER_RECT{4, 2, PAGE_WIDTH - 5, PAGE_HEIGHT - 3};

std::string readBack(const std::string& number, std::int32_t fontId, double factor) {
  std::vector<GlyphShape> all;
  const auto digits = fontDigits(fontId, all);
  const Shrunk shrunk = shrink(page(number, digits), factor);
  return surelyRead(fitDigits(shrunk.game, NUMBER_RECT, TEXT, all, shrunk.scale));
}

// Scores of eight digits and tokens of seven, in both fonts, at the scales below 120 % where the
// glyph cutter cannot part the digits.
TEST(DigitFitter, ReadsNumbersShrunkBelowOneHundredPercentExactly) {
  for (const double factor : {0.67, 0.8, 0.9, 1.1}) {
    for (const std::int32_t font : {FONT_2001, FONT_2003}) {
      for (const std::string number : {"98765432", "1234567", "10203040", "5"}) {
        SCOPED_TRACE(std::to_string(factor) + " font " + std::to_string(font) + " " + number);
        EXPECT_EQ(readBack(number, font, factor), number);
      }
    }
  }
}

// Two digits whose one-pixel gap is lost at 67 % to 90 % read as the pair or as nothing, never as
// one digit or another pair.
TEST(DigitFitter, MergedPairNeverReadsAsAnotherNumber) {
  for (const double factor : {0.67, 0.9}) {
    for (const std::string pair : {"11", "17", "71", "38", "83", "77", "10", "01"}) {
      SCOPED_TRACE(std::to_string(factor) + " " + pair);
      const std::string got = readBack(pair, FONT_2001, factor);
      EXPECT_TRUE(got == pair || got.empty()) << got;
    }
  }
}

// What is not a row of the font's digits is not read.
TEST(DigitFitter, RefusesWhatNoRowOfGlyphsFits) {
  std::vector<GlyphShape> all;
  const auto digits = fontDigits(FONT_2001, all);
  Bitmap block(PAGE_WIDTH, PAGE_HEIGHT);
  for (int y = 0; y < PAGE_HEIGHT; ++y)
    for (int x = 0; x < PAGE_WIDTH; ++x) {
      const bool inside = x >= 20 && x < 60 && y >= TEXT_TOP && y < TEXT_TOP + 12;
      block.setPixel(x, y, inside ? TEXT : PANEL);
    }
  const Shrunk shrunk = shrink(block, 0.8);
  EXPECT_EQ(surelyRead(fitDigits(shrunk.game, NUMBER_RECT, TEXT, all, shrunk.scale)), "");
  // A rectangle off the picture, and a picture without any text.
  EXPECT_EQ(fitDigits(shrunk.game, {-3, 0, 20, 20}, TEXT, all, shrunk.scale).best, "");
  const Shrunk empty = shrink(page("", digits), 0.8);
  EXPECT_EQ(surelyRead(fitDigits(empty.game, NUMBER_RECT, TEXT, all, empty.scale)), "");
}

TEST(GlyphShapes, TurnsPatternsBackIntoTheirGlyphs) {
  const std::vector<std::int32_t> table = {2001, 2, 1,  1, 2, 1, 0,   2,   1,
                                           1,    0, -1, 1, 3, 0, -65, 2000};
  const PatternTable patterns(table);
  const auto shapes = digitShapes(*patterns.section(2001));
  ASSERT_EQ(shapes.size(), 1u);  // 'A' (-65) is no digit
  EXPECT_EQ(shapes[0].character, '1');
  EXPECT_EQ(shapes[0].width, 4);
  EXPECT_EQ(shapes[0].height, 2);
  EXPECT_EQ(shapes[0].ink, (std::vector<std::uint8_t>{0, 1, 1, 0, 0, 0, 1, 0}));
}

}  // namespace
}  // namespace vantro

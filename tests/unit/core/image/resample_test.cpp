/*
 * Tests the resampling functions against references built by plain pixel copying. Pictures are
 * drawn as gradients, doubled into 2 x 2 blocks or cut out, and the tests compare them with what
 * resampleRegion returns. The cases cover factor 1 with each filter, exact halving, flat colour
 * kept at many factors, rounding of output sizes and refusal of bad factors. They also cover
 * clipping of regions that stick out, and CxImage inputs of 24-bit and palette depth.
 */
#include "core/image/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vantro {
namespace {

// A picture of distinct colours, so that any moved or mixed pixel shows.
Bitmap gradient(int width, int height) {
  // The casts wrap each channel to 0..255 and blue is taken mod 251, so colours stay distinct over
  // small areas; for example, pixel (3, 2) is rgb(21, 22, 49).
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.setPixel(x, y,
                 rgb(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                     static_cast<std::uint8_t>((x * 13 + y * 5) % 251)));
  return b;
}

// Each pixel of `small` drawn as a 2 x 2 block.
Bitmap doubled(const Bitmap& small) {
  Bitmap b(small.width() * 2, small.height() * 2);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) b.setPixel(x, y, small.pixel(x / 2, y / 2));
  return b;
}

// Copies the region without clipping, so r must lie inside b; this is the expected result of
// resampling at factor 1.
Bitmap cut(const Bitmap& b, ImageRegion r) {
  Bitmap out(r.width, r.height);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) out.setPixel(x, y, b.pixel(r.left + x, r.top + y));
  return out;
}

TEST(ResampleTest, FactorOneGivesTheRegionUnchangedWithEveryFilter) {
  const Bitmap source = gradient(37, 23);
  // The region covers columns 5..24 and rows 3..13, well inside the 37 x 23 picture.
  const ImageRegion region{5, 3, 20, 11};
  for (ResampleFilter f : {ResampleFilter::Box, ResampleFilter::Triangle,
                           ResampleFilter::CatmullRom, ResampleFilter::Mitchell}) {
    SCOPED_TRACE(static_cast<int>(f));
    EXPECT_EQ(resampleRegion(source, region, 1.0, f), cut(source, region));
  }
}

TEST(ResampleTest, HalvingTwoByTwoBlocksGivesTheOriginalPixelsExactly) {
  const Bitmap small = gradient(16, 9);
  // This call uses the default filter: the 32 x 18 picture halves to 16 x 9, and each output pixel
  // takes one block of four equal pixels, so nothing is blended.
  EXPECT_EQ(resampleRegion(doubled(small), {0, 0, 32, 18}, 0.5), small);
  // A region on block boundaries inside a larger picture halves to the matching part.
  EXPECT_EQ(resampleRegion(doubled(small), {4, 2, 20, 12}, 0.5), cut(small, {2, 1, 10, 6}));
}

TEST(ResampleTest, UniformAreasKeepTheirColourAtAnyFactor) {
  Bitmap flat(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) flat.setPixel(x, y, rgb(200, 120, 40));
  // The factors shrink and grow by uneven amounts. CatmullRom has negative lobes, so a flat colour
  // comes back unchanged only if the weights of every output pixel add up to one, edges included.
  for (double factor : {0.37, 0.67, 0.8, 1.125, 1.333, 2.5, 3.0}) {
    SCOPED_TRACE(factor);
    const Bitmap scaled = resampleRegion(flat, {0, 0, 40, 30}, factor, ResampleFilter::CatmullRom);
    // Without this check, an empty result would pass the pixel loops with nothing checked; 40 x
    // 0.37 = 14.8 rounds to 15.
    ASSERT_FALSE(scaled.empty());
    for (int y = 0; y < scaled.height(); ++y)
      for (int x = 0; x < scaled.width(); ++x) ASSERT_EQ(scaled.pixel(x, y), rgb(200, 120, 40));
  }
}

TEST(ResampleTest, SizesRoundToTheNearestPixelAndNeverVanish) {
  struct Case {
    int length;
    double factor;
    int expected;
  };
  // Lengths round to the nearest pixel: 920 x 1.333 = 1226.36 gives 1226, 3 x 0.5 = 1.5 gives 2,
  // and 1 x 0.01 is kept at 1. A length of zero or below, or a factor that is zero, negative, NaN
  // or infinite, gives 0.
  const std::vector<Case> cases = {
      {920, 1.25, 1150},
      {920, 1.333, 1226},
      {520, 1.333, 693},
      {920, 0.67, 616},
      {520, 0.67, 348},
      {1150, 0.8, 920},
      {3, 0.5, 2},
      {1, 0.01, 1},
      {0, 2.0, 0},
      {-4, 2.0, 0},
      {10, 0.0, 0},
      {10, -1.0, 0},
      {10, std::numeric_limits<double>::quiet_NaN(), 0},
      {10, std::numeric_limits<double>::infinity(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " x " + std::to_string(c.factor));
    EXPECT_EQ(resampledLength(c.length, c.factor), c.expected);
  }
  const Bitmap scaled = resampleRegion(gradient(920, 520), {0, 0, 920, 520}, 1.333);
  EXPECT_EQ(scaled.width(), 1226);
  EXPECT_EQ(scaled.height(), 693);
  // A capture brought back to the game's own size is that size whatever its rounding was.
  const Bitmap back = resampleRegionToSize(scaled, {0, 0, 1226, 693}, 920, 520);
  EXPECT_EQ(back.width(), 920);
  EXPECT_EQ(back.height(), 520);
  EXPECT_TRUE(resampleRegionToSize(scaled, {0, 0, 1226, 693}, 0, 520).empty());
}

TEST(ResampleTest, RegionsAreClippedToThePictureAndEmptyOnesGiveNothing) {
  const Bitmap source = gradient(20, 10);
  // Sticking out on every side: only the picture's own 20 x 10 pixels are scaled.
  const Bitmap whole = resampleRegion(source, {-5, -5, 40, 30}, 1.0);
  EXPECT_EQ(whole, source);
  EXPECT_TRUE(resampleRegion(source, {25, 0, 5, 5}, 1.0).empty());
  EXPECT_TRUE(resampleRegion(source, {0, 0, 0, 5}, 1.0).empty());
  EXPECT_TRUE(resampleRegion(Bitmap(), {0, 0, 5, 5}, 1.0).empty());
  EXPECT_TRUE(resampleRegion(source, {0, 0, 20, 10}, 0.0).empty());
  // A result beyond any screen is refused rather than allocated.
  EXPECT_TRUE(resampleRegion(source, {0, 0, 20, 10}, 1e6).empty());
}

TEST(ResampleTest, ImagesOfAnyDepthScaleThroughTheirPixelsCountedFromTheTop) {
  const Bitmap small = gradient(6, 4);
  CxImage image;
  ASSERT_TRUE(image.createFromBitmap(doubled(small)));
  // The 12 x 8 block picture's region at (2, 2), sized 8 x 6, covers blocks 1..4 x 1..3, so
  // halving gives cut(small, {1, 1, 4, 3}).
  const CxImage half = resampleRegion(image, {2, 2, 8, 6}, 0.5);
  ASSERT_FALSE(half.empty());
  EXPECT_EQ(half.bitsPerPixel(), 24);
  EXPECT_EQ(half.makeBitmap(), cut(small, {1, 1, 4, 3}));

  CxImage indexed;
  ASSERT_NE(indexed.Create(4, 2, 8), nullptr);
  indexed.setPaletteColour(1, rgb(10, 20, 30));
  indexed.setPaletteColour(2, rgb(90, 80, 70));
  for (int x = 0; x < 4; ++x) {
    // In this 2-row image, y = 1 is the top row, so setPixelColour counts rows from the bottom.
    indexed.setPixelColour(x, 1, rgb(10, 20, 30));  // the top row
    indexed.setPixelColour(x, 0, rgb(90, 80, 70));
  }
  // The region counts rows from the top, so its single row holds the colour written at y = 1.
  const Bitmap top = resampleRegion(indexed, {0, 0, 4, 1}, 1.0).makeBitmap();
  ASSERT_EQ(top.width(), 4);
  EXPECT_EQ(top.pixel(0, 0), rgb(10, 20, 30));

  const CxImage nothing = resampleRegion(CxImage(), {0, 0, 4, 4}, 2.0);
  EXPECT_TRUE(nothing.empty());
  // A failed resample leaves an empty image and a non-empty error text.
  EXPECT_FALSE(nothing.lastError().empty());
}

}  // namespace
}  // namespace vantro

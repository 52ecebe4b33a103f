/*
 * Tests CxImage as one memory block laid out like a device-independent bitmap: a 40-byte info
 * header, an optional palette, then pixel rows stored bottom first and padded to 4 bytes. Create
 * derives the stored depth, palette size and stride from the request and fills the header; bits
 * addresses rows inside the block; setPixelColour and pixelColour go through the palette for
 * indexed depths, picking the nearest entry on write. Further tests cover out-of-range access,
 * conversion to and from Bitmap, and copy and move behaviour.
 */
#include "core/image/cx_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/image/dib_layout.h"

namespace vantro {
namespace {

TEST(CxImageTest, CreateDerivesDepthPaletteStrideAndHeader) {
  struct Case {
    unsigned width, height, requestedDepth;
    int depth, paletteSize, stride;
  };
  // Requested depths go up to 1, 4, 8 or 24: 0 gives 1, 2 gives 4, 5 gives 8, 16 and 32 give 24;
  // stride is a row's bytes rounded up to 4, e.g. 33 pixels at 1 bit are 5 bytes, so 8, and 3
  // pixels at 24 bits are 9, so 12.
  const std::vector<Case> cases = {
      {10, 10, 32, 24, 0, 32}, {3, 1, 24, 24, 0, 12}, {10, 1, 4, 4, 16, 8},
      {1, 1, 0, 1, 2, 4},      {33, 2, 1, 1, 2, 8},   {5, 3, 2, 4, 16, 4},
      {5, 3, 8, 8, 256, 8},    {5, 3, 16, 24, 0, 16}, {4, 4, 5, 8, 256, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" +
                 std::to_string(c.requestedDepth));
    CxImage image;
    ASSERT_NE(image.Create(c.width, c.height, c.requestedDepth), nullptr);
    EXPECT_EQ(image.bitsPerPixel(), c.depth);
    EXPECT_EQ(image.paletteSize(), c.paletteSize);
    EXPECT_EQ(image.stride(), c.stride);
    EXPECT_EQ(image.isIndexed(), c.paletteSize != 0);
    const std::size_t imageSize = static_cast<std::size_t>(c.stride) * c.height;
    // The block holds the header, 4 bytes per palette entry, then stride times height pixel bytes.
    EXPECT_EQ(image.blockSize(), 40 + 4 * static_cast<std::size_t>(c.paletteSize) + imageSize);
    const std::uint8_t* h = image.block();
    EXPECT_EQ(dib::readU32(h), 40u);
    EXPECT_EQ(dib::readI32(h + 4), static_cast<std::int32_t>(c.width));
    EXPECT_EQ(dib::readI32(h + 8), static_cast<std::int32_t>(c.height));
    EXPECT_EQ(dib::readU16(h + 12), 1);
    EXPECT_EQ(dib::readU16(h + 14), c.depth);
    EXPECT_EQ(dib::readU32(h + 16), 0u);
    EXPECT_EQ(dib::readU32(h + 20), imageSize);
    EXPECT_EQ(dib::readI32(h + 24), 3780);
    EXPECT_EQ(dib::readI32(h + 28), 3780);
    EXPECT_EQ(dib::readU32(h + 32), static_cast<std::uint32_t>(c.paletteSize));
    EXPECT_EQ(dib::readU32(h + 36), 0u);
  }
}

TEST(CxImageTest, CreateFailuresLeaveAnEmptyImageAndAnError) {
  struct Case {
    unsigned width, height;
    const char* error;
  };
  // Zero sizes and sizes too large to allocate fail with different messages.
  const std::vector<Case> cases = {
      {0, 10, "CxImage::Create : width and height must be greater than zero"},
      {10, 0, "CxImage::Create : width and height must be greater than zero"},
      {1u << 20, 1u << 20, "CxImage::Create can't allocate memory"},
      {0x80000000u, 1, "CxImage::Create can't allocate memory"},
  };
  for (const Case& c : cases) {
    CxImage image;
    // Each failure follows a successful Create, so the checks also show that the earlier image is
    // discarded.
    ASSERT_NE(image.Create(4, 4, 24), nullptr);
    EXPECT_EQ(image.Create(c.width, c.height, 24), nullptr);
    EXPECT_EQ(image.lastError(), c.error);
    EXPECT_TRUE(image.empty());
    // The emptied image answers with null rows and an all-zero RgbQuad.
    EXPECT_EQ(image.bits(0), nullptr);
    EXPECT_EQ(image.pixelColour(0, 0), RgbQuad{});
  }
}

TEST(CxImageTest, BitsAddressesStoredRowsFromTheBottom) {
  CxImage image;
  std::uint8_t* block = image.Create(3, 2, 24);
  ASSERT_NE(block, nullptr);
  // Row 0 starts right after the 40-byte header and each further row adds the 12-byte stride; a
  // row equal to the height gives null.
  EXPECT_EQ(image.bits(0), block + 40);
  EXPECT_EQ(image.bits(1), block + 40 + 12);
  EXPECT_EQ(image.bits(2), nullptr);
  CxImage indexed;
  std::uint8_t* indexedBlock = indexed.Create(10, 1, 4);
  // At 4 bits the 16-entry, 64-byte palette lies between the header and the rows.
  EXPECT_EQ(indexed.bits(0), indexedBlock + 40 + 64);
  EXPECT_EQ(CxImage().bits(0), nullptr);
}

TEST(CxImageTest, PixelsOfEveryDepthRoundTripThroughThePalette) {
  for (const unsigned depth : {1u, 4u, 8u, 24u}) {
    SCOPED_TRACE(depth);
    CxImage image;
    ASSERT_NE(image.Create(13, 3, depth), nullptr);
    // True-colour images have no palette, so colours cycle over 256 values; indexed ones use only
    // colours present in the palette, so each reads back exactly.
    const int colours = image.isIndexed() ? image.paletteSize() : 256;
    for (int i = 0; i < image.paletteSize(); ++i)
      image.setPaletteColour(
          i, rgb(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7));
    auto colourFor = [&](int x, int y) {
      const int i = (x * 7 + y * 3) % colours;
      return rgb(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7);
    };
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 13; ++x) image.setPixelColour(x, y, colourFor(x, y));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 13; ++x) EXPECT_EQ(image.pixelColour(x, y).colour(), colourFor(x, y));
  }
}

TEST(CxImageTest, IndexPackingFollowsTheDepth) {
  CxImage four;
  four.Create(10, 1, 4);
  four.setPaletteColour(3, rgb(9, 9, 9));
  four.setPaletteColour(12, rgb(1, 2, 3));
  four.setPixelColour(0, 0, rgb(9, 9, 9));
  four.setPixelColour(1, 0, rgb(1, 2, 3));
  EXPECT_EQ(four.bits(0)[0], 0x3C);  // first pixel in the high nibble

  CxImage one;
  one.Create(10, 1, 1);
  one.setPaletteColour(1, rgb(255, 255, 255));
  // 250 grey is not in the palette; white at index 1 is nearer than black, so pixel 1 sets bit 7 -
  // 1 = 6, giving 0x40, and pixel 9 sets bit 6 of byte 1.
  one.setPixelColour(1, 0, rgb(250, 250, 250));
  one.setPixelColour(9, 0, rgb(255, 255, 255));
  EXPECT_EQ(one.bits(0)[0], 0x40);  // bit 7 - x
  EXPECT_EQ(one.bits(0)[1], 0x40);
  EXPECT_EQ(one.pixelColour(9, 0).colour(), rgb(255, 255, 255));
}

TEST(CxImageTest, OutsideReadsGivePixelZeroAndWritesChangeNothing) {
  CxImage image;
  image.Create(2, 2, 24);
  image.setPixelColour(0, 0, rgb(10, 20, 30));
  image.setPixelColour(1, 1, rgb(40, 50, 60));
  const std::vector<std::uint8_t> before(image.block(), image.block() + image.blockSize());
  // The block comparison after the loop catches any stray write into the header, padding or
  // another pixel.
  for (const auto& [x, y] :
       std::vector<std::pair<long, long>>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {-5, 99}}) {
    EXPECT_EQ(image.pixelColour(x, y).colour(), rgb(10, 20, 30));
    image.setPixelColour(x, y, rgb(1, 1, 1));
  }
  EXPECT_EQ(std::vector<std::uint8_t>(image.block(), image.block() + image.blockSize()), before);
}

TEST(CxImageTest, NearestPaletteEntryIsTheFirstOfEqualsAndExactMatchWins) {
  CxImage image;
  image.Create(4, 1, 8);
  image.setPaletteColour(5, rgb(100, 100, 100));
  image.setPaletteColour(6, rgb(100, 100, 100));
  image.setPaletteColour(7, rgb(110, 100, 100));
  image.setPaletteColour(8, rgb(90, 100, 100));
  image.setPixelColour(0, 0, rgb(100, 100, 100));  // exact: 5, not the equal 6
  image.setPixelColour(1, 0, rgb(105, 100, 100));  // 5 and 7 are equally near: the first
  // 108 is nearer to 110 (entry 7) than to 100 (entries 5 and 6).
  image.setPixelColour(2, 0, rgb(108, 100, 100));
  image.setPixelColour(3, 0, rgb(0, 0, 1));  // entry 0 (black) is nearest
  EXPECT_EQ(image.bits(0)[0], 5);
  EXPECT_EQ(image.bits(0)[1], 5);
  EXPECT_EQ(image.bits(0)[2], 7);
  EXPECT_EQ(image.bits(0)[3], 0);
}

TEST(CxImageTest, PaletteChangeIsNotHiddenByTheRememberedColour) {
  CxImage image;
  image.Create(2, 1, 1);
  image.setPaletteColour(1, rgb(200, 0, 0));
  image.setPixelColour(0, 0, rgb(200, 0, 0));
  // Entry 0 now holds the colour last written and entry 1 no longer does, so the next write must
  // pick entry 0 from the current palette, leaving bit 6 clear.
  image.setPaletteColour(0, rgb(200, 0, 0));
  image.setPaletteColour(1, rgb(0, 0, 0));
  image.setPixelColour(1, 0, rgb(200, 0, 0));
  EXPECT_EQ(image.bits(0)[0] & 0x40, 0);  // pixel 1 now takes entry 0
}

TEST(CxImageTest, BitmapRoundTripKeepsPixelsAndFlipsRowOrder) {
  Bitmap bitmap(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      bitmap.setPixel(x, y,
                      rgb(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 80), 3));
  CxImage image;
  ASSERT_TRUE(image.createFromBitmap(bitmap));
  EXPECT_EQ(image.bitsPerPixel(), 24);
  EXPECT_EQ(image.pixelColour(4, 2).colour(), bitmap.pixel(4, 0));  // y = 0 is the bottom row
  EXPECT_EQ(image.pixelColour(1, 0).colour(), bitmap.pixel(1, 2));
  // Converting back flips the rows again, so the result equals the original bitmap.
  EXPECT_EQ(image.makeBitmap(), bitmap);

  // An empty Bitmap is refused and leaves the image and its Bitmap empty.
  EXPECT_FALSE(image.createFromBitmap(Bitmap()));
  EXPECT_TRUE(image.empty());
  EXPECT_TRUE(image.makeBitmap().empty());
}

TEST(CxImageTest, IndexedImageBecomesA24BitBitmap) {
  CxImage image;
  image.Create(3, 2, 4);
  image.setPaletteColour(2, rgb(1, 2, 3));
  image.setPixelColour(2, 1, rgb(1, 2, 3));
  const Bitmap bitmap = image.makeBitmap();
  ASSERT_EQ(bitmap.width(), 3);
  EXPECT_EQ(bitmap.pixel(2, 0), rgb(1, 2, 3));
  // Unset pixels hold index 0, whose entry is still black.
  EXPECT_EQ(bitmap.pixel(0, 1), 0u);
}

TEST(CxImageTest, CopiesAreDeepAndMovesEmptyTheSource) {
  CxImage image;
  image.Create(2, 2, 24);
  image.setPixelColour(0, 0, rgb(7, 7, 7));
  // The copy owns its own block, so changing it leaves the original pixel at 7, 7, 7.
  CxImage copy = image;
  copy.setPixelColour(0, 0, rgb(9, 9, 9));
  EXPECT_EQ(image.pixelColour(0, 0).colour(), rgb(7, 7, 7));
  CxImage moved = std::move(image);
  EXPECT_EQ(moved.pixelColour(0, 0).colour(), rgb(7, 7, 7));
  EXPECT_TRUE(image.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is defined
  EXPECT_EQ(image.width(), 0);
}

}  // namespace
}  // namespace vantro

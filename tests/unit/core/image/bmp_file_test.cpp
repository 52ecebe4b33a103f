/*
 * Tests the BMP reader and writer of CxImage against files assembled byte by byte. buildBmp lays a
 * BmpParts description out as file header, info header, optional mask words, palette and raw pixel
 * rows, and derives the size and pixel offset fields from what it emitted, so each test changes
 * only the fields it cares about. The valid cases decode a known 2 x 2 or 3 x 1 picture in each
 * supported layout and compare pixels. The failure cases check that decodeBmp returns false,
 * empties the image and names a reason, and the random cases feed truncated and altered files to
 * the decoder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/image/cx_image.h"
#include "core/image/dib_layout.h"

namespace vantro {
namespace {

// The parts of a .bmp file a test wants to vary; buildBmp lays them out.
struct BmpParts {
  std::int32_t width = 2;
  std::int32_t height = 2;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = dib::COMPRESSION_RGB;
  // 12 selects the short core layout with 16-bit sizes; any other value gets the long layout's
  // fields, with masks written inside the header only when it is at least 52 bytes.
  std::uint32_t headerSize = 40;
  std::uint16_t planes = 1;
  // Written at offset 32 of the long header; 0 leaves the palette length to follow from the depth,
  // as the paletted test computes it.
  std::uint32_t coloursUsed = 0;
  std::vector<std::uint32_t> masks;   // red, green, blue (, alpha)
  std::vector<std::uint8_t> palette;  // raw entries
  std::vector<std::uint8_t> pixels;   // raw padded rows as stored in the file
};

// No field is checked here, so tests can build invalid files on purpose and compare the decoder's
// reasons.
std::vector<std::uint8_t> buildBmp(const BmpParts& p) {
  // Zero-filled, so every field not written below, such as the image size and resolution fields,
  // stays 0.
  std::vector<std::uint8_t> header(p.headerSize, 0);
  dib::writeU32(header.data(), p.headerSize);
  // The core header stores width and height as 16-bit values, so the casts cut larger sizes; it
  // has no compression, colour count or mask fields.
  if (p.headerSize == 12) {
    dib::writeU16(header.data() + 4, static_cast<std::uint16_t>(p.width));
    dib::writeU16(header.data() + 6, static_cast<std::uint16_t>(p.height));
    dib::writeU16(header.data() + 8, p.planes);
    dib::writeU16(header.data() + 10, p.bitCount);
  } else {
    dib::writeI32(header.data() + 4, p.width);
    dib::writeI32(header.data() + 8, p.height);
    dib::writeU16(header.data() + 12, p.planes);
    dib::writeU16(header.data() + 14, p.bitCount);
    dib::writeU32(header.data() + 16, p.compression);
    dib::writeU32(header.data() + 32, p.coloursUsed);
    // Masks go into the header from offset 40 only as far as it holds them: a 52-byte header takes
    // three, a 108 or 124-byte header all four given.
    if (p.headerSize >= 52)
      for (std::size_t i = 0; i < p.masks.size() && 40 + 4 * i + 4 <= p.headerSize; ++i)
        dib::writeU32(header.data() + 40 + 4 * i, p.masks[i]);
  }
  std::vector<std::uint8_t> afterHeader;
  // With the 40-byte header the masks follow it as separate words, which is where the 16-bit 5-6-5
  // case puts them.
  if (p.headerSize == 40)
    for (const std::uint32_t mask : p.masks) {
      std::uint8_t bytes[4];
      dib::writeU32(bytes, mask);
      afterHeader.insert(afterHeader.end(), bytes, bytes + 4);
    }
  afterHeader.insert(afterHeader.end(), p.palette.begin(), p.palette.end());

  std::array<std::uint8_t, 14> fileHeader{'B', 'M'};
  // The pixel offset counts everything before the rows, e.g. 14 + 40 = 54 for the plain 24-bit
  // case; the size field adds the pixel bytes, 54 + 16 = 70.
  const std::size_t offset = fileHeader.size() + header.size() + afterHeader.size();
  dib::writeU32(fileHeader.data() + 2, static_cast<std::uint32_t>(offset + p.pixels.size()));
  dib::writeU32(fileHeader.data() + 10, static_cast<std::uint32_t>(offset));
  // Byte by byte: the bulk copies of vector::insert make GCC 12 at -O3 report false
  // -Warray-bounds, -Wstringop-overflow and -Wnull-dereference errors here.
  std::vector<std::uint8_t> file;
  file.reserve(offset + p.pixels.size());
  const auto append = [&file](const auto& bytes) {
    for (const std::uint8_t byte : bytes) file.push_back(byte);
  };
  append(fileHeader);
  append(header);
  append(afterHeader);
  append(p.pixels);
  return file;
}

// A 2 x 2 picture, top row red then green, bottom row blue then white, in 24 bits bottom-up.
BmpParts twoByTwo24() {
  BmpParts p;
  // Each row is two 3-byte B, G, R pixels, 6 bytes rounded up to 8 because stored rows are padded
  // to a multiple of 4 bytes.
  p.pixels = {255, 0, 0,   255, 255, 255, 0, 0,   // bottom row: blue, white, padding
              0,   0, 255, 0,   255, 0,   0, 0};  // top row: red, green, padding
  return p;
}

// Bitmap counts y from the top, so (0, 0) is the red pixel held in the second stored row; depth
// must read 24 even for the 32 and 16-bit sources.
void expectTwoByTwo(const CxImage& image) {
  ASSERT_FALSE(image.empty()) << image.lastError();
  EXPECT_EQ(image.bitsPerPixel(), 24);
  const Bitmap b = image.makeBitmap();
  EXPECT_EQ(b.pixel(0, 0), rgb(255, 0, 0));
  EXPECT_EQ(b.pixel(1, 0), rgb(0, 255, 0));
  EXPECT_EQ(b.pixel(0, 1), rgb(0, 0, 255));
  EXPECT_EQ(b.pixel(1, 1), rgb(255, 255, 255));
}

TEST(BmpFileTest, ReadsTheTrueColourLayouts) {
  struct Case {
    const char* name;
    BmpParts parts;
  };
  std::vector<Case> cases;
  cases.push_back({"24 bits bottom-up", twoByTwo24()});
  {
    BmpParts p = twoByTwo24();
    p.height = -2;
    // A negative height means rows are stored top first, so the same pixels appear with the red
    // and green row first.
    p.pixels = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    cases.push_back({"24 bits top-down", p});
  }
  {
    BmpParts p;
    p.bitCount = 32;
    // Without masks the fourth byte of each pixel, here 9, must not show in the decoded colour.
    p.pixels = {255, 0, 0, 9, 255, 255, 255, 9, 0, 0, 255, 9, 0, 255, 0, 9};  // B G R X
    cases.push_back({"32 bits plain", p});
  }
  {
    BmpParts p;
    p.bitCount = 32;
    p.headerSize = 124;
    p.compression = dib::COMPRESSION_BITFIELDS;
    p.masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};  // R G B A, byte order R G B A
    // With red in the lowest byte each pixel is stored R, G, B, A, so the bottom row reads blue
    // then white.
    p.pixels = {0, 0, 255, 1, 255, 255, 255, 1, 255, 0, 0, 1, 0, 255, 0, 1};
    cases.push_back({"32 bits with masks in a large header", p});
  }
  {
    BmpParts p;
    // Two 2-byte pixels make a 4-byte row, so no padding is needed; without masks each channel has
    // 5 bits, e.g. bytes 0x00, 0x7C form 0x7C00, full red.
    p.bitCount = 16;
    p.pixels = {0x1F, 0x00, 0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03};  // 555: blue, white; red, green
    cases.push_back({"16 bits 5-5-5", p});
  }
  {
    BmpParts p;
    p.bitCount = 16;
    p.compression = dib::COMPRESSION_BITFIELDS;
    // Red takes the top 5 bits, green the middle 6 and blue the low 5, so 0xFFFF is white and
    // 0xF800 red.
    p.masks = {0xF800, 0x07E0, 0x001F};
    p.pixels = {0x1F, 0x00, 0xFF, 0xFF, 0x00, 0xF8, 0xE0, 0x07};  // 565
    cases.push_back({"16 bits 5-6-5 masks after the header", p});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CxImage image;
    EXPECT_TRUE(image.decodeBmp(buildBmp(c.parts))) << image.lastError();
    expectTwoByTwo(image);
  }
}

TEST(BmpFileTest, ReadsPalettedFilesKeepingTheirDepth) {
  struct Case {
    std::uint16_t bitCount;
    std::uint32_t headerSize;
    std::uint32_t coloursUsed;
    std::vector<std::uint8_t> row;  // one padded row of 3 pixels: indices 1, 0, 1
  };
  // Each depth packs the indices 1, 0, 1 differently: at 1 bit 0xA0 is binary 1010 0000, at 4 bits
  // 0x10, 0x10 holds nibbles 1, 0, 1, 0, at 8 bits one byte each, all padded to 4 bytes.
  const std::vector<Case> cases = {
      {1, 40, 0, {0xA0, 0, 0, 0}},
      {4, 40, 2, {0x10, 0x10, 0, 0}},
      {8, 40, 0, {1, 0, 1, 0}},
      {8, 12, 0, {1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bitCount) + " bits, header " + std::to_string(c.headerSize));
    BmpParts p;
    p.width = 3;
    p.height = 1;
    p.bitCount = c.bitCount;
    p.headerSize = c.headerSize;
    p.coloursUsed = c.coloursUsed;
    // Core-header palettes use 3-byte B, G, R entries, the long header 4-byte entries with a spare
    // fourth byte.
    const std::size_t entrySize = c.headerSize == 12 ? 3 : 4;
    // A colour count of 0 means 2^depth entries, e.g. 256 for 8 bits; the 4-bit case gives 2 so
    // that a short palette is also read.
    const std::size_t entries = c.coloursUsed != 0 ? c.coloursUsed : std::size_t{1} << c.bitCount;
    p.palette.assign(entries * entrySize, 0);
    p.palette[entrySize + 0] = 30;  // entry 1: blue 30, green 20, red 10
    p.palette[entrySize + 1] = 20;
    p.palette[entrySize + 2] = 10;
    p.pixels = c.row;
    CxImage image;
    ASSERT_TRUE(image.decodeBmp(buildBmp(p))) << image.lastError();
    // Paletted files keep their depth and palette instead of being widened to 24 bits like the
    // true-colour layouts.
    EXPECT_EQ(image.bitsPerPixel(), c.bitCount);
    EXPECT_TRUE(image.isIndexed());
    EXPECT_EQ(image.pixelColour(0, 0).colour(), rgb(10, 20, 30));
    // Entry 0 stays all zero, so index 0 reads as black.
    EXPECT_EQ(image.pixelColour(1, 0).colour(), 0u);
    EXPECT_EQ(image.pixelColour(2, 0).colour(), rgb(10, 20, 30));
  }
}

// Encodes an image of each writable depth and requires the file to be exactly the 14-byte file
// header plus the in-memory block, with its size field matching, and the decoded block to equal
// the original byte for byte.
TEST(BmpFileTest, WrittenFilesOfEveryDepthReadBackTheSame) {
  for (const unsigned depth : {1u, 4u, 8u, 24u}) {
    SCOPED_TRACE(depth);
    CxImage image;
    ASSERT_NE(image.Create(7, 5, depth), nullptr);
    for (int i = 0; i < image.paletteSize(); ++i)
      image.setPaletteColour(
          i, rgb(static_cast<std::uint8_t>(i), 100, static_cast<std::uint8_t>(255 - i)));
    // Seeded with the depth so each run draws the same pixels.
    std::mt19937 random(depth);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) {
        // For indexed depths the drawn value stays below the palette size, so every pixel colour
        // is an exact palette entry and encodes without loss.
        const auto i =
            static_cast<std::uint8_t>(random() % (image.isIndexed() ? image.paletteSize() : 256));
        image.setPixelColour(x, y, rgb(i, 100, static_cast<std::uint8_t>(255 - i)));
      }
    const std::vector<std::uint8_t> file = image.encodeBmp();
    ASSERT_EQ(file.size(), 14 + image.blockSize());
    EXPECT_EQ(dib::readU32(file.data() + 2), file.size());
    CxImage back;
    ASSERT_TRUE(back.decodeBmp(file)) << back.lastError();
    EXPECT_EQ(std::vector<std::uint8_t>(back.block(), back.block() + back.blockSize()),
              std::vector<std::uint8_t>(image.block(), image.block() + image.blockSize()));
  }
}

// Saves and reloads through a temporary directory; a failed load must leave the image empty with a
// cannot-open reason, and saving an empty image must fail.
TEST(BmpFileTest, FilesOnDiskAndAMissingFile) {
  // The random suffix keeps separate runs from sharing a directory.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vantro-bmp-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  CxImage image;
  ASSERT_TRUE(image.decodeBmp(buildBmp(twoByTwo24())));
  ASSERT_TRUE(image.saveBmpFile(dir / "two.bmp"));
  CxImage back;
  EXPECT_TRUE(back.loadBmpFile(dir / "two.bmp"));
  expectTwoByTwo(back);
  EXPECT_FALSE(back.loadBmpFile(dir / "missing.bmp"));
  EXPECT_NE(back.lastError().find("cannot open"), std::string::npos);
  EXPECT_TRUE(back.empty());
  EXPECT_FALSE(CxImage().saveBmpFile(dir / "empty.bmp"));
  std::filesystem::remove_all(dir);
}

TEST(BmpFileTest, MalformedFilesAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    const char* reasonPart;
  };
  auto with = [](auto change) {
    BmpParts p = twoByTwo24();
    change(p);
    return buildBmp(p);
  };
  std::vector<std::uint8_t> badSignature = buildBmp(twoByTwo24());
  badSignature[0] = 'P';
  std::vector<std::uint8_t> offsetBeyondEnd = buildBmp(twoByTwo24());
  // An offset of 0xFFFFFFF0 lies far beyond the file and must be reported as missing pixel rows.
  dib::writeU32(offsetBeyondEnd.data() + 10, 0xFFFFFFF0u);
  const std::vector<std::uint8_t> complete = buildBmp(twoByTwo24());
  std::vector<std::uint8_t> maskedCutOff = with([](BmpParts& p) {
    p.bitCount = 32;
    p.compression = dib::COMPRESSION_BITFIELDS;
    p.masks = {0xFF0000, 0xFF00, 0xFF};
  });
  // Keeps the file header, the 40-byte info header and only 8 of the 12 mask bytes, so the third
  // mask is cut off.
  maskedCutOff.resize(14 + 40 + 8);
  const std::vector<Case> cases = {
      {"empty", {}, "too short"},
      {"signature", badSignature, "signature"},
      {"header size", with([](BmpParts& p) { p.headerSize = 64; }), "header size"},
      {"zero width", with([](BmpParts& p) { p.width = 0; }), "greater than zero"},
      {"negative width", with([](BmpParts& p) { p.width = -2; }), "greater than zero"},
      {"zero height", with([](BmpParts& p) { p.height = 0; }), "greater than zero"},
      {"most negative height", with([](BmpParts& p) { p.height = INT32_MIN; }),
       "greater than zero"},
      {"planes", with([](BmpParts& p) { p.planes = 0; }), "planes"},
      {"depth 2", with([](BmpParts& p) { p.bitCount = 2; }), "depth"},
      {"run-length", with([](BmpParts& p) { p.compression = 1; }), "compressed"},
      {"masks on 24 bits", with([](BmpParts& p) { p.compression = 3; }), "masks"},
      {"masks cut off", maskedCutOff, "colour masks"},
      {"palette too large", with([](BmpParts& p) {
         // 300 entries are more than the 256 an 8-bit index can address.
         p.bitCount = 8;
         p.coloursUsed = 300;
       }),
       "palette"},
      {"palette cut off", with([](BmpParts& p) {
         // With 0 colours the 8-bit file needs a 256-entry palette, but it carries none and only 4
         // pixel bytes follow the header.
         p.bitCount = 8;
         p.pixels.resize(4);
       }),
       "palette"},
      {"rows cut off", std::vector<std::uint8_t>(complete.begin(), complete.end() - 1),
       "pixel rows"},
      {"huge rows", with([](BmpParts& p) {
         // Widths and heights this large must be refused as too large instead of being allocated.
         p.width = 0x7FFFFFFF;
         p.height = 0x7FFFFFFF;
       }),
       "too large"},
      {"taller than any screen", with([](BmpParts& p) { p.height = -16385; }), "too large"},
      {"offset beyond the end", offsetBeyondEnd, "pixel rows"},
      {"header cut off", std::vector<std::uint8_t>(complete.begin(), complete.begin() + 30),
       "truncated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CxImage image;
    // Starting from a non-empty image shows that a failed decode also clears the earlier contents.
    image.Create(1, 1, 24);
    EXPECT_FALSE(image.decodeBmp(c.file));
    EXPECT_TRUE(image.empty());
    EXPECT_NE(image.lastError().find(c.reasonPart), std::string::npos) << image.lastError();
    // Every reason starts with the "CxImage::decodeBmp : " prefix.
    EXPECT_EQ(image.lastError().rfind("CxImage::decodeBmp : ", 0), 0u);
  }
}

// Random truncations and byte changes of valid files of every layout: decoding either succeeds
// with a consistent image or fails with a reason; it never reads beyond the bytes it was given
// (the sanitizer builds check that).
TEST(BmpFileTest, DamagedFilesNeverCrash) {
  // Seeds are the files the writer produces at each of its four depths plus a masked 32-bit file
  // with a 108-byte header and an alpha mask of 0.
  std::vector<std::vector<std::uint8_t>> seeds;
  for (const unsigned depth : {1u, 4u, 8u, 24u}) {
    CxImage image;
    image.Create(9, 4, depth);
    seeds.push_back(image.encodeBmp());
  }
  BmpParts masked;
  masked.bitCount = 32;
  masked.headerSize = 108;
  masked.compression = dib::COMPRESSION_BITFIELDS;
  masked.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
  masked.pixels.assign(16, 0x5A);
  seeds.push_back(buildBmp(masked));

  std::mt19937 random(12345);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> file = seeds[random() % seeds.size()];
    if (round % 3 == 0) {
      // Each size of the first 80 bytes, then random cuts.
      const std::size_t keep =
          round < 240 ? std::size_t(round / 3) % file.size() : random() % file.size();
      // round / 3 runs from 0 to 79 over the first 240 rounds; taking it modulo the file size
      // keeps every cut shorter than the file.
      file.resize(keep);
    } else {
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < changes && !file.empty(); ++i) {
        // Mostly the headers, where damage matters.
        const std::size_t at = random() % std::min<std::size_t>(file.size(), 70);
        file[at] = static_cast<std::uint8_t>(random());
      }
    }
    CxImage image;
    if (image.decodeBmp(file)) {
      ASSERT_GT(image.width(), 0);
      ASSERT_GT(image.height(), 0);
      // A successful decode must yield an image that converts to a Bitmap of the same width.
      const Bitmap bitmap = image.makeBitmap();
      ASSERT_EQ(bitmap.width(), image.width());
    } else {
      ASSERT_FALSE(image.lastError().empty());
      ASSERT_TRUE(image.empty());
    }
  }
}

}  // namespace
}  // namespace vantro

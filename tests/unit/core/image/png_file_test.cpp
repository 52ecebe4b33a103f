/*
 * Tests CxImage's PNG decoder against files assembled here with zlib. buildPng takes unfiltered
 * rows from PngParts, applies the requested row filter with the standard predictors, compresses
 * the result and writes the signature, IHDR, optional extra and PLTE chunks, two IDAT chunks and
 * IEND, each with length and CRC. The tests decode each colour type, depth and filter, check that
 * damaged or unsupported files are refused with a reason and an empty image, check loadImageFile
 * on PNG, BMP and other files, and feed random damage to the decoder.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/image/cx_image.h"

namespace vantro {
namespace {

// Most significant byte first, as PNG stores its integers.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and data but not the length, so its start is taken after the length is
  // written.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBigEndian(out, static_cast<std::uint32_t>(
                        crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Recomputes every chunk's checksum, so that damage inside a chunk reaches the decoder.
void fixChecksums(std::vector<std::uint8_t>& file) {
  // Chunks follow the 8-byte signature; each is 4 length bytes, 4 type bytes, the data and a
  // 4-byte CRC, 12 bytes plus the data.
  std::size_t at = 8;
  while (file.size() >= at + 12) {
    const std::uint32_t length = (std::uint32_t{file[at]} << 24) |
                                 (std::uint32_t{file[at + 1]} << 16) |
                                 (std::uint32_t{file[at + 2]} << 8) | file[at + 3];
    // Stops at the first chunk whose length runs past the end; the loop condition already ensures
    // at + 12 fits, so the subtraction cannot wrap.
    if (length > file.size() - at - 12) return;
    const uLong crc = crc32(0, file.data() + at + 4, static_cast<uInt>(length + 4));
    // The CRC goes big-endian straight after the data.
    for (int i = 0; i < 4; ++i)
      file[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
}

struct PngParts {
  std::uint32_t width = 3;
  std::uint32_t height = 2;
  int bitDepth = 8;
  // PNG colour types: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA.
  int colourType = 2;
  int interlace = 0;
  std::vector<std::uint8_t> palette;
  std::vector<std::vector<std::uint8_t>> rows;  // raw (unfiltered) rows
  int filter = 0;                               // applied to every row; 5 = each row its own
  // Leaves the last row out of the compressed data, so the image data ends one row early.
  bool dropLastRow = false;
  // When set, a 3-byte chunk of this type is written right after IHDR.
  const char* extraChunk = nullptr;
};

// a is the byte one pixel to the left, b the byte above, c the byte above-left; 1 predicts a, 2 b,
// 3 their average, 4 whichever of a, b, c is nearest a + b - c with ties going to a, then b; any
// other filter predicts 0.
std::uint8_t predictor(int filter, int a, int b, int c) {
  switch (filter) {
    case 1:
      return static_cast<std::uint8_t>(a);
    case 2:
      return static_cast<std::uint8_t>(b);
    case 3:
      return static_cast<std::uint8_t>((a + b) / 2);
    case 4: {
      const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      return static_cast<std::uint8_t>((pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c));
    }
    default:
      return 0;
  }
}

std::vector<std::uint8_t> buildPng(const PngParts& p) {
  // Channels per pixel indexed by colour type, 0 for the undefined types 1 and 5.
  static const int channelsOf[] = {1, 0, 3, 1, 2, 0, 4};
  // Filters look back one whole pixel, at least one byte: 3 bytes for 8-bit RGB, 6 for 16-bit, 1
  // below 8 bits.
  const std::size_t pixelBytes = std::max(1, channelsOf[p.colourType] * p.bitDepth / 8);
  std::vector<std::uint8_t> filtered;
  for (std::size_t y = 0; y < p.rows.size(); ++y) {
    if (p.dropLastRow && y + 1 == p.rows.size()) break;
    // Filter 5 cycles rows through 0 to 4 by row index; each row starts with its filter byte.
    const int filter = p.filter == 5 ? static_cast<int>(y % 5) : p.filter;
    filtered.push_back(static_cast<std::uint8_t>(filter));
    const auto& row = p.rows[y];
    for (std::size_t i = 0; i < row.size(); ++i) {
      const int a = i >= pixelBytes ? row[i - pixelBytes] : 0;
      // Rows of an interlaced file differ in length; what lies beyond the row above counts as 0.
      const bool above = y > 0 && i < p.rows[y - 1].size();
      const int b = above ? p.rows[y - 1][i] : 0;
      const int c = (above && i >= pixelBytes) ? p.rows[y - 1][i - pixelBytes] : 0;
      // The uint8_t cast wraps the difference modulo 256, which the decoder's addition undoes.
      filtered.push_back(
          static_cast<std::uint8_t>(row[i] - predictor(filter > 4 ? 0 : filter, a, b, c)));
    }
  }
  // compressBound gives enough room; compress then shrinks size to the bytes it produced.
  uLongf size = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<std::uint8_t> compressed(size);
  compress(compressed.data(), &size, filtered.data(), static_cast<uLong>(filtered.size()));
  compressed.resize(size);

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  putBigEndian(header, p.width);
  putBigEndian(header, p.height);
  // The two zeros are the compression and filter methods.
  header.insert(header.end(),
                {static_cast<std::uint8_t>(p.bitDepth), static_cast<std::uint8_t>(p.colourType), 0,
                 0, static_cast<std::uint8_t>(p.interlace)});
  putChunk(file, "IHDR", header);
  if (p.extraChunk) putChunk(file, p.extraChunk, {1, 2, 3});
  if (!p.palette.empty()) putChunk(file, "PLTE", p.palette);
  // Split the data over two chunks, as encoders may.
  const std::size_t half = compressed.size() / 2;
  putChunk(file, "IDAT", std::vector<std::uint8_t>(compressed.begin(), compressed.begin() + half));
  putChunk(file, "IDAT", std::vector<std::uint8_t>(compressed.begin() + half, compressed.end()));
  putChunk(file, "IEND", {});
  return file;
}

// 3 x 2 RGB: red, green, blue over white, grey, black.
PngParts rgbParts(int filter) {
  PngParts p;
  p.filter = filter;
  p.rows = {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {255, 255, 255, 128, 128, 128, 0, 0, 0}};
  return p;
}

const std::uint32_t RGB_EXPECTED[2][3] = {{rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)},
                                          {rgb(255, 255, 255), rgb(128, 128, 128), 0}};

TEST(PngFileTest, ReadsEveryColourTypeAndFilter) {
  struct Case {
    std::string name;
    PngParts parts;
    std::vector<std::vector<std::uint32_t>> expected;  // rows from the top
  };
  std::vector<Case> cases;
  const std::vector<std::vector<std::uint32_t>> rgbExpected = {
      {RGB_EXPECTED[0][0], RGB_EXPECTED[0][1], RGB_EXPECTED[0][2]},
      {RGB_EXPECTED[1][0], RGB_EXPECTED[1][1], RGB_EXPECTED[1][2]}};
  // Filters 0 to 4 each on every row, then 5 for a different filter per row.
  for (int filter = 0; filter <= 5; ++filter)
    cases.push_back({"RGB 8, filter " + std::to_string(filter), rgbParts(filter), rgbExpected});
  {
    PngParts p = rgbParts(4);
    p.bitDepth = 16;
    for (auto& row : p.rows) {
      std::vector<std::uint8_t> wide;
      // Each sample gains a low byte of 0x77; the colours stay as expected only if the decoder
      // keeps the high byte.
      for (const std::uint8_t v : row) wide.insert(wide.end(), {v, 0x77});
      row = wide;
    }
    cases.push_back({"RGB 16", p, rgbExpected});
  }
  {
    PngParts p = rgbParts(1);
    p.colourType = 6;
    // The alpha values, including 0 on the green pixel, must leave the colours unchanged.
    p.rows = {{255, 0, 0, 9, 0, 255, 0, 0, 0, 0, 255, 255},
              {255, 255, 255, 1, 128, 128, 128, 2, 0, 0, 0, 3}};
    cases.push_back({"RGBA 8 drops alpha", p, rgbExpected});
  }
  auto grey = [](int v) {
    return rgb(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
               static_cast<std::uint8_t>(v));
  };
  {
    PngParts p;
    p.colourType = 0;
    p.bitDepth = 2;
    p.width = 5;
    p.height = 1;
    p.rows = {{0b00011011, 0b11000000}};  // 0, 1, 2, 3, 3
    // 2-bit grey scales each level by 85, so 1 reads 85 and 3 reads 255.
    cases.push_back({"grey 2", p, {{grey(0), grey(85), grey(170), grey(255), grey(255)}}});
  }
  {
    PngParts p;
    p.colourType = 0;
    p.bitDepth = 1;
    p.width = 3;
    p.height = 1;
    // 1 is white and 0 black; the bits after the third are padding.
    p.rows = {{0b10100000}};
    cases.push_back({"grey 1", p, {{grey(255), grey(0), grey(255)}}});
  }
  {
    PngParts p;
    p.colourType = 0;
    p.bitDepth = 16;
    p.width = 2;
    p.height = 1;
    // Only the high byte of each sample shows: 0x1234 gives 0x12.
    p.rows = {{0x12, 0x34, 0xAB, 0xCD}};
    cases.push_back({"grey 16", p, {{grey(0x12), grey(0xAB)}}});
  }
  {
    PngParts p;
    p.colourType = 4;
    p.width = 2;
    p.height = 1;
    // Grey 40 with alpha 255, then grey 200 with alpha 0.
    p.rows = {{40, 255, 200, 0}};
    cases.push_back({"grey and alpha 8", p, {{grey(40), grey(200)}}});
  }
  {
    PngParts p;
    p.colourType = 3;
    p.bitDepth = 4;
    p.width = 3;
    p.height = 1;
    p.palette = {10, 20, 30, 40, 50, 60};
    // Three R, G, B entries; index 1 reads the second.
    p.palette.insert(p.palette.end(), {70, 80, 90});
    p.rows = {{0x10, 0x20}};  // 1, 0, 2
    cases.push_back({"palette 4", p, {{rgb(40, 50, 60), rgb(10, 20, 30), rgb(70, 80, 90)}}});
  }
  {
    PngParts p;
    p.colourType = 3;
    p.bitDepth = 8;
    p.width = 2;
    p.height = 2;
    p.filter = 2;
    p.palette = {10, 20, 30, 40, 50, 60};
    // With 1-byte pixels and filter up, the second row is stored as 1 - 0 and 1 - 1.
    p.rows = {{0, 1}, {1, 1}};
    cases.push_back({"palette 8, filter up",
                     p,
                     {{rgb(10, 20, 30), rgb(40, 50, 60)}, {rgb(40, 50, 60), rgb(40, 50, 60)}}});
  }
  {
    PngParts p = rgbParts(0);
    // A lowercase first letter marks the chunk as ancillary, so the decoder may skip it, unlike
    // the uppercase "ABCD" in the refusal test.
    p.extraChunk = "tEXt";
    cases.push_back({"ancillary chunk skipped", p, rgbExpected});
  }
  {
    // Adam7 on 3 x 2: pass 1 holds (0, 0), pass 4 (2, 0), pass 6 (1, 0), pass 7 the second row.
    PngParts p = rgbParts(0);
    p.interlace = 1;
    // Rows are listed in pass order; passes 2, 3 and 5 hold no pixels of a 3 x 2 image and
    // contribute no rows.
    p.rows = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, p.rows[1]};
    cases.push_back({"interlaced", p, rgbExpected});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CxImage image;
    ASSERT_TRUE(image.decodePng(buildPng(c.parts))) << image.lastError();
    EXPECT_EQ(image.bitsPerPixel(), 24);
    const Bitmap b = image.makeBitmap();
    ASSERT_EQ(b.height(), static_cast<int>(c.expected.size()));
    for (int y = 0; y < b.height(); ++y) {
      ASSERT_EQ(b.width(), static_cast<int>(c.expected[y].size()));
      for (int x = 0; x < b.width(); ++x)
        EXPECT_EQ(b.pixel(x, y), c.expected[y][x]) << x << ", " << y;
    }
  }
}

TEST(PngFileTest, DamagedOrUnsupportedFilesAreRefusedWithAReason) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> file;
    const char* reasonPart;
  };
  auto with = [](auto change) {
    PngParts p = rgbParts(0);
    change(p);
    return buildPng(p);
  };
  const std::vector<std::uint8_t> good = buildPng(rgbParts(0));
  std::vector<std::uint8_t> tallerThanItsData = good;
  tallerThanItsData[22] ^= 0x3F;  // the height's third byte: 2 rows become 16130
  const std::vector<Case> cases = {
      {"not a PNG", {1, 2, 3}, "signature"},
      {"signature only", std::vector<std::uint8_t>(good.begin(), good.begin() + 8), "truncated"},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 25),
       "truncated"},
      {"cut before the end chunk", std::vector<std::uint8_t>(good.begin(), good.end() - 12),
       "truncated"},
      {"height beyond the data", tallerThanItsData, "truncated"},
      {"interlace method 2", with([](PngParts& p) { p.interlace = 2; }), "interlace method"},
      {"colour type 5", with([](PngParts& p) { p.colourType = 5; }), "colour type"},
      {"RGB of 4 bits", with([](PngParts& p) { p.bitDepth = 4; }), "depth"},
      {"zero width", with([](PngParts& p) { p.width = 0; }), "greater than zero"},
      {"paletted without palette", with([](PngParts& p) { p.colourType = 3; }),
       "without a palette"},
      {"unknown critical chunk", with([](PngParts& p) { p.extraChunk = "ABCD"; }), "unknown chunk"},
      {"missing row", with([](PngParts& p) { p.dropLastRow = true; }), "truncated"},
      {"huge size", with([](PngParts& p) {
         p.width = 0x7FFFFFFF;
         p.height = 0x7FFFFFFF;
       }),
       "too large"},
      {"wider than any screen", with([](PngParts& p) { p.width = 16385; }), "too large"},
      {"more pixels than any screen", with([](PngParts& p) {
         // Neither side reaches the 16385 of the previous case.
         p.width = 8192;
         p.height = 4097;
       }),
       "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CxImage image;
    EXPECT_FALSE(image.decodePng(c.file));
    EXPECT_TRUE(image.empty());
    EXPECT_NE(image.lastError().find(c.reasonPart), std::string::npos) << image.lastError();
  }
}

TEST(PngFileTest, UnknownRowFilterIsRefused) {
  // Each row gets filter byte 7, outside the five defined filter types, with its bytes stored
  // unpredicted.
  PngParts p = rgbParts(0);
  std::vector<std::uint8_t> filtered;
  for (const auto& row : p.rows) {
    filtered.push_back(7);
    filtered.insert(filtered.end(), row.begin(), row.end());
  }
  uLongf size = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<std::uint8_t> compressed(size);
  compress(compressed.data(), &size, filtered.data(), static_cast<uLong>(filtered.size()));
  compressed.resize(size);
  std::vector<std::uint8_t> file = buildPng(p);
  // Rebuild with the bad data in one chunk.
  std::vector<std::uint8_t> rebuilt(file.begin(), file.begin() + 8 + 25);
  // The first 33 bytes are the signature and the IHDR chunk: 4 length, 4 type, 13 data and 4 CRC
  // bytes.
  putChunk(rebuilt, "IDAT", compressed);
  putChunk(rebuilt, "IEND", {});
  CxImage image;
  EXPECT_FALSE(image.decodePng(rebuilt));
  EXPECT_NE(image.lastError().find("row filter"), std::string::npos) << image.lastError();
}

// Checks that loadImageFile reads both a PNG and a BMP, refuses other bytes with a "neither"
// reason and a missing file with "cannot open".
TEST(PngFileTest, LoadImageFileTellsTheFormatsApart) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vantro-png-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  const std::vector<std::uint8_t> png = buildPng(rgbParts(3));
  std::ofstream(dir / "a.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::ofstream(dir / "junk.bin", std::ios::binary) << "GIF89a";
  CxImage image;
  ASSERT_TRUE(image.loadImageFile(dir / "a.png")) << image.lastError();
  EXPECT_EQ(image.makeBitmap().pixel(2, 0), rgb(0, 0, 255));
  ASSERT_TRUE(image.saveBmpFile(dir / "a.bmp"));
  CxImage bmp;
  ASSERT_TRUE(bmp.loadImageFile(dir / "a.bmp")) << bmp.lastError();
  // The BMP written from the PNG reads back to the same pixels.
  EXPECT_EQ(bmp.makeBitmap(), image.makeBitmap());
  EXPECT_FALSE(image.loadImageFile(dir / "junk.bin"));
  EXPECT_NE(image.lastError().find("neither"), std::string::npos);
  EXPECT_FALSE(image.loadImageFile(dir / "missing.png"));
  EXPECT_NE(image.lastError().find("cannot open"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// Random cuts and byte changes, with the checksums mended half of the time so that the damage
// reaches the header checks, the inflater and the row filters. Never a crash, never a read
// beyond the given bytes (the sanitizer builds check that).
TEST(PngFileTest, DamagedFilesNeverCrash) {
  // Seeds are the RGB file with a different filter per row and a 2-bit paletted file, also with
  // per-row filters.
  std::vector<std::vector<std::uint8_t>> seeds = {buildPng(rgbParts(5))};
  {
    PngParts p;
    p.colourType = 3;
    p.bitDepth = 2;
    p.width = 7;
    p.height = 3;
    p.palette = {1, 2, 3, 4, 5, 6};
    p.rows = {{0x1B, 0x60}, {0xFF, 0x00}, {0x55, 0xA0}};
    p.filter = 5;
    seeds.push_back(buildPng(p));
  }
  std::mt19937 random(99);
  int decoded = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> file = seeds[random() % seeds.size()];
    // Every fourth round cuts the file to a random shorter length; the others change 1 to 3 bytes.
    if (round % 4 == 0) {
      file.resize(random() % file.size());
    } else {
      const int changes = 1 + static_cast<int>(random() % 3);
      for (int i = 0; i < changes; ++i)
        file[8 + random() % (file.size() - 8)] = static_cast<std::uint8_t>(random());
      if (round % 2 == 0) fixChecksums(file);
    }
    CxImage image;
    if (image.decodePng(file)) {
      ++decoded;
      ASSERT_GT(image.width(), 0);
      ASSERT_EQ(image.makeBitmap().height(), image.height());
    } else {
      ASSERT_FALSE(image.lastError().empty());
      ASSERT_TRUE(image.empty());
    }
  }
  // At least one damaged file must still decode, so the success-branch checks were actually
  // reached.
  EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace vantro

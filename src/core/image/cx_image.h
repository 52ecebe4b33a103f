#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/image/bitmap.h"

namespace vantro {

// One palette entry, and what pixelColour answers: blue, green, red and a reserved byte.
struct RgbQuad {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t reserved = 0;

  // The colour as 0x00BBGGRR.
  std::uint32_t colour() const { return rgb(red, green, blue); }
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

// The program's in-memory image: one heap block laid out as a packed device-independent bitmap
// (the 40-byte information header, a palette for 1, 4 and 8 bits per pixel, then the pixel rows
// bottom row first, each padded to a multiple of 4 bytes). Because that is also the body of a
// .bmp file, the image reads and writes those files too.
//
// Pixel coordinates follow the storage order: y = 0 is the bottom row.
// The largest picture an image file may hold: far more than any screen shows (an 8K screen is
// 7680 x 4320), and small enough that a file claiming more is refused before its pixels cost
// gigabytes.
inline constexpr std::int64_t MAX_IMAGE_SIDE = 16384;
inline constexpr std::int64_t MAX_IMAGE_PIXELS = std::int64_t{1} << 25;  // 8192 x 4096

// Empty when an image file of this size may be decoded, else why not.
std::string imageSizeRefusal(std::int64_t width, std::int64_t height);

class CxImage {
 public:
  static constexpr std::size_t HEADER_SIZE = 40;
  static constexpr std::int32_t PIXELS_PER_METRE = 3780;  // 96 dots per inch

  CxImage() = default;
  CxImage(const CxImage&) = default;
  CxImage& operator=(const CxImage&) = default;
  CxImage(CxImage&&) noexcept;
  CxImage& operator=(CxImage&&) noexcept;
  virtual ~CxImage() = default;

  // Makes a new image of the given size; the depth is raised to 1, 4, 8 or 24 bits. Returns the
  // start of the block, or nullptr (with lastError set) when the size is zero or the memory
  // cannot be had. Frees any previous block first. Pixels and palette start zeroed.
  std::uint8_t* Create(unsigned width, unsigned height, unsigned bitsPerPixel);
  // Frees the block; the image is empty again.
  void destroy();

  // Fills the image from a 24-bit bitmap (a screen capture or a cut of one). False for an empty
  // bitmap, with lastError set.
  bool createFromBitmap(const Bitmap& bitmap);
  // The pixels as a 24-bit top-down bitmap; an indexed image is resolved through its palette.
  // Empty if the image is empty.
  Bitmap makeBitmap() const;

  // --- .bmp files ----------------------------------------------------------------------------
  // Reads a .bmp file of 1, 4, 8, 16, 24 or 32 bits per pixel, bottom-up or top-down,
  // uncompressed (or with bit-field masks for 16 and 32 bits). 16 and 32 bits become 24.
  // False, with lastError set and the image empty, for a truncated or malformed file.
  bool decodeBmp(std::span<const std::uint8_t> file);
  bool loadBmpFile(const std::filesystem::path& path);
  // Reads a PNG file of any colour type and depth, interlaced or not, into a 24-bit image; alpha
  // is dropped. False, with lastError set and the image empty, for a damaged or unsupported file
  // or one too large for a screenshot. Chunk checksums are not verified.
  bool decodePng(std::span<const std::uint8_t> file);
  // Reads a .bmp or a PNG file, told apart by their signatures.
  bool loadImageFile(const std::filesystem::path& path);
  // The image as a .bmp file: the 14-byte file header followed by the block. Empty if the image
  // is empty.
  std::vector<std::uint8_t> encodeBmp() const;
  bool saveBmpFile(const std::filesystem::path& path) const;

  // --- Shape ---------------------------------------------------------------------------------
  bool empty() const { return block_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  int bitsPerPixel() const { return bitsPerPixel_; }
  // The padded row length in bytes.
  int stride() const { return stride_; }
  int paletteSize() const { return paletteSize_; }
  bool isIndexed() const { return paletteSize_ != 0; }

  // The whole block (header, palette, rows) as handed to platform bitmap calls.
  const std::uint8_t* block() const { return block_.data(); }
  std::size_t blockSize() const { return block_.size(); }

  // Start of stored row `row` (0 = bottom row); nullptr if the row is not below the height or
  // the image is empty.
  std::uint8_t* bits(unsigned row = 0);
  const std::uint8_t* bits(unsigned row = 0) const;

  // --- Pixels and palette --------------------------------------------------------------------
  // The pixel's colour; outside the image, the colour of pixel (0, 0). All zero for an empty
  // image, and for a palette index beyond the palette.
  RgbQuad pixelColour(long x, long y) const;
  // Stores a 0x00BBGGRR colour; an indexed image stores the nearest palette entry (smallest sum
  // of squared channel differences, the first of equals). Outside the image: nothing.
  void setPixelColour(long x, long y, std::uint32_t colour);

  RgbQuad paletteColour(int index) const;
  // Ignored for an index outside the palette.
  void setPaletteColour(int index, std::uint32_t colour);

  const std::string& lastError() const { return lastError_; }

 private:
  // Stored row y with no checks; the caller knows 0 <= y < height.
  std::uint8_t* storedRow(int y) {
    return block_.data() + pixelOffset_ + static_cast<std::size_t>(y) * stride_;
  }
  const std::uint8_t* storedRow(int y) const {
    return block_.data() + pixelOffset_ + static_cast<std::size_t>(y) * stride_;
  }
  std::uint8_t* palette();
  const std::uint8_t* palette() const;
  int paletteIndexAt(long x, long y) const;
  std::uint8_t nearestPaletteIndex(std::uint32_t colour);
  void setPaletteIndexAt(long x, long y, std::uint8_t index);

  std::vector<std::uint8_t> block_;
  int width_ = 0;
  int height_ = 0;
  int bitsPerPixel_ = 0;
  int stride_ = 0;
  int paletteSize_ = 0;
  std::size_t pixelOffset_ = 0;
  std::string lastError_;
  // The last colour looked up in the palette and its answer, so a run of one colour costs one
  // search. Forgotten whenever the palette changes.
  bool memoValid_ = false;
  std::uint32_t memoColour_ = 0;
  std::uint8_t memoIndex_ = 0;
};

}  // namespace vantro

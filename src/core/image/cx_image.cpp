/*
 * Keeps an image as one byte block shaped like a packed device-independent bitmap. Create sizes
 * and zeroes the header, palette and padded rows and writes the header, and the pixel methods
 * reach rows through pixelOffset_ and stride_. Conversions to and from the top-down Bitmap flip
 * the row order. Pixels of 1, 4 or 8 bits are palette indices packed high bits first, and writing
 * a colour into such an image searches the palette through a one-colour memo. A move leaves the
 * source empty.
 */
#include "core/image/cx_image.h"

#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "core/image/dib_layout.h"

namespace vantro {

namespace {

constexpr const char* ZERO_SIZE_ERROR =
    "CxImage::Create : width and height must be greater than zero";
constexpr const char* ALLOCATION_ERROR = "CxImage::Create can't allocate memory";
// A block above this size is refused like a failed allocation: no screen or template comes near
// it, and a malformed file must not make the program reserve gigabytes.
constexpr std::uint64_t MAX_BLOCK_SIZE = std::uint64_t{1} << 30;

// Rounds a depth up to one the block can store: 0 and 1 give 1, 2 gives 4, 5 gives 8, and anything
// above 8, including 16 and 32, gives 24.
unsigned normalisedDepth(unsigned bitsPerPixel) {
  if (bitsPerPixel <= 1) return 1;
  if (bitsPerPixel <= 4) return 4;
  if (bitsPerPixel <= 8) return 8;
  return 24;
}

}  // namespace

CxImage::CxImage(CxImage&& other) noexcept {
  *this = std::move(other);
}

CxImage& CxImage::operator=(CxImage&& other) noexcept {
  if (this == &other) return *this;
  block_ = std::move(other.block_);
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  bitsPerPixel_ = std::exchange(other.bitsPerPixel_, 0);
  stride_ = std::exchange(other.stride_, 0);
  paletteSize_ = std::exchange(other.paletteSize_, 0);
  pixelOffset_ = std::exchange(other.pixelOffset_, 0);
  lastError_ = std::move(other.lastError_);
  memoValid_ = std::exchange(other.memoValid_, false);
  memoColour_ = other.memoColour_;
  memoIndex_ = other.memoIndex_;
  // A moved-from vector is not promised to be empty, and empty() reads block_, so the source is
  // cleared explicitly.
  other.block_.clear();
  return *this;
}

// Leaves lastError_ as it is; shrink_to_fit also asks the vector to release its memory.
void CxImage::destroy() {
  block_.clear();
  block_.shrink_to_fit();
  width_ = height_ = bitsPerPixel_ = stride_ = paletteSize_ = 0;
  pixelOffset_ = 0;
  memoValid_ = false;
}

std::uint8_t* CxImage::Create(unsigned width, unsigned height, unsigned bitsPerPixel) {
  // Freeing first means every failure below leaves the image empty.
  destroy();
  if (width == 0 || height == 0) {
    lastError_ = ZERO_SIZE_ERROR;
    return nullptr;
  }
  const unsigned depth = normalisedDepth(bitsPerPixel);
  const unsigned entries = depth == 24 ? 0 : 1u << depth;
  // Each row is rounded up to whole 32-bit words: 10 pixels at 24 bits are 240 bits, (240 + 31) /
  // 32 = 8 words, so 32 bytes; at 1 bit, 10 bits round up to 4 bytes.
  const std::uint64_t stride = (std::uint64_t{width} * depth + 31) / 32 * 4;
  const std::uint64_t imageSize = stride * height;
  // All sizes are kept in 64 bits so the limits are checked before anything is narrowed; 10 x 10
  // at 24 bits gives 40 + 0 + 320 = 360 bytes.
  const std::uint64_t blockSize = HEADER_SIZE + 4 * std::uint64_t{entries} + imageSize;
  if (width > std::numeric_limits<std::int32_t>::max() ||
      height > std::numeric_limits<std::int32_t>::max() || blockSize > MAX_BLOCK_SIZE) {
    lastError_ = ALLOCATION_ERROR;
    return nullptr;
  }
  try {
    block_.assign(static_cast<std::size_t>(blockSize), 0);
  } catch (const std::bad_alloc&) {
    lastError_ = ALLOCATION_ERROR;
    return nullptr;
  }
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  bitsPerPixel_ = static_cast<int>(depth);
  stride_ = static_cast<int>(stride);
  paletteSize_ = static_cast<int>(entries);
  pixelOffset_ = HEADER_SIZE + 4 * std::size_t{entries};

  dib::InfoHeader header;
  header.width = width_;
  header.height = height_;
  header.bitCount = static_cast<std::uint16_t>(depth);
  header.sizeImage = static_cast<std::uint32_t>(imageSize);
  header.xPelsPerMeter = PIXELS_PER_METRE;
  header.yPelsPerMeter = PIXELS_PER_METRE;
  header.clrUsed = entries;
  dib::writeInfoHeader(header, block_.data());
  return block_.data();
}

// An empty bitmap is caught here so that the error names this call rather than Create.
bool CxImage::createFromBitmap(const Bitmap& bitmap) {
  if (bitmap.empty()) {
    destroy();
    lastError_ = "CxImage::createFromBitmap : the bitmap is empty";
    return false;
  }
  if (Create(static_cast<unsigned>(bitmap.width()), static_cast<unsigned>(bitmap.height()), 24) ==
      nullptr)
    return false;
  // Bitmap rows are unpadded, so only width * 3 bytes are copied, and the stored padding stays
  // zero from Create; bitmap row 0 is the top and stored row 0 the bottom, hence the flip.
  const auto rowBytes = static_cast<std::size_t>(bitmap.stride());
  for (int y = 0; y < height_; ++y)
    std::memcpy(storedRow(height_ - 1 - y), bitmap.row(y), rowBytes);
  return true;
}

Bitmap CxImage::makeBitmap() const {
  if (empty()) return {};
  Bitmap out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* target = out.row(height_ - 1 - y);
    if (bitsPerPixel_ == 24) {
      std::memcpy(target, storedRow(y), static_cast<std::size_t>(width_) * 3);
      continue;
    }
    for (int x = 0; x < width_; ++x) {
      const RgbQuad c = pixelColour(x, y);
      target[3 * x] = c.blue;
      target[3 * x + 1] = c.green;
      target[3 * x + 2] = c.red;
    }
  }
  return out;
}

std::uint8_t* CxImage::bits(unsigned row) {
  if (empty() || row >= static_cast<unsigned>(height_)) return nullptr;
  return block_.data() + pixelOffset_ + static_cast<std::size_t>(row) * stride_;
}

const std::uint8_t* CxImage::bits(unsigned row) const {
  if (empty() || row >= static_cast<unsigned>(height_)) return nullptr;
  return block_.data() + pixelOffset_ + static_cast<std::size_t>(row) * stride_;
}

std::uint8_t* CxImage::palette() {
  return block_.data() + HEADER_SIZE;
}
const std::uint8_t* CxImage::palette() const {
  return block_.data() + HEADER_SIZE;
}

// An index out of range, or an empty image, gives all zeros; the reserved byte is always answered
// as 0.
RgbQuad CxImage::paletteColour(int index) const {
  if (empty() || index < 0 || index >= paletteSize_) return {};
  const std::uint8_t* entry = palette() + 4 * index;
  return {entry[0], entry[1], entry[2], 0};
}

void CxImage::setPaletteColour(int index, std::uint32_t colour) {
  if (empty() || index < 0 || index >= paletteSize_) return;
  std::uint8_t* entry = palette() + 4 * index;
  entry[0] = blueOf(colour);
  entry[1] = greenOf(colour);
  entry[2] = redOf(colour);
  entry[3] = 0;
  memoValid_ = false;
}

// Unchecked, so the caller must pass a pixel inside the image. At 4 bits an even x is the high
// nibble. At 1 bit pixel x is bit 7 - x % 8 of byte x / 8, so x = 5 reads bit 2 of byte 0.
int CxImage::paletteIndexAt(long x, long y) const {
  const std::uint8_t* row = storedRow(static_cast<int>(y));
  switch (bitsPerPixel_) {
    case 8:
      return row[x];
    case 4: {
      const std::uint8_t byte = row[x / 2];
      return (x % 2 == 0) ? byte >> 4 : byte & 0x0F;
    }
    default:
      return (row[x / 8] >> (7 - x % 8)) & 1;
  }
}

RgbQuad CxImage::pixelColour(long x, long y) const {
  if (empty()) return {};
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    x = 0;
    y = 0;
  }
  if (isIndexed()) return paletteColour(paletteIndexAt(x, y));
  const std::uint8_t* p = storedRow(static_cast<int>(y)) + 3 * x;
  return {p[0], p[1], p[2], 0};
}

// The strict < keeps the lowest index among equals, and a distance of 0 ends the search early; the
// result is remembered, so repeating the same colour skips the loop.
std::uint8_t CxImage::nearestPaletteIndex(std::uint32_t colour) {
  if (memoValid_ && memoColour_ == colour) return memoIndex_;
  const int b = blueOf(colour), g = greenOf(colour), r = redOf(colour);
  int best = 0;
  long bestDistance = std::numeric_limits<long>::max();
  for (int i = 0; i < paletteSize_; ++i) {
    const std::uint8_t* entry = palette() + 4 * i;
    // Each difference lies in -255..255, so the sum stays below 200000 and fits in a long.
    const long db = entry[0] - b, dg = entry[1] - g, dr = entry[2] - r;
    const long distance = db * db + dg * dg + dr * dr;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      if (distance == 0) break;
    }
  }
  memoValid_ = true;
  memoColour_ = colour;
  memoIndex_ = static_cast<std::uint8_t>(best);
  return memoIndex_;
}

// Unchecked, like paletteIndexAt. At 4 bits the other nibble is kept. At 1 bit only the index's
// lowest bit counts, and x = 5 gives mask 0x04.
void CxImage::setPaletteIndexAt(long x, long y, std::uint8_t index) {
  std::uint8_t* row = storedRow(static_cast<int>(y));
  switch (bitsPerPixel_) {
    case 8:
      row[x] = index;
      break;
    case 4: {
      std::uint8_t& byte = row[x / 2];
      byte = (x % 2 == 0) ? static_cast<std::uint8_t>((byte & 0x0F) | (index << 4))
                          : static_cast<std::uint8_t>((byte & 0xF0) | (index & 0x0F));
      break;
    }
    default: {
      std::uint8_t& byte = row[x / 8];
      const auto mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
      byte = (index & 1) ? static_cast<std::uint8_t>(byte | mask)
                         : static_cast<std::uint8_t>(byte & ~mask);
      break;
    }
  }
}

void CxImage::setPixelColour(long x, long y, std::uint32_t colour) {
  if (empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (isIndexed()) {
    setPaletteIndexAt(x, y, nearestPaletteIndex(colour));
    return;
  }
  std::uint8_t* p = storedRow(static_cast<int>(y)) + 3 * x;
  p[0] = blueOf(colour);
  p[1] = greenOf(colour);
  p[2] = redOf(colour);
}

}  // namespace vantro

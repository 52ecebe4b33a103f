// Reading and writing .bmp files. A .bmp file is a 14-byte file header followed by a
// device-independent bitmap, which is the image's own block.
#include <bit>
#include <cstring>
#include <string>

#include "core/image/cx_image.h"
#include "core/image/dib_layout.h"

namespace vantro {

namespace {

// This header has 16-bit unsigned width and height, no compression field and 3-byte palette
// entries.
constexpr std::size_t CORE_HEADER_SIZE = 12;  // the oldest header: 16-bit sizes, 3-byte palette

// One colour channel of a 16- or 32-bit pixel, described by its bit mask.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t maximum = 0;

  // shift is the position of the mask's lowest set bit and maximum is the mask shifted down, so
  // 0x7C00 gives shift 10 and maximum 31; a zero mask leaves both zero.
  static Channel fromMask(std::uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask != 0) {
      c.shift = std::countr_zero(mask);
      c.maximum = mask >> c.shift;
    }
    return c;
  }
  // Scales the channel to 0..255 with rounding: 16 of 31 gives (16 * 255 + 15) / 31 = 132. The
  // 64-bit value keeps value * 255 from overflowing for a full 32-bit mask, and a zero mask always
  // reads 0.
  std::uint8_t read(std::uint32_t pixel) const {
    if (maximum == 0) return 0;
    const std::uint64_t value = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>((value * 255 + maximum / 2) / maximum);
  }
};

struct BmpLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;  // always positive here
  bool topDown = false;
  int bitCount = 0;
  std::size_t paletteOffset = 0;
  std::size_t paletteEntrySize = 4;
  std::size_t paletteEntries = 0;
  // Taken from the file header unchecked; parseLayout checks it against the file size last.
  std::uint64_t pixelOffset = 0;
  std::uint64_t fileStride = 0;
  Channel red, green, blue;
};

// Fills `layout` from the headers, or returns the reason the file cannot be read.
std::string parseLayout(std::span<const std::uint8_t> file, BmpLayout& layout) {
  // The 14-byte file header plus the 4-byte header size field must be present before anything is
  // read.
  if (file.size() < dib::FILE_HEADER_SIZE + 4) return "the file is too short to be a BMP file";
  const std::uint8_t* data = file.data();
  if (data[0] != 'B' || data[1] != 'M') return "the file is not a BMP file (no 'BM' signature)";
  layout.pixelOffset = dib::readU32(data + 10);
  const std::uint32_t headerSize = dib::readU32(data + dib::FILE_HEADER_SIZE);
  const bool core = headerSize == CORE_HEADER_SIZE;
  // The longer headers all begin with the 40-byte layout, so they are read the same way; only
  // where the masks lie differs.
  if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
      headerSize != 124)
    return "unsupported BMP header size " + std::to_string(headerSize);
  // From here on, every read through h lies inside the file.
  if (dib::FILE_HEADER_SIZE + headerSize > file.size())
    return "the BMP file is truncated in its header";
  const std::uint8_t* h = data + dib::FILE_HEADER_SIZE;

  std::int64_t width = 0, height = 0;
  std::uint32_t planes = 0, compression = dib::COMPRESSION_RGB, coloursUsed = 0;
  if (core) {
    width = dib::readU16(h + 4);
    height = dib::readU16(h + 6);
    planes = dib::readU16(h + 8);
    layout.bitCount = dib::readU16(h + 10);
    layout.paletteEntrySize = 3;
  } else {
    width = dib::readI32(h + 4);
    height = dib::readI32(h + 8);
    planes = dib::readU16(h + 12);
    layout.bitCount = dib::readU16(h + 14);
    compression = dib::readU32(h + 16);
    coloursUsed = dib::readU32(h + 32);
  }
  if (planes != 1) return "malformed BMP header: planes must be 1";
  // A negative height marks rows stored top row first; INT32_MIN is refused outright.
  if (width <= 0 || height == 0 || height == INT32_MIN)
    return "malformed BMP header: width and height must be greater than zero";
  // The size is refused here, before Create allocates anything.
  if (std::string refusal = imageSizeRefusal(width, height < 0 ? -height : height);
      !refusal.empty())
    return refusal;
  layout.topDown = height < 0;
  layout.width = static_cast<std::int32_t>(width);
  layout.height = static_cast<std::int32_t>(height < 0 ? -height : height);

  const int bpp = layout.bitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return "unsupported BMP depth of " + std::to_string(bpp) + " bits per pixel";

  std::size_t afterHeader = dib::FILE_HEADER_SIZE + headerSize;
  if (compression == dib::COMPRESSION_BITFIELDS) {
    if (bpp != 16 && bpp != 32) return "malformed BMP header: bit-field masks need 16 or 32 bits";
    // Headers of 52 bytes or more hold the masks at offset 40. The 40-byte header has them in the
    // 12 bytes after it, which also moves where the rest of the file starts.
    const std::uint8_t* masks = h + 40;
    if (headerSize == 40) {
      // The three masks follow the short header.
      if (afterHeader + 12 > file.size()) return "the BMP file is truncated in its colour masks";
      masks = data + afterHeader;
      afterHeader += 12;
    }
    layout.red = Channel::fromMask(dib::readU32(masks));
    layout.green = Channel::fromMask(dib::readU32(masks + 4));
    layout.blue = Channel::fromMask(dib::readU32(masks + 8));
  } else if (compression == dib::COMPRESSION_RGB) {
    // Uncompressed 16-bit pixels use 5 bits per channel with the top bit unused; 32-bit pixels use
    // 8 bits each with the top byte ignored.
    if (bpp == 16) {
      layout.red = Channel::fromMask(0x7C00);
      layout.green = Channel::fromMask(0x03E0);
      layout.blue = Channel::fromMask(0x001F);
    } else if (bpp == 32) {
      layout.red = Channel::fromMask(0x00FF0000);
      layout.green = Channel::fromMask(0x0000FF00);
      layout.blue = Channel::fromMask(0x000000FF);
    }
  } else {
    return "compressed BMP files are not supported (compression " + std::to_string(compression) +
           ")";
  }

  // A colour count of 0, which every core header gives, means the full palette: 8 bits gives 256
  // entries, or 1024 bytes with 4-byte entries.
  if (bpp <= 8) {
    const std::size_t maxEntries = std::size_t{1} << bpp;
    if (coloursUsed > maxEntries)
      return "malformed BMP header: palette larger than the depth allows";
    layout.paletteEntries = coloursUsed == 0 ? maxEntries : coloursUsed;
    layout.paletteOffset = afterHeader;
    if (afterHeader + layout.paletteEntries * layout.paletteEntrySize > file.size())
      return "the BMP file is truncated in its palette";
  }

  // Uses the same rounding as Create, so for 1, 4, 8 and 24 bits the file stride equals the stored
  // one.
  layout.fileStride = (static_cast<std::uint64_t>(layout.width) * bpp + 31) / 32 * 4;
  const std::uint64_t pixelBytes = layout.fileStride * static_cast<std::uint64_t>(layout.height);
  // The pixel offset is checked first so that the subtraction cannot wrap.
  if (layout.pixelOffset > file.size() || pixelBytes > file.size() - layout.pixelOffset)
    return "the BMP file is truncated in its pixel rows";
  return {};
}

}  // namespace

bool CxImage::decodeBmp(std::span<const std::uint8_t> file) {
  // Freeing first leaves the image empty on any failure; a Create failure keeps Create's own
  // message.
  destroy();
  BmpLayout layout;
  if (std::string error = parseLayout(file, layout); !error.empty()) {
    lastError_ = "CxImage::decodeBmp : " + error;
    return false;
  }
  const bool indexed = layout.bitCount <= 8;
  if (Create(static_cast<unsigned>(layout.width), static_cast<unsigned>(layout.height),
             indexed ? static_cast<unsigned>(layout.bitCount) : 24) == nullptr)
    return false;

  if (indexed) {
    // Only the entries the file lists are set and any others stay zero. The entries are blue,
    // green, red, which rgb reorders and setPaletteColour stores back in that order.
    for (std::size_t i = 0; i < layout.paletteEntries; ++i) {
      const std::uint8_t* entry = file.data() + layout.paletteOffset + i * layout.paletteEntrySize;
      setPaletteColour(static_cast<int>(i), rgb(entry[2], entry[1], entry[0]));
    }
  }
  // 2 for 16 bits and 4 for 32; it is unused for the other depths.
  const int bytesPerPixel = layout.bitCount / 8;
  for (int fileRow = 0; fileRow < height_; ++fileRow) {
    const std::uint8_t* source =
        file.data() + layout.pixelOffset + static_cast<std::uint64_t>(fileRow) * layout.fileStride;
    // For a bottom-up file, file row 0 already is stored row 0.
    const int storedIndex = layout.topDown ? height_ - 1 - fileRow : fileRow;
    std::uint8_t* target = storedRow(storedIndex);
    if (indexed || layout.bitCount == 24) {
      // Same depth and the same padded stride: the row is copied as it stands.
      std::memcpy(target, source, static_cast<std::size_t>(stride_));
      continue;
    }
    // 16- and 32-bit pixels are split by their channel masks into 24-bit blue, green, red.
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t* p = source + x * bytesPerPixel;
      const std::uint32_t pixel = bytesPerPixel == 2 ? dib::readU16(p) : dib::readU32(p);
      target[3 * x] = layout.blue.read(pixel);
      target[3 * x + 1] = layout.green.read(pixel);
      target[3 * x + 2] = layout.red.read(pixel);
    }
  }
  return true;
}

// The file header holds the total size at offset 2 and the offset of the pixel rows at offset 10,
// both counted from the start of the file: a 10 x 10 24-bit image gives 374 and 54. The reserved
// bytes between them stay zero.
std::vector<std::uint8_t> CxImage::encodeBmp() const {
  if (empty()) return {};
  std::uint8_t header[dib::FILE_HEADER_SIZE] = {'B', 'M'};
  dib::writeU32(header + 2, static_cast<std::uint32_t>(dib::FILE_HEADER_SIZE + block_.size()));
  dib::writeU32(header + 10, static_cast<std::uint32_t>(dib::FILE_HEADER_SIZE + pixelOffset_));
  std::vector<std::uint8_t> file(header, header + dib::FILE_HEADER_SIZE);
  file.insert(file.end(), block_.begin(), block_.end());
  return file;
}

}  // namespace vantro

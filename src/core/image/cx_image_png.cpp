// Reading PNG files: the chunks are walked by hand, zlib inflates the pixel data, and the rows
// are unfiltered and turned into 24-bit pixels.
#include <zlib.h>

#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/image/cx_image.h"

namespace vantro {

namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Inflated pixel data above this size is refused before anything is allocated.
constexpr std::uint64_t MAX_INFLATED_SIZE = std::uint64_t{1} << 30;

std::uint32_t readBigEndian(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
  int channels = 0;
};

struct PngContents {
  PngHeader header;
  std::vector<std::uint8_t> palette;  // red, green, blue triples
  std::vector<std::uint8_t> compressed;
};

std::string checkHeader(const std::uint8_t* data, std::uint32_t length, PngHeader& h) {
  if (length != 13) return "malformed PNG header";
  h.width = readBigEndian(data);
  h.height = readBigEndian(data + 4);
  h.bitDepth = data[8];
  h.colourType = data[9];
  if (h.width == 0 || h.height == 0 || h.width > 0x7FFFFFFF || h.height > 0x7FFFFFFF)
    return "malformed PNG header: width and height must be greater than zero";
  if (data[10] != 0 || data[11] != 0) return "unknown PNG compression or filter method";
  if (data[12] != 0) return "interlaced PNG files are not supported";
  const int d = h.bitDepth;
  switch (h.colourType) {
    case 0:
      h.channels = 1;
      if (d != 1 && d != 2 && d != 4 && d != 8 && d != 16) return "malformed PNG header: depth";
      break;
    case 3:
      h.channels = 1;
      if (d != 1 && d != 2 && d != 4 && d != 8) return "malformed PNG header: depth";
      break;
    case 2:
    case 4:
    case 6:
      h.channels = h.colourType == 2 ? 3 : h.colourType == 4 ? 2 : 4;
      if (d != 8 && d != 16) return "malformed PNG header: depth";
      break;
    default:
      return "malformed PNG header: colour type " + std::to_string(h.colourType);
  }
  return {};
}

std::string readChunks(std::span<const std::uint8_t> file, PngContents& out) {
  if (file.size() < PNG_SIGNATURE.size() ||
      std::memcmp(file.data(), PNG_SIGNATURE.data(), PNG_SIGNATURE.size()) != 0)
    return "the file is not a PNG file (no PNG signature)";
  std::size_t at = PNG_SIGNATURE.size();
  bool haveHeader = false;
  for (;;) {
    if (file.size() - at < 12) return "the PNG file is truncated";
    const std::uint32_t length = readBigEndian(file.data() + at);
    const std::uint8_t* type = file.data() + at + 4;
    if (length > file.size() - at - 12) return "the PNG file is truncated";
    const std::uint8_t* data = type + 4;
    const std::uint32_t storedCrc = readBigEndian(data + length);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4));
    if (crc != storedCrc) return "the PNG file is damaged (checksum mismatch)";
    const std::string name(reinterpret_cast<const char*>(type), 4);
    at += 12 + std::size_t{length};
    if (!haveHeader && name != "IHDR") return "malformed PNG file: the header chunk is not first";
    if (name == "IHDR") {
      if (haveHeader) return "malformed PNG file: two header chunks";
      if (std::string error = checkHeader(data, length, out.header); !error.empty()) return error;
      haveHeader = true;
    } else if (name == "PLTE") {
      if (length % 3 != 0 || length > 768) return "malformed PNG palette";
      out.palette.assign(data, data + length);
    } else if (name == "IDAT") {
      out.compressed.insert(out.compressed.end(), data, data + length);
    } else if (name == "IEND") {
      break;
    } else if ((type[0] & 0x20) == 0) {
      return "the PNG file needs the unknown chunk " + name;
    }
  }
  if (out.header.colourType == 3 && out.palette.empty())
    return "malformed PNG file: a paletted image without a palette";
  return {};
}

// Inflates exactly `expected` bytes; anything else is an error.
std::string inflateAll(const std::vector<std::uint8_t>& compressed, std::vector<std::uint8_t>& out,
                       std::size_t expected) {
  out.assign(expected, 0);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return "cannot start inflating the PNG data";
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(expected);
  const int result = inflate(&stream, Z_FINISH);
  const std::size_t produced = expected - stream.avail_out;
  inflateEnd(&stream);
  if (result != Z_STREAM_END &&
      !(result == Z_BUF_ERROR && produced == expected && stream.avail_in > 0))
    return produced < expected ? "the PNG pixel data is truncated or damaged"
                               : "the PNG pixel data is damaged";
  if (produced != expected) return "the PNG pixel data is truncated";
  return {};
}

std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes the per-row filters in place; rows start with their filter type byte.
std::string unfilter(std::vector<std::uint8_t>& data, std::size_t rowBytes, std::uint32_t rows,
                     std::size_t pixelBytes) {
  const std::size_t span = rowBytes + 1;
  for (std::uint32_t y = 0; y < rows; ++y) {
    std::uint8_t* row = data.data() + y * span + 1;
    const std::uint8_t* above = y == 0 ? nullptr : row - span;
    const int filter = row[-1];
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const int a = i >= pixelBytes ? row[i - pixelBytes] : 0;
      const int b = above ? above[i] : 0;
      const int c = (above && i >= pixelBytes) ? above[i - pixelBytes] : 0;
      int add = 0;
      switch (filter) {
        case 0:
          break;
        case 1:
          add = a;
          break;
        case 2:
          add = b;
          break;
        case 3:
          add = (a + b) / 2;
          break;
        case 4:
          add = paeth(a, b, c);
          break;
        default:
          return "the PNG pixel data is damaged (unknown row filter " + std::to_string(filter) +
                 ")";
      }
      row[i] = static_cast<std::uint8_t>(row[i] + add);
    }
  }
  return {};
}

// Sample `index` of a row of `depth`-bit samples, as its most significant 8 bits for depth 16
// and its raw value otherwise.
int sample(const std::uint8_t* row, std::size_t index, int depth) {
  switch (depth) {
    case 16:
      return row[2 * index];
    case 8:
      return row[index];
    default: {
      const std::size_t bit = index * depth;
      const int shift = 8 - depth - static_cast<int>(bit % 8);
      return (row[bit / 8] >> shift) & ((1 << depth) - 1);
    }
  }
}

}  // namespace

bool CxImage::decodePng(std::span<const std::uint8_t> file) {
  destroy();
  auto fail = [this](const std::string& error) {
    destroy();
    lastError_ = "CxImage::decodePng : " + error;
    return false;
  };
  PngContents png;
  if (std::string error = readChunks(file, png); !error.empty()) return fail(error);
  const PngHeader& h = png.header;
  const std::uint64_t rowBytes = (std::uint64_t{h.width} * h.channels * h.bitDepth + 7) / 8;
  const std::uint64_t inflatedSize = (rowBytes + 1) * h.height;
  if (inflatedSize > MAX_INFLATED_SIZE || inflatedSize > std::numeric_limits<uInt>::max())
    return fail("the PNG image is too large");
  // Deflate never packs more than 1032 bytes into one, so a file that claims more pixels than its
  // data could hold is cut short; refuse it before reserving room for the claim.
  if (inflatedSize > png.compressed.size() * std::uint64_t{1032} + 64)
    return fail("the PNG pixel data is truncated");
  std::vector<std::uint8_t> data;
  if (std::string error = inflateAll(png.compressed, data, static_cast<std::size_t>(inflatedSize));
      !error.empty())
    return fail(error);
  const std::size_t pixelBytes =
      std::max<std::size_t>(1, static_cast<std::size_t>(h.channels * h.bitDepth / 8));
  if (std::string error = unfilter(data, static_cast<std::size_t>(rowBytes), h.height, pixelBytes);
      !error.empty())
    return fail(error);

  if (Create(h.width, h.height, 24) == nullptr) return false;
  const int greyScale = h.bitDepth < 8 ? 255 / ((1 << h.bitDepth) - 1) : 1;
  const std::size_t paletteEntries = png.palette.size() / 3;
  for (std::uint32_t y = 0; y < h.height; ++y) {
    const std::uint8_t* row = data.data() + y * (rowBytes + 1) + 1;
    std::uint8_t* target = storedRow(height_ - 1 - static_cast<int>(y));
    for (std::uint32_t x = 0; x < h.width; ++x) {
      int r = 0, g = 0, b = 0;
      const std::size_t first = std::size_t{x} * h.channels;
      if (h.colourType == 3) {
        const auto index = static_cast<std::size_t>(sample(row, x, h.bitDepth));
        if (index < paletteEntries) {  // an index beyond the palette reads as black
          r = png.palette[3 * index];
          g = png.palette[3 * index + 1];
          b = png.palette[3 * index + 2];
        }
      } else if (h.colourType == 0 || h.colourType == 4) {
        r = g = b = sample(row, first, h.bitDepth) * greyScale;
      } else {
        r = sample(row, first, h.bitDepth);
        g = sample(row, first + 1, h.bitDepth);
        b = sample(row, first + 2, h.bitDepth);
      }
      target[3 * x] = static_cast<std::uint8_t>(b);
      target[3 * x + 1] = static_cast<std::uint8_t>(g);
      target[3 * x + 2] = static_cast<std::uint8_t>(r);
    }
  }
  return true;
}

}  // namespace vantro

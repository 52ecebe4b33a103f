// Reading PNG files. stb_image decodes them; this file checks the header first, so that an image
// too large for a screenshot is refused before anything is allocated and a malformed header gets
// a clear reason, and then turns the decoded pixels into a 24-bit image.
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "core/image/cx_image.h"

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace vantro {

namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Raw pixel data (filter bytes included) above this size is refused before anything is
// allocated: no screenshot comes near it.
constexpr std::uint64_t MAX_RAW_SIZE = std::uint64_t{1} << 30;
// Deflate never packs more than 1032 bytes into one, so a file that claims more pixels than its
// bytes could hold is cut short.
constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;
// Signature, then the IHDR chunk: length, type, 13 bytes of data, checksum.
constexpr std::size_t HEADER_END = 8 + 4 + 4 + 13 + 4;

std::uint32_t readBigEndian(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// The header's checks; empty when the decoder may go on.
std::string checkHeader(std::span<const std::uint8_t> file) {
  if (file.size() < PNG_SIGNATURE.size() ||
      std::memcmp(file.data(), PNG_SIGNATURE.data(), PNG_SIGNATURE.size()) != 0)
    return "the file is not a PNG file (no PNG signature)";
  if (file.size() < HEADER_END) return "the PNG file is truncated";
  const std::uint8_t* chunk = file.data() + 8;
  if (readBigEndian(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0)
    return "malformed PNG header";
  const std::uint8_t* data = chunk + 8;
  const std::uint32_t width = readBigEndian(data);
  const std::uint32_t height = readBigEndian(data + 4);
  const int depth = data[8];
  const int colourType = data[9];
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
    return "malformed PNG header: width and height must be greater than zero";
  if (std::string refusal = imageSizeRefusal(width, height); !refusal.empty()) return refusal;
  if (data[10] != 0 || data[11] != 0) return "unknown PNG compression or filter method";
  if (data[12] > 1) return "unknown PNG interlace method";
  int channels = 0;
  switch (colourType) {
    case 0:
      channels = 1;
      if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        return "malformed PNG header: depth";
      break;
    case 3:
      channels = 1;
      if (depth != 1 && depth != 2 && depth != 4 && depth != 8)
        return "malformed PNG header: depth";
      break;
    case 2:
    case 4:
    case 6:
      channels = colourType == 2 ? 3 : colourType == 4 ? 2 : 4;
      if (depth != 8 && depth != 16) return "malformed PNG header: depth";
      break;
    default:
      return "malformed PNG header: colour type " + std::to_string(colourType);
  }
  const std::uint64_t rowBytes = (std::uint64_t{width} * channels * depth + 7) / 8;
  const std::uint64_t rawSize = (rowBytes + 1) * height;
  if (rawSize > MAX_RAW_SIZE || std::uint64_t{width} * height * 3 > MAX_RAW_SIZE)
    return "the PNG image is too large";
  if (rawSize > file.size() * MAX_DEFLATE_RATIO + 64) return "the PNG pixel data is truncated";
  return {};
}

// The decoder's terse reason in words a user can act on.
std::string decoderReason(std::string_view reason) {
  if (reason == "no PLTE") return "a paletted PNG file without a palette";
  if (reason == "invalid filter") return "unknown PNG row filter";
  if (reason == "too large") return "the PNG image is too large";
  if (reason.ends_with("PNG chunk not known"))
    return "unknown chunk " + std::string(reason.substr(0, 4));
  return "the PNG file is truncated or damaged (" + std::string(reason) + ")";
}

struct FreeDecoded {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

bool CxImage::decodePng(std::span<const std::uint8_t> file) {
  destroy();
  auto fail = [this](const std::string& error) {
    destroy();
    lastError_ = "CxImage::decodePng : " + error;
    return false;
  };
  if (std::string error = checkHeader(file); !error.empty()) return fail(error);
  if (file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return fail("the PNG image is too large");

  int width = 0, height = 0, channelsInFile = 0;
  // Three channels asked for: grey is spread to red, green and blue, alpha is dropped, 16-bit
  // samples are cut to 8 and low depths scaled to 0..255.
  const std::unique_ptr<stbi_uc, FreeDecoded> pixels(stbi_load_from_memory(
      file.data(), static_cast<int>(file.size()), &width, &height, &channelsInFile, 3));
  if (!pixels) return fail(decoderReason(stbi_failure_reason()));

  if (Create(static_cast<unsigned>(width), static_cast<unsigned>(height), 24) == nullptr)
    return false;
  const auto rowBytes = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    const stbi_uc* source = pixels.get() + static_cast<std::size_t>(y) * rowBytes;
    std::uint8_t* target = storedRow(height_ - 1 - y);
    for (int x = 0; x < width; ++x, source += 3) {
      target[3 * x] = source[2];
      target[3 * x + 1] = source[1];
      target[3 * x + 2] = source[0];
    }
  }
  return true;
}

}  // namespace vantro

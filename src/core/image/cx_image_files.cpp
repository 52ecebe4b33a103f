// Image files on disk.
#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#include "core/common/utf8_path.h"
#include "core/image/cx_image.h"

namespace vantro {

namespace {

// Empty when the whole file was read, else why not.
std::string readWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
  // A directory would "open" and report a nonsense size; a pipe or a device would block or
  // never end.
  std::error_code error;
  // The error_code form does not throw; a path that cannot be queried goes on to the open, which
  // reports it.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return utf8Path(path) + " is not a regular file";
  // Opening at the end lets tellg give the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return "cannot open " + utf8Path(path);
  const std::streamoff size = in.tellg();
  // tellg answers -1 when the position cannot be had.
  if (size < 0) return "cannot open " + utf8Path(path);
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // A short read sets failbit, so the stream's state tells whether every byte arrived.
  return in ? std::string() : "cannot read " + utf8Path(path);
}

}  // namespace

// The product is taken in 64 bits. Each side may reach 16384, but the product may not pass 2^25:
// 8192 x 4096 passes and 16384 x 4096 is refused.
std::string imageSizeRefusal(std::int64_t width, std::int64_t height) {
  if (width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE && width * height <= MAX_IMAGE_PIXELS)
    return {};
  return "the image is too large (" + std::to_string(width) + " x " + std::to_string(height) +
         " pixels; at most " + std::to_string(MAX_IMAGE_SIDE) + " a side and " +
         std::to_string(MAX_IMAGE_PIXELS) + " in all)";
}

bool CxImage::loadBmpFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (std::string error = readWholeFile(path, bytes); !error.empty()) {
    // Cleared so that a failed read leaves the image empty, as a failed decode does.
    destroy();
    lastError_ = "CxImage::loadBmpFile : " + error;
    return false;
  }
  return decodeBmp(bytes);
}

bool CxImage::loadImageFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (std::string error = readWholeFile(path, bytes); !error.empty()) {
    destroy();
    lastError_ = "CxImage::loadImageFile : " + error;
    return false;
  }
  // Only the signature decides here; the decoders check everything else.
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return decodeBmp(bytes);
  if (bytes.size() >= 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' &&
      bytes[3] == 'G')
    return decodePng(bytes);
  destroy();
  lastError_ = "CxImage::loadImageFile : " + utf8Path(path) + " is neither a BMP nor a PNG file";
  return false;
}

// An empty image writes no file at all; otherwise the answer is whether opening and writing the
// stream succeeded.
bool CxImage::saveBmpFile(const std::filesystem::path& path) const {
  const std::vector<std::uint8_t> file = encodeBmp();
  if (file.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out);
}

}  // namespace vantro

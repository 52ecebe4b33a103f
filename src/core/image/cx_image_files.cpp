// Image files on disk.
#include <algorithm>
#include <fstream>

#include "core/image/cx_image.h"

namespace vantro {

namespace {

bool readWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  return static_cast<bool>(in);
}

}  // namespace

bool CxImage::loadBmpFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (!readWholeFile(path, bytes)) {
    destroy();
    lastError_ = "CxImage::loadBmpFile : cannot open " + path.string();
    return false;
  }
  return decodeBmp(bytes);
}

bool CxImage::loadImageFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (!readWholeFile(path, bytes)) {
    destroy();
    lastError_ = "CxImage::loadImageFile : cannot open " + path.string();
    return false;
  }
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return decodeBmp(bytes);
  if (bytes.size() >= 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' &&
      bytes[3] == 'G')
    return decodePng(bytes);
  destroy();
  lastError_ = "CxImage::loadImageFile : " + path.string() + " is neither a BMP nor a PNG file";
  return false;
}

bool CxImage::saveBmpFile(const std::filesystem::path& path) const {
  const std::vector<std::uint8_t> file = encodeBmp();
  if (file.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out);
}

}  // namespace vantro

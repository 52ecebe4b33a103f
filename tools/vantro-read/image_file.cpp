#include "image_file.h"

#include <png.h>

#include <array>
#include <fstream>

#include "core/image/cx_image.h"

namespace vantro {

namespace {

constexpr std::array<unsigned char, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

Bitmap loadPng(const std::filesystem::path& path, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    error = image.message;
    return {};
  }
  image.format = PNG_FORMAT_BGR;
  const auto width = static_cast<int>(image.width);
  const auto height = static_cast<int>(image.height);
  Bitmap bitmap(width, height);
  if (bitmap.empty()) {
    png_image_free(&image);
    error = "the image is empty";
    return {};
  }
  // Bitmap rows are 24-bit blue, green, red without padding: what PNG_FORMAT_BGR gives.
  if (png_image_finish_read(&image, nullptr, bitmap.row(0), bitmap.stride(), nullptr) == 0) {
    error = image.message;
    png_image_free(&image);
    return {};
  }
  return bitmap;
}

}  // namespace

Bitmap loadImageFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return {};
  }
  std::array<unsigned char, 8> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  in.close();
  if (head == PNG_SIGNATURE) {
    Bitmap bitmap = loadPng(path, error);
    if (bitmap.empty()) error = path.string() + ": " + error;
    return bitmap;
  }
  if (head[0] == 'B' && head[1] == 'M') {
    CxImage image;
    if (!image.loadBmpFile(path)) {
      error = path.string() + ": " + image.lastError();
      return {};
    }
    return image.makeBitmap();
  }
  error = path.string() + ": not a PNG or BMP file";
  return {};
}

}  // namespace vantro

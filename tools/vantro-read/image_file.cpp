#include "image_file.h"

#include <fstream>

#include "core/image/cx_image.h"

namespace vantro {

Bitmap loadImageFile(const std::filesystem::path& path, std::string& error) {
  if (!std::ifstream(path, std::ios::binary)) {
    error = "cannot open " + path.string();
    return {};
  }
  CxImage image;
  if (!image.loadImageFile(path)) {
    // The image's own texts name the operation first ("CxImage::... : "); the user needs only
    // what went wrong.
    const std::string& text = image.lastError();
    const std::size_t cut = text.find(" : ");
    error = path.string() + ": " + (cut == std::string::npos ? text : text.substr(cut + 3));
    return {};
  }
  return image.makeBitmap();
}

}  // namespace vantro

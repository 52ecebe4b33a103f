#include "image_file.h"

#include "core/image/cx_image.h"

namespace vantro {

Bitmap loadImageFile(const std::filesystem::path& path, std::string& error) {
  CxImage image;
  if (!image.loadImageFile(path)) {
    // The image's own texts name the operation first ("CxImage::... : "); the user needs only
    // what went wrong.
    const std::string& text = image.lastError();
    const std::size_t cut = text.find(" : ");
    const std::string reason = cut == std::string::npos ? text : text.substr(cut + 3);
    error =
        reason.find(path.string()) != std::string::npos ? reason : path.string() + ": " + reason;
    return {};
  }
  return image.makeBitmap();
}

}  // namespace vantro

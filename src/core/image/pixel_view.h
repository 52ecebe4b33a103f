#pragma once

#include <cstddef>
#include <cstdint>

#include "core/image/bitmap.h"
#include "core/image/cx_image.h"

namespace vantro {

// Read-only 24-bit pixel rows counted from the top, whichever way the owner stores them: a
// bottom-up image is seen through its last stored row and a negative stride.
struct PixelView {
  const std::uint8_t* topRow = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return topRow == nullptr || width <= 0 || height <= 0; }
  const std::uint8_t* row(int y) const { return topRow + y * stride; }

  static PixelView of(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    return {bitmap.row(0), bitmap.stride(), bitmap.width(), bitmap.height()};
  }
  // Only for 24-bit images; an indexed or empty image gives an empty view.
  static PixelView of(const CxImage& image) {
    if (image.empty() || image.isIndexed()) return {};
    return {image.bits(static_cast<unsigned>(image.height() - 1)), -image.stride(), image.width(),
            image.height()};
  }
};

}  // namespace vantro

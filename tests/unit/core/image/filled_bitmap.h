#pragma once

#include <cstdint>

#include "core/image/bitmap.h"

namespace vantro::testing {

// A picture of one colour.
inline Bitmap filled(int width, int height, std::uint32_t colour) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, colour);
  return b;
}

}  // namespace vantro::testing

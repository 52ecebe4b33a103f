/*
 * Converts between stored blue, green, red bytes and 0x00BBGGRR colours; a coordinate outside the
 * bitmap reads as 0 and is never written.
 */
#include "core/image/bitmap.h"

namespace vantro {

Bitmap::Bitmap(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  data_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
}

std::uint32_t Bitmap::pixel(int x, int y) const {
  if (!contains(x, y)) return 0;
  const std::uint8_t* p = row(y) + x * 3;
  // p[2] is the red byte, which rgb puts in the lowest byte.
  return rgb(p[2], p[1], p[0]);
}

void Bitmap::setPixel(int x, int y, std::uint32_t colour) {
  if (!contains(x, y)) return;
  std::uint8_t* p = row(y) + x * 3;
  p[0] = blueOf(colour);
  p[1] = greenOf(colour);
  p[2] = redOf(colour);
}

}  // namespace vantro

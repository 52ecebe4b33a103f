#include "platform/x11/x11_pixel_conversion.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdint>

namespace vantro {

namespace {

// How one colour channel sits in a pixel value.
struct Channel {
  int shift = 0;
  int bits = 0;

  explicit Channel(unsigned long mask) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    bits = std::popcount(mask);
  }
  std::uint8_t of(unsigned long pixel) const {
    if (bits == 0) return 0;
    const unsigned long value = (pixel >> shift) & ((1ul << bits) - 1);
    if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
    return static_cast<std::uint8_t>(value * 255 / ((1ul << bits) - 1));
  }
};

}  // namespace

void copyImageInto(const XImage& image, Bitmap& out, int outX, int outY) {
  const int width = image.width;
  const int height = image.height;
  // The common case of every 24-bit TrueColor server: bytes B, G, R, unused.
  if (image.bits_per_pixel == 32 && image.byte_order == LSBFirst && image.red_mask == 0xff0000 &&
      image.green_mask == 0x00ff00 && image.blue_mask == 0x0000ff) {
    for (int y = 0; y < height; ++y) {
      const auto* src = reinterpret_cast<const std::uint8_t*>(image.data) +
                        static_cast<std::ptrdiff_t>(y) * image.bytes_per_line;
      std::uint8_t* dst = out.row(outY + y) + outX * 3;
      for (int x = 0; x < width; ++x, src += 4, dst += 3) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
      }
    }
    return;
  }
  const Channel red(image.red_mask), green(image.green_mask), blue(image.blue_mask);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* dst = out.row(outY + y) + outX * 3;
    for (int x = 0; x < width; ++x, dst += 3) {
      const unsigned long pixel = XGetPixel(const_cast<XImage*>(&image), x, y);
      dst[0] = blue.of(pixel);
      dst[1] = green.of(pixel);
      dst[2] = red.of(pixel);
    }
  }
}

}  // namespace vantro

// Turning server images of any layout into 24-bit rows. Xvfb only offers one layout, so the
// others are built by hand; no display is needed.
// GoogleTest before the X headers, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <X11/Xutil.h>

#include "platform/x11/x11_pixel_conversion.h"

namespace vantro {
namespace {

struct Layout {
  const char* name;
  int bitsPerPixel;
  int depth;
  int byteOrder;
  unsigned long red, green, blue;
  // Two pixels, stored as the server would send them.
  std::vector<std::uint8_t> bytes;
  std::uint32_t first, second;  // expected 0x00BBGGRR
};

TEST(X11PixelConversionTest, EveryLayoutBecomesBlueGreenRedRows) {
  const std::vector<Layout> layouts = {
      {"32 bpp, BGRX in memory (Xvfb)",
       32,
       24,
       LSBFirst,
       0xff0000,
       0xff00,
       0xff,
       {0x30, 0x20, 0x10, 0x99, 0x00, 0x00, 0xff, 0x00},
       rgb(0x10, 0x20, 0x30),
       rgb(255, 0, 0)},
      {"32 bpp, big-endian server",
       32,
       24,
       MSBFirst,
       0xff0000,
       0xff00,
       0xff,
       {0x00, 0x10, 0x20, 0x30, 0x00, 0x00, 0x00, 0xff},
       rgb(0x10, 0x20, 0x30),
       rgb(0, 0, 255)},
      {"32 bpp, red in the low byte",
       32,
       24,
       LSBFirst,
       0xff,
       0xff00,
       0xff0000,
       {0x10, 0x20, 0x30, 0x00, 0xff, 0x00, 0x00, 0x00},
       rgb(0x10, 0x20, 0x30),
       rgb(255, 0, 0)},
      {"24 bpp packed",
       24,
       24,
       LSBFirst,
       0xff0000,
       0xff00,
       0xff,
       {0x30, 0x20, 0x10, 0x00, 0xff, 0x00},
       rgb(0x10, 0x20, 0x30),
       rgb(0, 255, 0)},
      // 5-6-5: full channels scale to 255; 0x8410 has red 16/31, green 32/63, blue 16/31.
      {"16 bpp RGB565",
       16,
       16,
       LSBFirst,
       0xf800,
       0x07e0,
       0x001f,
       {0x00, 0xf8, 0x10, 0x84},
       rgb(255, 0, 0),
       rgb(131, 129, 131)},
  };
  for (const Layout& layout : layouts) {
    std::vector<std::uint8_t> data = layout.bytes;
    data.resize(64, 0);
    XImage image{};
    image.width = 2;
    image.height = 1;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(data.data());
    image.byte_order = layout.byteOrder;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = layout.byteOrder;
    image.bitmap_pad = 32;
    image.depth = layout.depth;
    image.bits_per_pixel = layout.bitsPerPixel;
    image.bytes_per_line = 32;
    image.red_mask = layout.red;
    image.green_mask = layout.green;
    image.blue_mask = layout.blue;
    ASSERT_NE(XInitImage(&image), 0) << layout.name;

    Bitmap out(4, 2);
    copyImageInto(image, out, 1, 1);
    EXPECT_EQ(out.pixel(1, 1), layout.first) << layout.name;
    EXPECT_EQ(out.pixel(2, 1), layout.second) << layout.name;
    EXPECT_EQ(out.pixel(0, 1), 0u) << layout.name;  // nothing outside the target place
    EXPECT_EQ(out.pixel(1, 0), 0u) << layout.name;
    EXPECT_EQ(out.pixel(3, 1), 0u) << layout.name;
  }
}

}  // namespace
}  // namespace vantro

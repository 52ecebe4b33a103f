/*
 * Counts pixels whose blue, green and red bytes each lie within a tolerance of one colour. A plain
 * image is handed on as a raw pixel view; an indexed image is read pixel by pixel through its
 * palette.
 */
#include "core/screen/colour_counter.h"

#include <algorithm>

namespace vantro {

namespace {

// The accepted byte range of one channel, clamped to the byte's own range.
struct ChannelRange {
  int low;
  int high;
  // Clamping keeps the bounds within a byte. For example, value 250 with tolerance 10 gives
  // 240..255.
  ChannelRange(int value, int tolerance)
      : low(std::max(0, value - tolerance)), high(std::min(255, value + tolerance)) {}
  bool contains(int v) const { return v >= low && v <= high; }
};

}  // namespace

int countColourPixels(const PixelView& pixels, std::uint32_t colour, int tolerance) {
  if (pixels.empty() || tolerance < 0) return 0;
  const ChannelRange blue(blueOf(colour), tolerance), green(greenOf(colour), tolerance),
      red(redOf(colour), tolerance);
  int count = 0;
  for (int y = 0; y < pixels.height; ++y) {
    const std::uint8_t* p = pixels.row(y);
    // Each pixel takes three bytes, read in blue, green, red order. The bitwise & adds 1 only when
    // all three channels fit.
    for (int x = 0; x < pixels.width; ++x, p += 3)
      count += blue.contains(p[0]) & green.contains(p[1]) & red.contains(p[2]);
  }
  return count;
}

int countColourPixels(const CxImage& image, std::uint32_t colour, int tolerance) {
  if (image.empty() || tolerance < 0) return 0;
  // Only indexed images need the per-pixel palette lookup below.
  if (!image.isIndexed()) return countColourPixels(PixelView::of(image), colour, tolerance);
  const ChannelRange blue(blueOf(colour), tolerance), green(greenOf(colour), tolerance),
      red(redOf(colour), tolerance);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const RgbQuad c = image.pixelColour(x, y);
      count += blue.contains(c.blue) & green.contains(c.green) & red.contains(c.red);
    }
  return count;
}

}  // namespace vantro

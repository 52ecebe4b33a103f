#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// One picture of the monitor as the compositor hands it out: four bytes a pixel, in blue, green,
// red order (BGRx, BGRA) or red, green, blue (RGBx, RGBA), the fourth byte ignored.
struct BgrxFrame {
  int width = 0;
  int height = 0;
  std::size_t stride = 0;  // bytes from one row to the next
  bool redFirst = false;
  std::vector<std::uint8_t> bytes;

  bool empty() const { return width <= 0 || height <= 0 || bytes.empty(); }
};

// The pixels of an inclusive rectangle of the frame as 24-bit blue, green, red; whatever lies
// off the frame (or all of it while no frame has come) is black. An empty rectangle gives an
// empty bitmap.
Bitmap cropFrame(const BgrxFrame& frame, const Rect& inclusive);

// Copies one picture out of a buffer the compositor shares, `stride` bytes a row; rows shorter
// than the width's pixels or a buffer too small for the height leave `frame` as it was and give
// false.
bool copyIntoFrame(const std::uint8_t* data, std::size_t size, int width, int height,
                   std::size_t stride, bool redFirst, BgrxFrame& frame);

}  // namespace vantro

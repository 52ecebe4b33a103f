/*
 * Turns the four-byte frames a compositor shares into 24-bit blue, green, red bitmaps:
 * copyIntoFrame packs one shared buffer into a BgrxFrame, and cropFrame later cuts an inclusive
 * rectangle out of it.
 */
#include "platform/wayland/bgrx_frame.h"

#include <algorithm>
#include <cstring>

namespace vantro {

Bitmap cropFrame(const BgrxFrame& frame, const Rect& inclusive) {
  if (inclusive.right < inclusive.left || inclusive.bottom < inclusive.top) return {};
  Bitmap out(inclusive.width(), inclusive.height());
  if (frame.empty()) return out;
  // The rectangle is clamped to the frame, and pixels off it are never written, so they keep the
  // new bitmap's initial value. For example, left -2 and right 5 on a frame 4 wide copy columns 0
  // to 3 into output columns 2 to 5.
  const int left = std::max(inclusive.left, 0);
  const int right = std::min(inclusive.right, frame.width - 1);
  const int top = std::max(inclusive.top, 0);
  const int bottom = std::min(inclusive.bottom, frame.height - 1);
  if (left > right || top > bottom) return out;
  // The output is always blue, green, red, so a red-first frame takes its blue from byte 2.
  const int red = frame.redFirst ? 0 : 2;
  const int blue = frame.redFirst ? 2 : 0;
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* from =
        frame.bytes.data() + static_cast<std::size_t>(y) * frame.stride + left * std::size_t{4};
    std::uint8_t* to = out.row(y - inclusive.top) + (left - inclusive.left) * 3;
    for (int x = left; x <= right; ++x, from += 4, to += 3) {
      to[0] = from[blue];
      to[1] = from[1];
      to[2] = from[red];
    }
  }
  return out;
}

bool copyIntoFrame(const std::uint8_t* data, std::size_t size, int width, int height,
                   std::size_t stride, bool redFirst, BgrxFrame& frame) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  if (data == nullptr || width <= 0 || height <= 0 || stride < rowBytes) return false;
  // The last row needs only its own pixel bytes, not a full stride. For example, width 2, height 3
  // and stride 12 need 12 * 2 + 8 = 32 bytes. Every check comes before `frame` is touched.
  if (size < stride * static_cast<std::size_t>(height - 1) + rowBytes) return false;
  frame.width = width;
  frame.height = height;
  // The copy is packed, so the frame's stride is the row's pixel bytes, whatever the source's
  // padding.
  frame.stride = rowBytes;
  frame.redFirst = redFirst;
  frame.bytes.resize(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(frame.bytes.data() + rowBytes * static_cast<std::size_t>(y),
                data + stride * static_cast<std::size_t>(y), rowBytes);
  }
  return true;
}

}  // namespace vantro

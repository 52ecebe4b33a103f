/*
 * Splits a move to a picture pixel into two parts: an absolute position the portal accepts, and
 * the leftover relative motion scaled to layout pixels.
 */
#include "platform/wayland/pointer_move.h"

#include <algorithm>

namespace vantro {

PointerMove pointerMove(DesktopPoint pixel, PixelSize frame, PixelSize stream) {
  const PointerPosition wanted{static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
  const bool known = frame.width > 0 && frame.height > 0 && stream.width > 0 && stream.height > 0;
  if (!known) return {wanted, {}};
  // Example: frame 3840 wide, stream 2560. An x of 3000 clamps to 2559, leaving 441 × 2560/3840 =
  // 294 to move.
  const PointerPosition reachable{std::clamp(wanted.x, 0.0, stream.width - 1.0),
                                  std::clamp(wanted.y, 0.0, stream.height - 1.0)};
  // The rest of the way, from the pictures' pixels to the layout's.
  const PointerPosition rest{
      (wanted.x - reachable.x) * static_cast<double>(stream.width) / frame.width,
      (wanted.y - reachable.y) * static_cast<double>(stream.height) / frame.height};
  return {reachable, rest};
}

}  // namespace vantro

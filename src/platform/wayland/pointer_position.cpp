#include "platform/wayland/pointer_position.h"

namespace vantro {

PointerPosition pointerPosition(DesktopPoint pixel, PixelSize frame, PixelSize stream) {
  const bool known =
      frame.width > 0 && frame.height > 0 && stream.width > 0 && stream.height > 0;
  if (!known) return {static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
  // The compositor takes the position back to its pixels by the same ratio, so the pixel's own
  // corner is where the press lands, whole.
  return {pixel.x * static_cast<double>(stream.width) / frame.width,
          pixel.y * static_cast<double>(stream.height) / frame.height};
}

}  // namespace vantro

#pragma once

#include "core/common/geometry.h"

namespace vantro {

// A position or a motion of the pointer, which need not be whole pixels.
struct PointerPosition {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointerPosition&, const PointerPosition&) = default;
};

// How the portal is made to put the pointer on a pixel of the monitor's pictures: an absolute
// position, then a relative motion when one is needed.
struct PointerMove {
  PointerPosition absolute;
  PointerPosition relative;  // zero when the absolute position is the pixel itself
  friend bool operator==(const PointerMove&, const PointerMove&) = default;
};

// The portal takes absolute positions in the pictures' own pixels (`frame`), but refuses those
// beyond the stream's size as it reported it (`stream`): the same on an unscaled monitor and on
// one the compositor lays out in its own pixels (mutter's whole scales), but a fractional scale
// lays the monitor out in logical pixels, and the reported size is the logical one, `scale`
// times smaller, so the pixels beyond it (the lower and right third at 1.5) are out of reach.
// Such a pixel is reached from the nearest one within reach by a relative motion, which the
// compositor takes in logical pixels. An unknown size leaves the pixel as it is.
PointerMove pointerMove(DesktopPoint pixel, PixelSize frame, PixelSize stream);

}  // namespace vantro

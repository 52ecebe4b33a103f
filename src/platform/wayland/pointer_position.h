#pragma once

#include "core/common/geometry.h"

namespace vantro {

// A position in the pointer's coordinates, which need not be whole pixels.
struct PointerPosition {
  double x = 0;
  double y = 0;
  friend bool operator==(const PointerPosition&, const PointerPosition&) = default;
};

// Where a pixel of the monitor's pictures lies in the coordinates the portal takes the pointer
// in: the stream's logical ones, whose extent is the `stream` size the portal reported. The
// pictures come in the monitor's own pixels (`frame`): the same on an unscaled monitor and on
// one the compositor lays out in its own pixels (mutter's whole scales), but a fractional scale
// lays the monitor out in logical pixels, `scale` times fewer, and a pixel given as it is would
// land that many times too far from the corner. An unknown size leaves the pixel as it is.
PointerPosition pointerPosition(DesktopPoint pixel, PixelSize frame, PixelSize stream);

}  // namespace vantro

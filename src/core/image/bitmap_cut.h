#pragma once

#include "core/image/bitmap.h"

namespace vantro {

// A copy of the inclusive rectangle {left, top, right, bottom} of `source`. Pixels beyond the
// source are black. A rectangle with right < left or bottom < top, or one too large to be a cut
// of any screen, gives an empty bitmap.
Bitmap cutRegion(const Bitmap& source, int left, int top, int right, int bottom);

}  // namespace vantro

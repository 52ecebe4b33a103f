#pragma once

#include <X11/Xlib.h>

#include "core/image/bitmap.h"

namespace vantro {

// Copies a ZPixmap image into `out` at (outX, outY) as 24-bit blue, green, red, whatever the
// server's depth, byte order and channel masks; channels narrower than 8 bits are scaled up
// (a 5-bit 31 becomes 255). The image must fit inside `out` at that place.
void copyImageInto(const XImage& image, Bitmap& out, int outX, int outY);

}  // namespace vantro

#pragma once

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// The rectangle all monitors together cover, in screen pixels (right and bottom one past).
PixelBounds virtualScreenBounds();

// The pixels of an inclusive rectangle of the screen as it is shown now, on whichever monitors
// it lies, copied with BitBlt from the screen's device context. What lies off every monitor is
// black; an empty rectangle gives an empty bitmap, and so does a failed copy.
Bitmap captureScreenRect(const Rect& inclusive);

}  // namespace vantro

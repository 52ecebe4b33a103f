#pragma once

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// The pixels of an inclusive rectangle of the primary screen as it is shown now, copied with
// BitBlt from the screen's device context. What lies off the screen is black; an empty
// rectangle gives an empty bitmap, and so does a failed copy.
Bitmap captureScreenRect(const Rect& inclusive);

}  // namespace vantro

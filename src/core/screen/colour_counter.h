#pragma once

#include <cstdint>

#include "core/image/cx_image.h"
#include "core/image/pixel_view.h"

namespace vantro {

// How many pixels lie within `tolerance` of a 0x00BBGGRR colour on blue, green and red alike
// (bounds inclusive; a bound below 0 or above 255 excludes nothing on its side). A negative
// tolerance counts nothing.
int countColourPixels(const PixelView& pixels, std::uint32_t colour, int tolerance);
// The same for any image; an indexed one is read through its palette.
int countColourPixels(const CxImage& image, std::uint32_t colour, int tolerance);

}  // namespace vantro

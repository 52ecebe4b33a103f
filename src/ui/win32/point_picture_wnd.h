#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// A window of its own that shows a picture, shrunk to fit, for the user to click on: each left
// click is handed on in the picture's own pixels. It goes when `clicked` or the user closes it.
// Its handle, or none when it could not be made.
HWND openPointPicture(HWND owner, const std::string& title, const Bitmap& picture,
                      std::function<void(ScreenPoint)> clicked);

}  // namespace vantro

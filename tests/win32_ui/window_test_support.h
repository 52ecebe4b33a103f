#pragma once

#include <windows.h>

#include <string>

#include "core/image/bitmap.h"

namespace vantro {

// Dispatches this thread's pending messages for about `milliseconds`, so windows paint and the
// window manager takes note.
void pumpFor(int milliseconds);
// The window's outer rectangle as the screen shows it now.
Bitmap captureWindow(HWND window);
// Saves a picture of the window as NAME.bmp into VANTRO_REVIEW_DIR, when that is set.
void saveForReview(HWND window, const std::string& name);
// Saves a picture of a screen rectangle likewise.
void saveScreenForReview(const RECT& area, const std::string& name);
// A folder of its own below the temporary folder, removed by the caller.
std::string makeTemporaryFolder(const std::string& name);

}  // namespace vantro

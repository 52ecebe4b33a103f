#pragma once

#include <windows.h>

#include <functional>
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
// Runs `action` with the open popup menu's window and menu (null when none is open) about
// `milliseconds` after the next menu opens on this thread: a menu's own loop runs until the menu
// closes, and it dispatches this thread's timers.
void whileMenuOpen(std::function<void(HWND popup, HMENU menu)> action, int milliseconds = 300);
// A folder of its own below the temporary folder, removed by the caller.
std::string makeTemporaryFolder(const std::string& name);

}  // namespace vantro

#pragma once

#include <windows.h>

#include <vector>

#include "core/common/geometry.h"

namespace vantro {

// The usable area of every monitor (without task bars), in screen pixels.
std::vector<PixelBounds> monitorWorkAreas();
// The window's outer rectangle in screen pixels; while it is minimised or hidden in the tray,
// the rectangle it comes back to.
PixelBounds restoredWindowBounds(HWND window);
// Moves the window's outer top-left corner to `corner`, its size and stacking kept.
void moveWindowTo(HWND window, DesktopPoint corner);
// Moves the window back within reach when the monitors changed under it (the rule is the core's).
void keepWindowOnMonitors(HWND window);

}  // namespace vantro

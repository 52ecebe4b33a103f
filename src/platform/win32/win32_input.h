#pragma once

#include <windows.h>

#include "core/platform/desktop.h"

namespace vantro {

// SendInput's absolute coordinates run from 0 to 65535 across the screen: with
// extent = the screen's width (or height) in pixels, the pixel `extent - 1` maps to 65535 and
// pixel 0 to 0, by (65535 / (extent - 1)) * pixel in double precision, truncated toward zero.
// A one-pixel screen maps everything to 0.
LONG normalisedCoordinate(int pixel, int extent);

// One absolute pointer move to a screen pixel.
INPUT absoluteMoveInput(int x, int y, int screenWidth, int screenHeight);
// One absolute pointer move to a pixel of any monitor: the coordinates span the virtual screen
// (`screen`, which may start left of or above the primary monitor) instead of the primary one.
INPUT absoluteMoveInputOnVirtualScreen(int x, int y, const PixelBounds& screen);

// A press or release of a physical button where the pointer stands.
INPUT buttonInput(MouseButton button, bool press);

// A virtual key going down or up.
INPUT keyInput(WORD virtualKey, bool up);

// The virtual key that GetAsyncKeyState asks about for a physical button.
int buttonVirtualKey(MouseButton button);

}  // namespace vantro

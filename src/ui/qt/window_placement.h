#pragma once

#include <QWidget>

#include <vector>

#include "core/common/geometry.h"

namespace vantro {

// The usable area of every screen (without panels and docks), in the toolkit's screen pixels.
std::vector<PixelBounds> screenWorkAreas();
// The window's outer rectangle, frame included, as it is when shown normally.
PixelBounds restoredWindowBounds(const QWidget& window);
// Moves the window back within reach whenever the screens change under it (the rule is the
// core's). Where the desktop does not let programs place windows (Wayland) nothing moves.
void keepWindowOnScreens(QWidget& window);

}  // namespace vantro

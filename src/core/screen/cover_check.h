#pragma once

#include "core/common/geometry.h"
#include "core/platform/desktop.h"

namespace vantro {

// Whether a window stacked above the game window, the program's own windows included, shows
// over any pixel of `region` (game-window coordinates, both edges inclusive). A capture of the
// region then holds that window's pixels, not the game's.
bool isRegionCovered(Desktop& desktop, WindowHandle gameWindow, const Rect& region);

}  // namespace vantro

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/common/geometry.h"

namespace vantro {

// Where the main window's place is kept in the configuration file: its outer top-left corner in
// screen pixels as "left,top". A file without the key leaves the window where it opens.
inline constexpr std::string_view WINDOW_PLACE_SECTION = "GENERAL";
inline constexpr std::string_view WINDOW_PLACE_KEY = "WindowPlace:";

std::string windowPlaceText(DesktopPoint corner);
// Nothing for a value that is not two whole numbers separated by a comma.
std::optional<DesktopPoint> parseWindowPlace(std::string_view text);

// A window is within reach when this much of its top edge (where its title bar is) lies on one
// monitor's usable area: enough to take it with the mouse and drag it.
inline constexpr int REACHABLE_GRIP_WIDTH = 48;
inline constexpr int REACHABLE_GRIP_HEIGHT = 20;

// The window's rectangle moved, if need be, so that the user can reach it on the monitors whose
// usable areas (the screen without task bars and docks) are given. A window within reach stays
// where it is; any other goes wholly onto the monitor it overlaps most, or the nearest when it
// overlaps none, pressed against that monitor's edges (its top-left corner on the monitor when
// it is larger than the monitor). With no monitor known it stays as it is.
PixelBounds keepOnVisibleMonitor(const PixelBounds& window, std::span<const PixelBounds> monitors);

}  // namespace vantro

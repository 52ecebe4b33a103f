#pragma once

#include "core/platform/desktop.h"

namespace vantro {

// Whether the user holds the primary mouse button now: the right one when the buttons are
// swapped, else the left one.
inline bool isPrimaryButtonDown(Desktop& desktop) {
  return desktop.isButtonDown(desktop.buttonsSwapped() ? MouseButton::Right : MouseButton::Left);
}

}  // namespace vantro

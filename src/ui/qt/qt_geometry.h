/*
 * Converts the core's PixelBounds into a QRect with the same position and size.
 */
#pragma once

#include <QRect>

#include "core/app/view/window_layout.h"

namespace vantro {

inline QRect toQRect(const PixelBounds& r) {
  return {r.left, r.top, r.width(), r.height()};
}

}  // namespace vantro

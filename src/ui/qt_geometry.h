/*
 * Converts the core's PixelRect into a QRect with the same corner and size.
 */
#pragma once

#include <QRect>

#include "core/app/window_layout.h"

namespace vantro {

inline QRect toQRect(const PixelRect& r) {
  return {r.left, r.top, r.width(), r.height()};
}

}  // namespace vantro

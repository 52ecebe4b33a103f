#pragma once

#include <array>

#include "core/image/bitmap.h"

namespace vantro {

// The templates made of plain colour bands rather than cut from the game's artwork: the orange
// left edge of the game's yellow buttons and board frame.
inline constexpr std::array<int, 6> UNIFORM_TEMPLATE_IDS{174, 197, 201, 996, 997, 998};

// The pixels of one uniform template; an empty bitmap for any other id.
//
// 998's yellow columns shade from (250, 221, 2) in row 0 to (231, 195, 0) in row 22: each
// channel of row r is the linear interpolation start + (end - start) * r / 22 rounded to the
// nearest integer, halves rounded up.
Bitmap makeUniformTemplate(int id);

}  // namespace vantro

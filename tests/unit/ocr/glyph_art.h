#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/image/bitmap.h"

namespace vantro::test {

inline constexpr std::uint32_t WHITE = rgb(255, 255, 255);
inline constexpr std::uint32_t BLACK = rgb(0, 0, 0);
inline constexpr std::uint32_t GREEN = rgb(196, 245, 98);
inline constexpr std::uint32_t YELLOW = rgb(255, 255, 0);

// A bitmap drawn as text: '#' is a pixel of `text`, any other character one of `other`.
inline Bitmap bitmapFromArt(const std::vector<std::string>& rows, std::uint32_t text = WHITE,
                            std::uint32_t other = BLACK) {
  const int height = static_cast<int>(rows.size());
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.setPixel(x, y, rows[y][x] == '#' ? text : other);
    }
  }
  return bitmap;
}

// The first '1' of font 2001: 12 rows, 6 pixels wide, a blank column on each side.
inline const std::vector<std::string> ONE_2001 = {
    "....#.", "...##.", "..###.", ".#..#.", "....#.", "....#.",
    "....#.", "....#.", "....#.", "....#.", "....#.", "....#.",
};

// The first '1' of font 2003: 9 rows, 14 pixels wide.
inline const std::vector<std::string> ONE_2003 = {
    ".....####.....", ".....####.....", ".....####.....", ".....####.....", ".....####.....",
    ".....####.....", ".############.", ".############.", ".############.",
};

}  // namespace vantro::test

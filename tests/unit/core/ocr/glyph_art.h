#pragma once

#include <cstddef>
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

using Art = std::vector<std::string>;

// Two drawings side by side, the last `overlap` columns of `left` laid over the first ones of
// `right` ('#' wins). Both must have the same number of rows.
inline Art besideArt(const Art& left, const Art& right, std::size_t overlap = 0) {
  Art joined = left;
  for (std::size_t y = 0; y < joined.size(); ++y) {
    std::string& row = joined[y];
    const std::size_t start = row.size() - overlap;
    for (std::size_t x = 0; x < right[y].size(); ++x) {
      if (start + x < row.size()) {
        if (right[y][x] == '#') row[start + x] = '#';
      } else {
        row += right[y][x];
      }
    }
  }
  return joined;
}

// The drawing with blank rows above and below and blank columns left and right.
inline Art paddedArt(const Art& art, std::size_t top, std::size_t bottom, std::size_t left = 0,
                     std::size_t right = 0) {
  const std::size_t width = (art.empty() ? 0 : art.front().size()) + left + right;
  Art padded(top, std::string(width, '.'));
  for (const std::string& row : art)
    padded.push_back(std::string(left, '.') + row + std::string(right, '.'));
  padded.insert(padded.end(), bottom, std::string(width, '.'));
  return padded;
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

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "core/ocr/glyph_codes.h"
#include "core/ocr/pattern_table.h"
#include "core/screen/game_layout.h"

namespace vantro::testing {

// The first pattern of `font` for a digit, as rows of runs (background first).
inline std::vector<std::vector<int>> digitPattern(std::int32_t font, char digit) {
  const auto section = glyphPatternTable().section(font);
  if (!section) return {};
  std::vector<std::vector<int>> rows;
  std::vector<int> row;
  for (const std::int32_t value : section->patterns) {
    if (value > 0) {
      row.push_back(value);
    } else if (value == ROW_END) {
      rows.push_back(row);
      row.clear();
    } else {
      if (value == characterCode(digit)) return rows;
      rows.clear();
    }
  }
  return {};
}

// Prints a number where the result screen shows it: the place's rectangle in its other colour,
// the digits drawn from the program's own patterns in its text colour.
inline void drawNumber(Bitmap& picture, const layout::NumberPlace& place, ScreenPoint anchor,
                       const std::string& digits) {
  const Rect r = place.rect.at(anchor);
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) picture.setPixel(x, y, place.otherColour);
  }
  int left = r.left + 2;
  for (const char digit : digits) {
    const auto rows = digitPattern(place.font, digit);
    int width = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) {
      int x = left;
      bool text = false;
      for (const int run : rows[y]) {
        for (int i = 0; i < run; ++i, ++x) {
          if (text) picture.setPixel(x, r.top + 2 + static_cast<int>(y), place.textColour);
        }
        text = !text;
      }
      width = std::max(width, x - left);
    }
    left += width;
  }
}

}  // namespace vantro::testing

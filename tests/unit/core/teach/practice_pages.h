#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/image/cx_image.h"

namespace vantro::test_support {

// Screenshots of the practice page (see cases.txt beside them), as small fixtures of real
// drawings: the other artwork's result screen shows score 1234567 and tokens 890.
inline constexpr ScreenPoint PAGE_ANCHOR{352, 400};
inline constexpr std::int64_t ALT_RESULT_SCORE = 1234567;
inline constexpr std::int64_t ALT_RESULT_TOKENS = 890;
// The middle of the top-left balloon of a large board.
inline constexpr ScreenPoint PAGE_TOP_LEFT_BALLOON{PAGE_ANCHOR.x - 297, PAGE_ANCHOR.y - 247};

inline Bitmap loadPracticePage(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(VANTRO_SOURCE_DIR) /
                                     "tests/unit/tools/vantro-practice/pages" / (name + ".png");
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  CxImage image;
  EXPECT_TRUE(image.decodePng(bytes)) << path;
  return image.makeBitmap();
}

// The page with every colour turned light for dark: the white digits on the dark card become
// dark digits on a light card, the orange and yellow Play Again button blue.
inline Bitmap invertedColours(const Bitmap& page) {
  Bitmap out = page;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const std::uint32_t c = out.pixel(x, y);
      out.setPixel(x, y,
                   rgb(static_cast<std::uint8_t>(255 - redOf(c)),
                       static_cast<std::uint8_t>(255 - greenOf(c)),
                       static_cast<std::uint8_t>(255 - blueOf(c))));
    }
  }
  return out;
}

}  // namespace vantro::test_support

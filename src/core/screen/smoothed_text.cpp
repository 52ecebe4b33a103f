#include "core/screen/smoothed_text.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace vantro {

namespace {

int distance(std::uint32_t a, std::uint32_t b) {
  return std::abs(int{redOf(a)} - redOf(b)) + std::abs(int{greenOf(a)} - greenOf(b)) +
         std::abs(int{blueOf(a)} - blueOf(b));
}

}  // namespace

void sharpenText(Bitmap& picture, const Rect& rect, std::uint32_t textColour) {
  const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
  const int right = std::min(rect.right, picture.width() - 1);
  const int bottom = std::min(rect.bottom, picture.height() - 1);
  if (left > right || top > bottom) return;
  std::unordered_map<std::uint32_t, int> counts;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) ++counts[picture.pixel(x, y)];
  std::uint32_t panel = textColour;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (colour != textColour && (count > most || (count == most && colour < panel))) {
      panel = colour;
      most = count;
    }
  }
  if (most == 0) return;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const std::uint32_t c = picture.pixel(x, y);
      picture.setPixel(x, y, distance(c, textColour) < distance(c, panel) ? textColour : panel);
    }
}

}  // namespace vantro

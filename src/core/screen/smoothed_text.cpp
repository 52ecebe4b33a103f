#include "core/screen/smoothed_text.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace vantro {

namespace {

int channel(std::uint32_t c, int i) {
  return i == 0 ? redOf(c) : i == 1 ? greenOf(c) : blueOf(c);
}

// Measured on the practice page's digits drawn at 67 % to 300 % and brought back: a stroke one
// pixel wide keeps as little as a third of its ink, and a one-pixel gap between two strokes
// takes up to about two thirds. A pixel above both of its neighbours across (a row's or a
// column's) is a thin stroke, one below both a thin gap; one that is both (between two strokes
// along a row, above the panel along its column) keeps what its own ink says.
constexpr double HALF = 0.5;
constexpr double THIN_STROKE_LEAST = 0.25;
constexpr double THIN_GAP_MOST = 0.75;
constexpr double STANDS_OUT = 0.04;

}  // namespace

double shareOfText(std::uint32_t c, std::uint32_t text, std::uint32_t panel) {
  double along = 0, length = 0;
  for (int i = 0; i < 3; ++i) {
    const double step = channel(text, i) - channel(panel, i);
    along += (channel(c, i) - channel(panel, i)) * step;
    length += step * step;
  }
  return length > 0 ? along / length : 0;
}

std::optional<std::uint32_t> panelBehindText(const Bitmap& picture, const Rect& rect,
                                             std::uint32_t textColour) {
  const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
  const int right = std::min(rect.right, picture.width() - 1);
  const int bottom = std::min(rect.bottom, picture.height() - 1);
  if (left > right || top > bottom) return std::nullopt;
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
  if (most == 0) return std::nullopt;
  return panel;
}

void sharpenText(Bitmap& picture, const Rect& rect, std::uint32_t textColour) {
  const std::optional<std::uint32_t> found = panelBehindText(picture, rect, textColour);
  if (!found) return;
  const std::uint32_t panel = *found;
  const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
  const int right = std::min(rect.right, picture.width() - 1);
  const int bottom = std::min(rect.bottom, picture.height() - 1);
  const int width = right - left + 1, height = bottom - top + 1;
  std::vector<double> share(static_cast<std::size_t>(width * height));
  const auto at = [&](int x, int y) -> double& {
    return share[static_cast<std::size_t>((y - top) * width + (x - left))];
  };
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      at(x, y) = shareOfText(picture.pixel(x, y), textColour, panel);
  const auto sideBySide = [&](int x, int y, int dx, int dy, bool above) {
    const int x0 = x - dx, y0 = y - dy, x1 = x + dx, y1 = y + dy;
    if (x0 < left || x1 > right || y0 < top || y1 > bottom) return false;
    const double s = at(x, y);
    return above ? s > at(x0, y0) + STANDS_OUT && s > at(x1, y1) + STANDS_OUT
                 : s < at(x0, y0) - STANDS_OUT && s < at(x1, y1) - STANDS_OUT;
  };
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const double s = at(x, y);
      const bool ridge = sideBySide(x, y, 1, 0, true) || sideBySide(x, y, 0, 1, true);
      const bool valley = sideBySide(x, y, 1, 0, false) || sideBySide(x, y, 0, 1, false);
      bool text = s >= HALF;
      if (!text && s >= THIN_STROKE_LEAST)
        text = ridge && !valley;
      else if (text && s <= THIN_GAP_MOST)
        text = !(valley && !ridge);
      picture.setPixel(x, y, text ? textColour : panel);
    }
}

}  // namespace vantro

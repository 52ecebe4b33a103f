/*
 * Builds in code the templates that are solid colour bands rather than files. makeUniformTemplate
 * picks a width, height and colours for each id. orangeEdge fills two edge columns and a body
 * colour, and shadedEdge then repaints the body of 998 row by row with a vertical gradient.
 */
#include "core/screen/uniform_templates.h"

#include <cstdint>

namespace vantro {

namespace {

constexpr std::uint32_t ORANGE = rgb(255, 150, 0);
constexpr std::uint32_t DARK_YELLOW = rgb(228, 191, 0);
constexpr std::uint32_t PALE_YELLOW = rgb(242, 225, 78);
constexpr std::uint32_t YELLOW = rgb(254, 226, 2);
constexpr std::uint32_t SHADED_ORANGE = rgb(238, 145, 12);

// Columns 0 and 1 in `edge`, the rest in `body`.
Bitmap orangeEdge(int width, int height, std::uint32_t edge, std::uint32_t body) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setPixel(x, y, x < 2 ? edge : body);
  return b;
}

// Nearest integer to from + (to - from) * step / steps, halves rounded up.
std::uint8_t interpolate(int from, int to, int step, int steps) {
  // Adding steps before dividing by 2 * steps rounds to the nearest integer. For red from 250 to
  // 231 at step 11 of 22: 2 * (250 * 11 + 231 * 11) + 22 = 10604, and 10604 / 44 = 241, the half
  // 240.5 rounded up.
  const int twice = 2 * (from * (steps - step) + to * step) + steps;  // always positive here
  return static_cast<std::uint8_t>(twice / (2 * steps));
}

Bitmap shadedEdge() {
  constexpr int ROWS = 23;
  constexpr std::uint32_t TOP = rgb(250, 221, 2), BOTTOM = rgb(231, 195, 0);
  // The body colour TOP is only a fill: the loop below repaints every body column.
  Bitmap b = orangeEdge(7, ROWS, SHADED_ORANGE, TOP);
  for (int y = 0; y < ROWS; ++y) {
    // Dividing by ROWS - 1 makes row 0 exactly TOP and row 22 exactly BOTTOM.
    const std::uint32_t c = rgb(interpolate(redOf(TOP), redOf(BOTTOM), y, ROWS - 1),
                                interpolate(greenOf(TOP), greenOf(BOTTOM), y, ROWS - 1),
                                interpolate(blueOf(TOP), blueOf(BOTTOM), y, ROWS - 1));
    for (int x = 2; x < 7; ++x) b.setPixel(x, y, c);
  }
  return b;
}

}  // namespace

Bitmap makeUniformTemplate(int id) {
  switch (id) {
    case 174:
      return orangeEdge(6, 25, ORANGE, DARK_YELLOW);
    case 197: {
      Bitmap b = orangeEdge(7, 25, ORANGE, PALE_YELLOW);
      b.setPixel(2, 0, rgb(241, 219, 72));
      return b;
    }
    case 201:
    // Ids 201 and 996 get identical pixels.
    case 996:
      return orangeEdge(7, 25, ORANGE, YELLOW);
    case 997:
      return orangeEdge(6, 25, ORANGE, PALE_YELLOW);
    case 998:
      return shadedEdge();
    default:
      return {};
  }
}

}  // namespace vantro

/*
 * Cuts a two-colour text line into glyph boxes by scanning columns left to right. A column holds
 * text when any of its rows has textColour, and each box runs from the blank column before a glyph
 * to the blank column after it. Tightening trims the rows to those holding text, and the scan then
 * skips ahead by the gap.
 */
#include "core/ocr/glyph_cutter.h"

#include <algorithm>

namespace vantro {

namespace {

bool columnHasText(const Bitmap& bitmap, int x, std::uint32_t textColour) {
  for (int y = 0; y < bitmap.height(); ++y) {
    if (bitmap.pixel(x, y) == textColour) return true;
  }
  return false;
}

bool rowHasText(const Bitmap& bitmap, int y, int fromX, int toX, std::uint32_t textColour) {
  for (int x = fromX; x <= toX; ++x) {
    if (bitmap.pixel(x, y) == textColour) return true;
  }
  return false;
}

}  // namespace

std::vector<Rect> cutGlyphs(const Bitmap& twoColour, std::uint32_t textColour, int gap,
                            bool tighten) {
  std::vector<Rect> boxes;
  const int width = twoColour.width();
  const int height = twoColour.height();
  int x = 0;
  for (;;) {
    // The last blank column before the next column with text.
    int c = x;
    while (c < width && columnHasText(twoColour, c, textColour)) ++c;
    if (c >= width) break;
    while (c < width && !columnHasText(twoColour, c, textColour)) ++c;
    if (c >= width) break;
    // w is the last blank column before the glyph, and c = w + 1 holds text.
    const int w = c - 1;
    // The first blank column after the glyph.
    int z = w + 1;
    while (z < width && columnHasText(twoColour, z, textColour)) ++z;
    // A glyph that reaches the last column has no closing blank column, so the scan stops without
    // it.
    if (z >= width) break;

    Rect box{w, 0, z, height - 1};
    if (tighten) {
      int top = 0;
      while (top <= height - 2 && !rowHasText(twoColour, top, w, z - 1, textColour)) ++top;
      if (top <= height - 2) {
        int bottom = height - 2;
        while (!rowHasText(twoColour, bottom, w, z - 1, textColour)) --bottom;
        box.top = top;
        box.bottom = bottom;
      }
    }
    boxes.push_back(box);
    // For example, z = 10 and gap = 3 give x = 12. Since z is at least w + 2, even gap 0 moves x
    // past its previous value.
    x = z - 1 + std::clamp(gap, 0, width);
  }
  return boxes;
}

}  // namespace vantro

/*
 * Picks a state-line text's character height by measuring it from the status height downward until
 * it fits.
 */
#include "core/app/view/state_line_font.h"

#include <algorithm>

namespace vantro {

int stateLineTextPixels(int slotWidth, int statusPixels, const std::function<int(int)>& widthAt) {
  // A status height below the floor is returned without measuring.
  const int smallest = std::min(statusPixels, STATE_LINE_SMALLEST_PIXELS);
  for (int pixels = statusPixels; pixels > smallest; --pixels) {
    if (widthAt(pixels) <= slotWidth) return pixels;
  }
  return smallest;
}

}  // namespace vantro

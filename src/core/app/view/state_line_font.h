#pragma once

#include <functional>

namespace vantro {

// The state line's texts are drawn in the status font when they fit its slot. A longer one is
// drawn smaller rather than cut off, down to this character height, so the slot (and the skin's
// panel around it) keeps its size and every word of the text shows.
inline constexpr int STATE_LINE_SMALLEST_PIXELS = 9;

// The character height the state line draws a text in: `statusPixels` when the text's width at
// that height (`widthAt`, as the front end measures it) fits `slotWidth`, else the largest
// smaller height down to STATE_LINE_SMALLEST_PIXELS at which it fits, else that smallest one
// (the text is then cut off at the slot's edge).
int stateLineTextPixels(int slotWidth, int statusPixels, const std::function<int(int)>& widthAt);

// How far below the slot's top a text drawn `textPixels` high starts, so that its middle lies
// where the status font's would, level with the clock beside it.
inline int stateLineTextDrop(int statusPixels, int textPixels) {
  return textPixels < statusPixels ? (statusPixels - textPixels) / 2 : 0;
}

}  // namespace vantro

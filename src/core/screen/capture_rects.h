#pragma once

#include "core/common/geometry.h"
#include "core/screen/screen_capture.h"

// The capture's operations with the game screen's inclusive rectangles.
namespace vantro::capture_rects {

inline Bitmap captureRect(const ScreenCapture& capture, const Rect& r) {
  return capture.captureRegion(r.left, r.top, r.right, r.bottom);
}

inline bool findTemplateIn(ScreenCapture& capture, int id, ScreenPoint& point, const Rect& r) {
  return capture.findResourceTemplate(id, point, r.left, r.top, r.right, r.bottom);
}

// A template of thin strokes: in a picture brought back from below 125 %, where the smoothed
// rule misses it, its closest place counts when it lies within `meanLimit` on average.
inline bool findThinTemplateIn(ScreenCapture& capture, int id, ScreenPoint& point, const Rect& r,
                               int meanLimit) {
  if (findTemplateIn(capture, id, point, r)) return true;
  return capture.thinDetailLost() && capture.findClosestResourceTemplate(id, point, r, meanLimit);
}

inline int countColourIn(const ScreenCapture& capture, std::uint32_t colour, const Rect& r,
                         int tolerance) {
  return capture.countColourInRegion(colour, r.left, r.top, r.right, r.bottom, tolerance);
}

}  // namespace vantro::capture_rects

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/common/geometry.h"
#include "core/image/cx_image.h"
#include "core/image/pixel_view.h"

namespace vantro {

// The template search rule. Candidate positions are visited from the top row of the image down
// and, within a row, from left to right; the first candidate whose every template pixel lies
// within `tolerance` of the image pixel under it on blue, green and red wins. The answer is the
// top-left corner of that candidate, or nothing. A template larger than the image in either
// direction, an empty image or template, and a negative tolerance never match.
//
// This form scans rows of bytes: it filters candidates by the template's first pixel sixteen at a
// time and checks the survivors row by row with early exit. Its answers are those of
// findTemplatePlain, the same rule stated pixel by pixel.
std::optional<ScreenPoint> findTemplate(const PixelView& image, const PixelView& templ,
                                        int tolerance);

// The rule written out pixel by pixel with no tricks; the yardstick for findTemplate.
std::optional<ScreenPoint> findTemplatePlain(const PixelView& image, const PixelView& templ,
                                             int tolerance);

// The rule for images with a palette: pixel colours (through the palette) must be exactly equal
// in red, green and blue; no tolerance. Rows are counted from the top here as well.
std::optional<ScreenPoint> findTemplateByColour(const CxImage& image, const CxImage& templ);

// The rule for a picture brought back from another scale, whose edges the browser smoothed: a
// candidate matches when no template pixel lies further than `farLimit` from the image on any
// channel and at most the share (1 - nearShare) of them further than `nearLimit`. Rows are visited
// from the top as by the exact rule; in the first row that holds a match, the candidate within
// two pixels of the first one there that lies closest to the template (the least sum of
// differences) is the answer, so that a smoothed edge does not shift a match sideways.
struct SmoothedRule {
  // Not "near" and "far": the Windows headers define those as empty macros.
  int nearLimit = 0;
  int farLimit = 0;
  double nearShare = 1.0;
  // Drawn this small, thin strokes (an edge two pixels wide, small lettering, a crate's window,
  // a sand bag's rim) blur past the rule: those are also looked for at their closest place.
  bool thinDetailLost = false;
  // Drawn smaller still, the result screens' digits run together: numbers are read by fitting
  // the glyphs as drawn at the scale.
  bool digitsMerge = false;
  // The answer is the candidate anywhere that passes and lies closest to the template (the first
  // in reading order among equals), not one near the first to pass: for a smoothed template on a
  // picture drawn pixel for pixel, where a look-alike above the true place may pass as well.
  bool closestAnywhere = false;
  // A candidate with an image pixel of exactly this colour (blue, green, red bytes) fails: the
  // mark a search loop draws over a found spot, which a lenient rule might otherwise pass again.
  std::optional<std::array<std::uint8_t, 3>> spoiltBy = std::nullopt;
};
std::optional<ScreenPoint> findTemplateSmoothed(const PixelView& image, const PixelView& templ,
                                                const SmoothedRule& rule);

// The rule for a template whose few thin strokes the browser smoothed past the smoothed rule
// (an edge two pixels wide, small lettering, drawn smaller than 100 %): the candidate whose
// pixels lie closest to the template (the least sum of channel differences; the first in reading
// order among equals), when their mean difference per channel is at most `meanLimit`.
std::optional<ScreenPoint> findTemplateClosest(const PixelView& image, const PixelView& templ,
                                               int meanLimit);

}  // namespace vantro

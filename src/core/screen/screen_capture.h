#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/image/cx_image.h"
#include "core/image/pixel_view.h"
#include "core/platform/desktop.h"
#include "core/screen/game_scale.h"
#include "core/screen/template_matcher.h"
#include "core/screen/template_store.h"

namespace vantro {

// The colour of the outline markFound draws: pure green.
inline constexpr std::uint32_t MARK_COLOUR = rgb(0, 255, 0);

// One successful template search, for explaining a read.
struct TemplateMatch {
  int id;
  ScreenPoint point;  // the template's centre
  bool inCut;         // the point is in a cut's coordinates, not the window picture's
  bool taught;        // the template was taught rather than built in
};

// The game-screen reader's eyes: a frozen picture of the game window taken once per read, cuts
// of it, the template matcher with its tolerance, the colour counter and the marking of found
// spots. All coordinates are game-window coordinates (pixel (0, 0) of the picture is the
// top-left corner of the window's outer rectangle); rectangles are inclusive.
//
// Matches are reported as template centres: (left + w / 2, top + h / 2) for a w by h template.
// A failed search leaves the out point as it was.
class ScreenCapture {
 public:
  explicit ScreenCapture(Desktop& desktop);
  ScreenCapture(Desktop& desktop, TemplateStore templates);

  // --- The frozen window picture -------------------------------------------------------------
  // Captures the window's outer rectangle taken as inclusive, so one pixel wider and higher
  // than the window, and makes it the window picture.
  void snapshotGameWindow(WindowHandle window);
  void setWindowSnapshot(Bitmap picture) { windowSnapshot_ = std::move(picture); }
  // The window picture handed over, leaving none, for a picture made from it to take its place.
  Bitmap takeWindowSnapshot() { return std::exchange(windowSnapshot_, Bitmap()); }
  const Bitmap& windowSnapshot() const { return windowSnapshot_; }

  // A copy of the inclusive rectangle of the window picture. Pixels beyond the picture are
  // black. A rectangle with right < left or bottom < top, or one too large to be a cut of any
  // screen, gives an empty bitmap.
  Bitmap captureRegion(int left, int top, int right, int bottom) const;

  // --- Matching ------------------------------------------------------------------------------
  // The largest per-channel difference the matcher accepts; callers set it before a group of
  // searches and back to 0 afterwards.
  int matchTolerance() const { return matchTolerance_; }
  void setMatchTolerance(int tolerance) { matchTolerance_ = tolerance; }
  // The window picture was brought back from `scale`: the templates of the bitmap searches match
  // by that scale's rule instead of the tolerance, and glyphs are drawn as the capture saw them.
  void setBroughtBackFrom(const GameScale& scale);
  // The window picture shows the game pixel for pixel.
  void setPixelForPixel();
  bool smoothed() const { return smoothedRule_.has_value(); }
  bool thinDetailLost() const { return smoothedRule_ && smoothedRule_->thinDetailLost; }
  bool digitsMerge() const { return smoothedRule_ && smoothedRule_->digitsMerge; }
  const std::optional<SmoothedRule>& smoothedRule() const { return smoothedRule_; }
  // The scale the picture was brought back from; the unit scale for one drawn pixel for pixel.
  const GameScale& gameScale() const { return gameScale_; }

  // Finds the template in the image: the topmost, then leftmost, place where every template
  // pixel lies within matchTolerance of the image on blue, green and red.
  bool matchTemplate(const Bitmap& image, const Bitmap& templ, ScreenPoint& point) const;
  // The same on image buffers; when either has a palette the colours must be exactly equal and
  // the tolerance is not used.
  bool matchTemplate(const CxImage& image, const CxImage& templ, ScreenPoint& point) const;
  // Matches in a cut of the window picture; the point is in window-picture coordinates.
  bool findTemplateInRegion(const Bitmap& templ, ScreenPoint& point, int left, int top, int right,
                            int bottom) const;
  // The same with a carried template; fails when the template is missing.
  bool findResourceTemplate(int id, ScreenPoint& point, int left, int top, int right, int bottom);
  // Matches a carried template in the given bitmap; the point is in the bitmap's coordinates.
  bool findResourceTemplateInBitmap(const Bitmap& bitmap, int id, ScreenPoint& point);
  // The same by a rule of the caller's, for a detail finer than the picture's rule allows for.
  bool findResourceTemplateInBitmapBy(const SmoothedRule& rule, const Bitmap& bitmap, int id,
                                      ScreenPoint& point);
  // A carried template's closest place in a rectangle of the window picture, by
  // findTemplateClosest; the point is the template's centre in window-picture coordinates.
  bool findClosestResourceTemplate(int id, ScreenPoint& point, const Rect& rect, int meanLimit);
  // The same in the given bitmap, with a template given; the point is the template's centre in
  // the bitmap's coordinates.
  static bool findClosestInBitmap(const Bitmap& bitmap, const Bitmap& templ, ScreenPoint& point,
                                  int meanLimit);

  // --- Counting and marking ------------------------------------------------------------------
  // Pixels within `tolerance` of a 0x00BBGGRR colour on every channel.
  static int countColourPixels(const Bitmap& bitmap, std::uint32_t colour, int tolerance);
  int countColourInRegion(std::uint32_t colour, int left, int top, int right, int bottom,
                          int tolerance) const;
  // Draws the closed 1-pixel outline of the inclusive rectangle in MARK_COLOUR, clipped to the
  // bitmap, so that a search of the same bitmap does not find that spot again.
  static void markFound(Bitmap& bitmap, int left, int top, int right, int bottom);

  TemplateStore& templates() { return templates_; }
  // Every successful search of a carried template is appended here while set; nullptr stops it.
  void setMatchLog(std::vector<TemplateMatch>* log) { matchLog_ = log; }

 private:
  std::optional<ScreenPoint> search(const PixelView& image, const PixelView& templ,
                                    const std::optional<SmoothedRule>& rule) const;
  bool matchTemplateBy(const std::optional<SmoothedRule>& rule, const Bitmap& image,
                       const Bitmap& templ, ScreenPoint& point) const;
  bool findTemplateInRegionBy(const std::optional<SmoothedRule>& rule, const Bitmap& templ,
                              ScreenPoint& point, int left, int top, int right, int bottom) const;
  std::optional<SmoothedRule> ruleFor(int id) const;
  bool findInBitmapBy(const std::optional<SmoothedRule>& rule, const Bitmap& bitmap, int id,
                      ScreenPoint& point);

  Desktop& desktop_;
  TemplateStore templates_;
  Bitmap windowSnapshot_;
  int matchTolerance_ = 0;
  std::optional<SmoothedRule> smoothedRule_;
  GameScale gameScale_;
  std::vector<TemplateMatch>* matchLog_ = nullptr;
};

}  // namespace vantro

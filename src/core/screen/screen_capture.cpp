/*
 * Holds the picture of the game window and the template store, and finds templates and counts
 * colours in that picture or in bitmaps handed in. snapshotGameWindow must run before any region
 * search, cut or count, since all of them read that picture in its own pixel coordinates.
 * setBroughtBackFrom and setPixelForPixel choose how every later search compares pixels: a
 * smoothed rule for a picture brought back from a scale, or the exact search within
 * matchTolerance_. Searches report the centre of the match, and each resource-template find that
 * succeeds is appended to the match log while one is set.
 */
#include "core/screen/screen_capture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/image/bitmap_cut.h"
#include "core/image/pixel_view.h"
#include "core/screen/colour_counter.h"
#include "core/screen/game_layout.h"
#include "core/screen/game_scale_finder.h"
#include "core/screen/template_matcher.h"

namespace vantro {

namespace {

// Halves round down: a 7 by 4 template found at (10, 20) reports (13, 22).
ScreenPoint centreOf(ScreenPoint topLeft, int width, int height) {
  return {topLeft.x + width / 2, topLeft.y + height / 2};
}

// Lenient enough that the marking ring over a found spot, a few of its pixels, would not spoil
// the spot by itself: the marking green does.
const SmoothedRule SMOOTHED_TEMPLATE_RULE{
    .nearLimit = layout::SMOOTHED_TEMPLATE_NEAR,
    .farLimit = layout::SMOOTHED_TEMPLATE_FAR,
    .nearShare = layout::SMOOTHED_TEMPLATE_NEAR_SHARE,
    .closestAnywhere = true,
    .spoiltBy =
        std::array<std::uint8_t, 3>{blueOf(MARK_COLOUR), greenOf(MARK_COLOUR), redOf(MARK_COLOUR)}};

}  // namespace

ScreenCapture::ScreenCapture(Desktop& desktop) : desktop_(desktop) {}

ScreenCapture::ScreenCapture(Desktop& desktop, TemplateStore templates)
    : desktop_(desktop), templates_(std::move(templates)) {}

void ScreenCapture::snapshotGameWindow(WindowHandle window) {
  // Each call replaces the picture that every later region search, cut and count reads.
  const PixelBounds outer = desktop_.windowRect(window);
  // The desktop's right and bottom lie one past the window; taken as inclusive edges they add
  // one column and one row, as the game's layout constants expect.
  windowSnapshot_ = desktop_.captureScreen(Rect{outer.left, outer.top, outer.right, outer.bottom});
}

Bitmap ScreenCapture::captureRegion(int left, int top, int right, int bottom) const {
  return cutRegion(windowSnapshot_, left, top, right, bottom);
}

// Both searches give the top left of the match; the callers turn it into a centre.
std::optional<ScreenPoint> ScreenCapture::search(const PixelView& image, const PixelView& templ,
                                                 const std::optional<SmoothedRule>& rule) const {
  return rule ? findTemplateSmoothed(image, templ, *rule)
              : findTemplate(image, templ, matchTolerance_);
}

bool ScreenCapture::matchTemplate(const Bitmap& image, const Bitmap& templ,
                                  ScreenPoint& point) const {
  return matchTemplateBy(smoothedRule_, image, templ, point);
}

bool ScreenCapture::matchTemplateBy(const std::optional<SmoothedRule>& rule, const Bitmap& image,
                                    const Bitmap& templ, ScreenPoint& point) const {
  const auto found = search(PixelView::of(image), PixelView::of(templ), rule);
  if (!found) return false;
  point = centreOf(*found, templ.width(), templ.height());
  return true;
}

bool ScreenCapture::matchTemplate(const CxImage& image, const CxImage& templ,
                                  ScreenPoint& point) const {
  // Indexed images are compared by colour; neither path uses a smoothed rule, so this overload
  // matches the same way at every scale.
  const auto found =
      (image.isIndexed() || templ.isIndexed())
          ? findTemplateByColour(image, templ)
          : findTemplate(PixelView::of(image), PixelView::of(templ), matchTolerance_);
  if (!found) return false;
  point = centreOf(*found, templ.width(), templ.height());
  return true;
}

bool ScreenCapture::findTemplateInRegion(const Bitmap& templ, ScreenPoint& point, int left, int top,
                                         int right, int bottom) const {
  return findTemplateInRegionBy(smoothedRule_, templ, point, left, top, right, bottom);
}

bool ScreenCapture::findTemplateInRegionBy(const std::optional<SmoothedRule>& rule,
                                           const Bitmap& templ, ScreenPoint& point, int left,
                                           int top, int right, int bottom) const {
  const Bitmap& picture = windowSnapshot_;
  // On an 800 by 600 picture, right 799 and bottom 599 stay on it, while right 800 or left -1
  // sends the search through a black-padded copy.
  const bool insidePicture = left >= 0 && top >= 0 && left <= right && top <= bottom &&
                             right < picture.width() && bottom < picture.height();
  if (!insidePicture) {
    // The cut supplies the black beyond the picture.
    ScreenPoint found;
    if (!matchTemplateBy(rule, captureRegion(left, top, right, bottom), templ, found)) return false;
    // matchTemplateBy already centred the point within the cut, so only the cut's offset is added.
    point = {found.x + left, found.y + top};
    return true;
  }
  // A rectangle on the picture is searched where it lies; a copy would hold the same pixels.
  const PixelView region{picture.row(top) + 3 * left, picture.stride(), right - left + 1,
                         bottom - top + 1};
  const auto found = search(region, PixelView::of(templ), rule);
  if (!found) return false;
  // Here the offset goes on first and the centre after, which gives the same picture coordinates
  // as the cut path.
  point = centreOf({found->x + left, found->y + top}, templ.width(), templ.height());
  return true;
}

// A template taught from a screen at another scale is smoothed where its colours meet: on a
// picture drawn pixel for pixel it is searched by a rule of its own; on a picture brought back
// from a scale it is as smooth as the picture, and the picture's rule holds.
std::optional<SmoothedRule> ScreenCapture::ruleFor(int id) const {
  // With no picture rule and a template not marked smoothed, the result stays empty: the exact
  // search within matchTolerance_.
  if (!smoothedRule_ && templates_.isSmoothed(id)) return SMOOTHED_TEMPLATE_RULE;
  return smoothedRule_;
}

bool ScreenCapture::findResourceTemplate(int id, ScreenPoint& point, int left, int top, int right,
                                         int bottom) {
  // An id with no template fails without a log entry.
  const Bitmap* templ = templates_.find(id);
  const bool found = templ != nullptr &&
                     findTemplateInRegionBy(ruleFor(id), *templ, point, left, top, right, bottom);
  if (found && matchLog_ != nullptr) {
    // The third field is false for searches of the window picture and true for searches of a given
    // bitmap.
    matchLog_->push_back({id, point, false, templates_.isTaught(id)});
  }
  return found;
}

// Chooses the rule by the template, as the window search does; the By variant imposes the caller's
// rule instead.
bool ScreenCapture::findResourceTemplateInBitmap(const Bitmap& bitmap, int id, ScreenPoint& point) {
  return findInBitmapBy(ruleFor(id), bitmap, id, point);
}

bool ScreenCapture::findResourceTemplateInBitmapBy(const SmoothedRule& rule, const Bitmap& bitmap,
                                                   int id, ScreenPoint& point) {
  return findInBitmapBy(rule, bitmap, id, point);
}

bool ScreenCapture::findInBitmapBy(const std::optional<SmoothedRule>& rule, const Bitmap& bitmap,
                                   int id, ScreenPoint& point) {
  const Bitmap* templ = templates_.find(id);
  const bool found = templ != nullptr && matchTemplateBy(rule, bitmap, *templ, point);
  if (found && matchLog_ != nullptr) {
    matchLog_->push_back({id, point, true, templates_.isTaught(id)});
  }
  return found;
}

// Every later search takes the rule smoothedRuleAt gives for this factor, and the scale stays for
// readers of brought-back pictures.
void ScreenCapture::setBroughtBackFrom(const GameScale& scale) {
  smoothedRule_ = smoothedRuleAt(scale.factor);
  gameScale_ = scale;
}

// Back to the exact search and the default scale, for a picture drawn pixel for pixel.
void ScreenCapture::setPixelForPixel() {
  smoothedRule_.reset();
  gameScale_ = {};
}

bool ScreenCapture::findClosestResourceTemplate(int id, ScreenPoint& point, const Rect& rect,
                                                int meanLimit) {
  const Bitmap* templ = templates_.find(id);
  if (templ == nullptr) return false;
  // Unlike findTemplateInRegionBy, this always searches a copy, and the meanLimit closeness test
  // replaces any smoothed rule.
  const Bitmap region = captureRegion(rect.left, rect.top, rect.right, rect.bottom);
  const auto found = findTemplateClosest(PixelView::of(region), PixelView::of(*templ), meanLimit);
  if (!found) return false;
  point = centreOf({found->x + rect.left, found->y + rect.top}, templ->width(), templ->height());
  if (matchLog_ != nullptr) matchLog_->push_back({id, point, false, templates_.isTaught(id)});
  return true;
}

bool ScreenCapture::findClosestInBitmap(const Bitmap& bitmap, const Bitmap& templ,
                                        ScreenPoint& point, int meanLimit) {
  const auto found = findTemplateClosest(PixelView::of(bitmap), PixelView::of(templ), meanLimit);
  if (!found) return false;
  point = centreOf(*found, templ.width(), templ.height());
  return true;
}

int ScreenCapture::countColourPixels(const Bitmap& bitmap, std::uint32_t colour, int tolerance) {
  return vantro::countColourPixels(PixelView::of(bitmap), colour, tolerance);
}

int ScreenCapture::countColourInRegion(std::uint32_t colour, int left, int top, int right,
                                       int bottom, int tolerance) const {
  // Counts on a copy of the region, so parts beyond the picture are black and count only when the
  // colour is near black.
  return countColourPixels(captureRegion(left, top, right, bottom), colour, tolerance);
}

void ScreenCapture::markFound(Bitmap& bitmap, int left, int top, int right, int bottom) {
  // Corners may come in either order: (30, 5, 10, 2) draws the same outline as (10, 2, 30, 5).
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Only the part of the outline on the bitmap is drawn; the loops never leave it.
  const int fromX = std::max(left, 0), toX = std::min(right, bitmap.width() - 1);
  const int fromY = std::max(top, 0), toY = std::min(bottom, bitmap.height() - 1);
  for (int x = fromX; x <= toX; ++x) {
    // The one-pixel outline is drawn in MARK_COLOUR, the colour SMOOTHED_TEMPLATE_RULE counts as
    // spoiling a match.
    bitmap.setPixel(x, top, MARK_COLOUR);
    bitmap.setPixel(x, bottom, MARK_COLOUR);
  }
  for (int y = fromY; y <= toY; ++y) {
    bitmap.setPixel(left, y, MARK_COLOUR);
    bitmap.setPixel(right, y, MARK_COLOUR);
  }
}

}  // namespace vantro

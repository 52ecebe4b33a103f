/*
 * Locates things on a captured game screen and reads small facts from it. Template searches report
 * centres. The repeated search spoils each find in its own cut so that the next call moves on.
 * Anchors are the first template matches that pass their checks. From a picked point, a bounded
 * flood fill over similar pixels gives the play-again button's anchor or a balloon's centre.
 * Digits in unknown colours are redrawn in a place's own colours, judged by lightness against
 * their panel.
 */
#include "core/teach/screen_facts.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/image/bitmap_cut.h"
#include "core/image/pixel_view.h"
#include "core/screen/colour_counter.h"
#include "core/screen/game_layout.h"
#include "core/screen/screen_capture.h"
#include "core/screen/template_matcher.h"
#include "core/screen/uniform_templates.h"

namespace vantro {

// Corner to centre: a 9 by 7 template found at (100, 50) gives (104, 53).
std::optional<ScreenPoint> findCentre(const Bitmap& image, const Bitmap& templ, int tolerance) {
  const auto corner = findTemplate(PixelView::of(image), PixelView::of(templ), tolerance);
  if (!corner) return std::nullopt;
  return ScreenPoint{corner->x + templ.width() / 2, corner->y + templ.height() / 2};
}

std::vector<ScreenPoint> findAllCentres(const Bitmap& image, const Rect& region,
                                        const Bitmap& templ, int tolerance, bool marked,
                                        int limit) {
  std::vector<ScreenPoint> found;
  // Spoiling happens on this cut, never on the caller's image; centres found in it are shifted
  // back by the region's left and top.
  Bitmap cut = cutRegion(image, region.left, region.top, region.right, region.bottom);
  while (static_cast<int>(found.size()) < limit) {
    const auto centre = findCentre(cut, templ, tolerance);
    if (!centre) break;
    found.push_back({centre->x + region.left, centre->y + region.top});
    if (marked) {
      const int r = layout::FRAGMENT_MARK_RADIUS;
      ScreenCapture::markFound(cut, centre->x - r, centre->y - r, centre->x + r, centre->y + r);
    } else {
      // Spoil the found spot's first pixel so that the next search moves on.
      const int x = centre->x - templ.width() / 2;
      const int y = centre->y - templ.height() / 2;
      const std::uint32_t c = cut.pixel(x, y);
      cut.setPixel(x, y,
                   rgb(static_cast<std::uint8_t>(redOf(c) ^ 0x80),
                       static_cast<std::uint8_t>(greenOf(c) ^ 0x80),
                       static_cast<std::uint8_t>(blueOf(c) ^ 0x80)));
    }
  }
  return found;
}

namespace {

int countIn(const Bitmap& capture, std::uint32_t colour, const Rect& r, int tolerance) {
  const Bitmap cut = cutRegion(capture, r.left, r.top, r.right, r.bottom);
  return countColourPixels(PixelView::of(cut), colour, tolerance);
}

// A candidate edge needs enough grey or black label pixels, and enough orange border pixels either
// below or above it.
bool passesButtonTest(const Bitmap& capture, ScreenPoint edge) {
  using namespace layout;
  const Rect label = BUTTON_LABEL_REGION.at(edge);
  const bool dark = countIn(capture, BUTTON_LABEL_GREY, label, BUTTON_LABEL_TOLERANCE) >=
                        BUTTON_LABEL_MIN_PIXELS ||
                    countIn(capture, BUTTON_LABEL_BLACK, label, BUTTON_LABEL_TOLERANCE) >=
                        BUTTON_LABEL_MIN_PIXELS;
  if (!dark) return false;
  const int t = BUTTON_ANCHOR_TOLERANCE;
  return countIn(capture, BUTTON_BORDER_ORANGE, BUTTON_BORDER_BELOW.at(edge), t) >=
             BUTTON_BORDER_MIN_PIXELS ||
         countIn(capture, BUTTON_BORDER_ORANGE, BUTTON_BORDER_ABOVE.at(edge), t) >=
             BUTTON_BORDER_MIN_PIXELS;
}

const Rect wholeOf(const Bitmap& b) {
  return {0, 0, b.width() - 1, b.height() - 1};
}

}  // namespace

// Templates go in list order, with up to 256 matches each; the first match that passes the button
// test wins.
std::optional<ScreenPoint> findButtonAnchor(const Bitmap& capture) {
  for (int id : layout::BUTTON_ANCHOR_TEMPLATES) {
    const Bitmap edge = makeUniformTemplate(id);
    for (ScreenPoint p : findAllCentres(capture, wholeOf(capture), edge,
                                        layout::BUTTON_ANCHOR_TOLERANCE, false, 256)) {
      if (passesButtonTest(capture, p)) return p;
    }
  }
  return std::nullopt;
}

namespace {

// The play-again button as the game lays it out around the anchor: the body's top row, and the
// edge's width left of the body.
constexpr int BODY_TOP = -11;
constexpr int EDGE_WIDTH = 2;
// A button's body is at least this big; the reach bounds the search around the point.
constexpr int BODY_MIN_WIDTH = 40;
constexpr int BODY_MIN_HEIGHT = 12;
constexpr int BODY_REACH_X = 240;
constexpr int BODY_REACH_Y = 60;
// Flat colours of the game come back exactly from any scale; this takes in what smoothing leaves.
constexpr int BODY_TOLERANCE = 24;

// Channels are compared separately: at tolerance 24, (100, 100, 100) is close to (124, 76, 100)
// but not to (125, 100, 100).
bool closeTo(std::uint32_t a, std::uint32_t b, int tolerance) {
  return std::abs(redOf(a) - redOf(b)) <= tolerance &&
         std::abs(greenOf(a) - greenOf(b)) <= tolerance &&
         std::abs(blueOf(a) - blueOf(b)) <= tolerance;
}

// The commonest colour of an inclusive rectangle (clipped to the picture).
std::optional<std::uint32_t> commonestColour(const Bitmap& picture, const Rect& r) {
  std::vector<std::uint32_t> colours;
  for (int y = std::max(r.top, 0); y <= std::min(r.bottom, picture.height() - 1); ++y)
    for (int x = std::max(r.left, 0); x <= std::min(r.right, picture.width() - 1); ++x)
      colours.push_back(picture.pixel(x, y));
  if (colours.empty()) return std::nullopt;
  std::sort(colours.begin(), colours.end());
  std::uint32_t best = colours.front();
  std::size_t bestRun = 0;
  // Sorted colours form runs; only a strictly longer run replaces the best, so a tie goes to the
  // lower colour value.
  for (std::size_t i = 0; i < colours.size();) {
    std::size_t j = i;
    while (j < colours.size() && colours[j] == colours[i]) ++j;
    if (j - i > bestRun) {
      bestRun = j - i;
      best = colours[i];
    }
    i = j;
  }
  return best;
}

}  // namespace

namespace {

using PixelTest = std::function<bool(int, int)>;

// The pixel nearest to `point` that passes `hit`, looking out ring by ring up to `rings`.
std::optional<ScreenPoint> nearestHit(ScreenPoint point, int rings, const PixelTest& hit) {
  // Growing rings make the first hit one of least Chebyshev distance; each ring rescans its whole
  // square, top row first.
  for (int r = 0; r <= rings; ++r)
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (hit(point.x + dx, point.y + dy)) return ScreenPoint{point.x + dx, point.y + dy};
  return std::nullopt;
}

// The bounding box of the patch of pixels that pass `hit` and touch `start`. `hit` keeps the
// patch within `reachX` and `reachY` of `point`.
Rect patchBox(ScreenPoint start, ScreenPoint point, int reachX, int reachY, const PixelTest& hit) {
  const int w = 2 * reachX + 1;
  // The seen grid spans only the reach around `point`: `hit` must refuse anything beyond it, and
  // `start` must lie inside.
  std::vector<bool> seen(static_cast<std::size_t>(w * (2 * reachY + 1)), false);
  auto index = [&](ScreenPoint p) {
    return static_cast<std::size_t>((p.y - point.y + reachY) * w + (p.x - point.x + reachX));
  };
  std::vector<ScreenPoint> stack{start};
  seen[index(start)] = true;
  Rect box{start.x, start.y, start.x, start.y};
  while (!stack.empty()) {
    const ScreenPoint p = stack.back();
    stack.pop_back();
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
    for (const ScreenPoint n : {ScreenPoint{p.x + 1, p.y}, ScreenPoint{p.x - 1, p.y},
                                ScreenPoint{p.x, p.y + 1}, ScreenPoint{p.x, p.y - 1}}) {
      // `hit` goes first so that `index` is never computed outside the reach.
      if (!hit(n.x, n.y) || seen[index(n)]) continue;
      seen[index(n)] = true;
      stack.push_back(n);
    }
  }
  return box;
}

}  // namespace

// From a point on the button, floods the patch of its body colour and places the anchor from the
// patch's left edge and top row; nullopt when the patch does not have a button's size.
std::optional<ScreenPoint> playAgainAnchorAt(const Bitmap& capture, ScreenPoint point) {
  if (!capture.contains(point.x, point.y)) return std::nullopt;
  // The body's colour: the commonest near the point, which may lie on the label.
  const auto body = commonestColour(capture, {point.x - 4, point.y - 4, point.x + 4, point.y + 4});
  if (!body) return std::nullopt;
  auto inBody = [&](int x, int y) {
    return capture.contains(x, y) && std::abs(x - point.x) <= BODY_REACH_X &&
           std::abs(y - point.y) <= BODY_REACH_Y &&
           closeTo(capture.pixel(x, y), *body, BODY_TOLERANCE);
  };
  // Looking up to 6 rings out lets a point on the label still reach the body.
  const auto start = nearestHit(point, 6, inBody);
  if (!start) return std::nullopt;
  const Rect box = patchBox(*start, point, BODY_REACH_X, BODY_REACH_Y, inBody);
  // A patch that fills the whole reach is a panel or the background, not a button.
  if (box.width() < BODY_MIN_WIDTH || box.height() < BODY_MIN_HEIGHT ||
      box.width() >= 2 * BODY_REACH_X || box.height() >= 2 * BODY_REACH_Y)
    return std::nullopt;
  // The edge: two columns of one colour, not the body's, with something else beyond them.
  const int middle = (box.top + box.bottom) / 2;
  auto at = [&](int x) { return capture.contains(x, middle) ? capture.pixel(x, middle) : 0U; };
  const std::uint32_t edge = at(box.left - 1);
  // The column left of the body gives the edge colour; the edge counts as the button's own when
  // the next column out matches it and the one beyond does not. A body whose left is 100, with
  // edges at 98 and 99, gives anchor x 101, else 103; a top row of 200 gives y 211.
  const bool ownEdge = box.left - EDGE_WIDTH - 1 >= 0 &&
                       closeTo(at(box.left - EDGE_WIDTH), edge, BODY_TOLERANCE) &&
                       !closeTo(at(box.left - EDGE_WIDTH - 1), edge, BODY_TOLERANCE);
  const int outerLeft = ownEdge ? box.left - EDGE_WIDTH : box.left;
  return ScreenPoint{outerLeft + EDGE_WIDTH + 1, box.top - BODY_TOP};
}

// The first template in list order that matches anywhere gives the anchor.
std::optional<ScreenPoint> findUniformBoardAnchor(const Bitmap& capture) {
  for (int id : layout::BOARD_ANCHOR_TEMPLATES_SECOND) {
    if (auto p =
            findCentre(capture, makeUniformTemplate(id), layout::BOARD_ANCHOR_TOLERANCE_SECOND))
      return p;
  }
  return std::nullopt;
}

// A single pixel within tolerance in the sample square decides, so earlier tests take priority; 0
// when none matches.
std::int32_t cellColourAt(const Bitmap& capture, ScreenPoint c) {
  const int h = layout::SAMPLE_HALF;
  const Rect box{c.x - h, c.y - h, c.x + h, c.y + h};
  for (const layout::CellColourTest& test : layout::CELL_COLOUR_TESTS) {
    if (countIn(capture, test.colour, box, test.tolerance) >= 1) {
      return test.isObject ? CELL_OBJECT : test.balloonColour;
    }
  }
  return 0;
}

// With anchor x 100, first cell x 20 and pitch 30, the seven x values run from 120 to 300.
std::vector<ScreenPoint> topRowCentres(ScreenPoint anchor, ScreenPoint firstCell, int pitch) {
  std::vector<ScreenPoint> centres;
  for (int k = 0; k < 7; ++k)
    centres.push_back({anchor.x + firstCell.x + pitch * k, anchor.y + firstCell.y});
  return centres;
}

namespace {

// Object tests are skipped; a colour that no balloon test carries yields nullptr.
const layout::CellColourTest* testOf(std::int32_t colour) {
  for (const layout::CellColourTest& t : layout::CELL_COLOUR_TESTS)
    if (!t.isObject && t.balloonColour == colour) return &t;
  return nullptr;
}

bool within(std::uint32_t a, std::uint32_t b, int tolerance) {
  return std::abs(redOf(a) - redOf(b)) <= tolerance &&
         std::abs(greenOf(a) - greenOf(b)) <= tolerance &&
         std::abs(blueOf(a) - blueOf(b)) <= tolerance;
}

}  // namespace

// Floods the pixels that pass the cell colour's test within 30 pixels of the point; the centre
// rounds up, so a patch from x 10 to 19 gives 15.
std::optional<ScreenPoint> balloonCentreAt(const Bitmap& capture, ScreenPoint point) {
  const std::int32_t colour = cellColourAt(capture, point);
  const layout::CellColourTest* test = testOf(colour);
  if (test == nullptr) return std::nullopt;
  // The patch is searched near the point only: a balloon is at most a pitch wide.
  constexpr int REACH = 30;
  auto hits = [&](int x, int y) {
    return capture.contains(x, y) && std::abs(x - point.x) <= REACH &&
           std::abs(y - point.y) <= REACH &&
           within(capture.pixel(x, y), test->colour, test->tolerance);
  };
  // Start from the hit nearest to the point.
  const auto start = nearestHit(point, 10, hits);
  if (!start) return std::nullopt;
  const Rect box = patchBox(*start, point, REACH, REACH, hits);
  return ScreenPoint{(box.left + box.right + 1) / 2, (box.top + box.bottom + 1) / 2};
}

namespace {

// Integer luma with the Rec. 601 weights, from 0 to 255; pure red gives 76.
int lightness(std::uint32_t c) {
  return (299 * redOf(c) + 587 * greenOf(c) + 114 * blueOf(c)) / 1000;
}

// Digits stand out from their panel by at least this much lightness.
constexpr int LEAST_CONTRAST = 48;

}  // namespace

std::optional<Bitmap> inkByContrast(const Bitmap& capture, const Rect& region, std::uint32_t ink,
                                    std::uint32_t panel) {
  const Rect r{std::max(region.left, 0), std::max(region.top, 0),
               std::min(region.right, capture.width() - 1),
               std::min(region.bottom, capture.height() - 1)};
  if (r.right < r.left || r.bottom < r.top) return std::nullopt;
  const auto background = commonestColour(capture, r);
  if (!background) return std::nullopt;
  const int base = lightness(*background);
  int lighter = 0;
  int darker = 0;
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) {
      const int l = lightness(capture.pixel(x, y)) - base;
      lighter = std::max(lighter, l);
      darker = std::max(darker, -l);
    }
  }
  // The ink lies on the side of the larger deviation from the background; a tie counts as lighter.
  const bool inkIsLighter = lighter >= darker;
  const int contrast = inkIsLighter ? lighter : darker;
  if (contrast < LEAST_CONTRAST) return std::nullopt;
  Bitmap out = capture;
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) {
      const int l = lightness(capture.pixel(x, y)) - base;
      // Ink deviates by at least half the contrast: a background of 40 and a brightest pixel of
      // 200 give a contrast of 160, so lightness 120 is ink and 119 is panel.
      const bool isInk = 2 * (inkIsLighter ? l : -l) >= contrast;
      out.setPixel(x, y, isInk ? ink : panel);
    }
  }
  return out;
}

// Exact comparison over the inclusive region, which is not clipped here.
int differingPixels(const Bitmap& a, const Bitmap& b, const Rect& region) {
  int count = 0;
  for (int y = region.top; y <= region.bottom; ++y)
    for (int x = region.left; x <= region.right; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++count;
  return count;
}

// True at the first pixel on the ring of FRAGMENT_MARK_RADIUS around the centre, inside the
// template, that is not within FRAGMENT_TOLERANCE of (0, 255, 0).
bool markingRingSpoils(const Bitmap& templ) {
  const int cx = templ.width() / 2;
  const int cy = templ.height() / 2;
  const int r = layout::FRAGMENT_MARK_RADIUS;
  const int t = layout::FRAGMENT_TOLERANCE;
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      const bool onRing = x == cx - r || x == cx + r || y == cy - r || y == cy + r;
      if (!onRing || !templ.contains(x, y)) continue;
      const std::uint32_t c = templ.pixel(x, y);
      if (redOf(c) > t || 255 - greenOf(c) > t || blueOf(c) > t) return true;
    }
  }
  return false;
}

// Any value not named here, including the 0 that cellColourAt returns, gives nothing.
std::string colourName(std::int32_t colour) {
  switch (colour) {
    case 1:
      return "blue";
    case 2:
      return "red";
    case 3:
      return "green";
    case 4:
      return "yellow";
    case 5:
      return "purple";
    case CELL_OBJECT:
      return "crate";
    default:
      return "nothing";
  }
}

}  // namespace vantro

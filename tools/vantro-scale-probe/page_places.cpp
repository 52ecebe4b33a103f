/*
 * Builds, for one 100 % rendering of the practice page, a mask for each PixelClass over the 920 x
 * 520 canvas. The cell and digit masks come from fixed geometry chosen by the page's name,
 * measured from the anchor (X, Y). The flat mask comes from the reference's own pixels, and the
 * template mask from exact matches of each template, with those places also returned for the
 * scaled-template comparison.
 */
#include "page_places.h"

#include <cmath>

namespace vantro::probe {

namespace {

constexpr int W = 920;
constexpr int H = 520;
constexpr int X = 352;
constexpr int Y = 400;

// An exact pixel-for-pixel test with no bounds checks. The caller keeps the template inside the
// canvas.
bool sameAt(const Bitmap& page, const Bitmap& t, int left, int top) {
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (page.pixel(left + x, top + y) != t.pixel(x, y)) return false;
  return true;
}

// The rectangle's corners are inclusive, and points outside the canvas are dropped.
void markRect(std::vector<bool>& mask, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (x >= 0 && y >= 0 && x < W && y < H) mask[static_cast<std::size_t>(y) * W + x] = true;
}

}  // namespace

const char* className(PixelClass c) {
  switch (c) {
    case PixelClass::CellInterior:
      return "cell interiors";
    case PixelClass::CellEdge:
      return "cell edges";
    case PixelClass::Template:
      return "template places";
    case PixelClass::Digits:
      return "digits";
    case PixelClass::Flat:
      return "flat";
  }
  // Reached only for a value outside the five enumerators.
  return "?";
}

PagePlaces pagePlaces(const std::string& pageName, const Bitmap& reference,
                      const std::vector<TemplatePlace>& templates) {
  PagePlaces places;
  places.masks.assign(PIXEL_CLASSES, std::vector<bool>(static_cast<std::size_t>(W) * H, false));
  // Pages whose names start with "result" get no balloon grid, only their digit rows.
  const bool result = pageName.rfind("result", 0) == 0;
  const bool facebook = pageName.find("facebook") != std::string::npos;
  if (!result) {
    const bool small = pageName == "small";
    const int pitch = small ? 35 : 45;
    const int radius = small ? 14 : 19;
    // The centre of the top-left balloon. The other centres follow every `pitch` pixels across the
    // 7 x 7 grid.
    const int cx0 = small ? X - 267 : X - 297;
    const int cy0 = Y - 247;
    auto& interior = places.masks[static_cast<int>(PixelClass::CellInterior)];
    auto& edge = places.masks[static_cast<int>(PixelClass::CellEdge)];
    for (int j = 0; j < 7; ++j)
      for (int k = 0; k < 7; ++k)
        for (int dy = -radius - 2; dy <= radius + 2; ++dy)
          for (int dx = -radius - 2; dx <= radius + 2; ++dx) {
            const double d = std::hypot(dx, dy);
            const int x = cx0 + pitch * k + dx;
            const int y = cy0 + pitch * j + dy;
            const std::size_t at = static_cast<std::size_t>(y) * W + x;
            // With radius 19, pixels at distance up to 16 are interior and those above 16 up to 21
            // are edge. The corners of the square beyond 21 are left unmarked.
            if (d <= radius - 3)
              interior[at] = true;
            else if (d <= radius + 2)
              edge[at] = true;
          }
  }
  auto& digits = places.masks[static_cast<int>(PixelClass::Digits)];
  // Two digit rows a page. Which rectangles apply depends on whether the page is a result page, a
  // Facebook layout or the plain one.
  if (result) {
    markRect(digits, X - 175, Y - 165, X - 107, Y - 154);
    markRect(digits, X - 185, Y - 140, X - 107, Y - 129);
  } else if (facebook) {
    markRect(digits, X + 153, Y - 341, X + 271, Y - 333);
    markRect(digits, X + 74, Y - 312, X + 176, Y - 301);
  } else {
    markRect(digits, X + 152, Y - 342, X + 266, Y - 334);
    markRect(digits, X + 170, Y - 309, X + 260, Y - 298);
  }
  auto& flat = places.masks[static_cast<int>(PixelClass::Flat)];
  // A 2-pixel border is skipped so that the 5 x 5 window stays on the canvas. Those border pixels
  // are never flat.
  for (int y = 2; y < H - 2; ++y)
    for (int x = 2; x < W - 2; ++x) {
      bool same = true;
      for (int dy = -2; dy <= 2 && same; ++dy)
        for (int dx = -2; dx <= 2 && same; ++dx)
          same = reference.pixel(x + dx, y + dy) == reference.pixel(x, y);
      flat[static_cast<std::size_t>(y) * W + x] = same;
    }
  auto& onTemplates = places.masks[static_cast<int>(PixelClass::Template)];
  // A plain template fits in many places; a few of them tell as much as all.
  constexpr int MAX_PLACES_PER_TEMPLATE = 12;
  for (const TemplatePlace& t : templates) {
    const Bitmap& p = t.picture;
    int found = 0;
    for (int top = 0; top + p.height() <= H && found < MAX_PLACES_PER_TEMPLATE; ++top)
      for (int left = 0; left + p.width() <= W && found < MAX_PLACES_PER_TEMPLATE; ++left) {
        // Comparing the first pixel rejects most positions before the full comparison. Overlapping
        // places are all kept and marked.
        if (reference.pixel(left, top) != p.pixel(0, 0) || !sameAt(reference, p, left, top))
          continue;
        ++found;
        places.templates.push_back({t.name, p, left, top});
        markRect(onTemplates, left, top, left + p.width() - 1, top + p.height() - 1);
      }
  }
  return places;
}

}  // namespace vantro::probe

#pragma once

#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "core/image/resample.h"

namespace vantro::probe {

// Which pixels of a 100 % rendering of the practice page an error is counted on.
// Flat: pixels whose 5 x 5 neighbourhood is one colour, where a colour test looks.
enum class PixelClass { CellInterior, CellEdge, Template, Digits, Flat };
inline constexpr int PIXEL_CLASSES = 5;
const char* className(PixelClass c);

// A template and where it lies, exactly, in the 100 % rendering.
struct TemplatePlace {
  std::string name;
  Bitmap picture;
  int left = 0;
  int top = 0;
};

// The pixels of each class on one page, as masks over the 920 x 520 canvas, and the template
// places behind the Template class.
struct PagePlaces {
  std::vector<std::vector<bool>> masks;  // indexed by PixelClass
  std::vector<TemplatePlace> templates;
};

// The page's geometry (cell interiors lie 3 pixels or more inside a balloon's radius, cell edges
// within 3 inside and 2 outside it) from the page's own description (anchor at (352, 400); balloon
// pitch 45 or 35; digit rows of the score and tokens) and the places where any template of
// `templates` lies pixel for pixel in `reference`.
PagePlaces pagePlaces(const std::string& pageName, const Bitmap& reference,
                      const std::vector<TemplatePlace>& templates);

}  // namespace vantro::probe

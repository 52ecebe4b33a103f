#pragma once

#include "core/image/bitmap.h"
#include "core/image/cx_image.h"

namespace vantro {

// How the resampler weighs the source pixels. Box averages the covered area (an exact halving of
// 2 x 2 blocks, the sharpest for shrinking); Triangle is bilinear; CatmullRom keeps edges
// sharpest when enlarging; Mitchell is the softer cubic.
enum class ResampleFilter { Box, Triangle, CatmullRom, Mitchell };

// A rectangle of a picture, counted from its top row whatever the picture's storage order.
struct ImageRegion {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// How long a side of `length` pixels is at `factor`: rounded to the nearest pixel, never below
// one; zero for a length or factor that is not positive and finite.
int resampledLength(int length, double factor);

// The region of `source` scaled by `factor` (0.5 halves, 2 doubles) as a 24-bit picture of
// resampledLength(width) x resampledLength(height). The region is clipped to the picture; an
// empty region, a factor that is not positive and finite or a result larger than an image may be
// gives an empty answer. Colours are mixed as stored, without a gamma curve, which is how a
// browser smooths a scaled canvas.
Bitmap resampleRegion(const Bitmap& source, ImageRegion region, double factor,
                      ResampleFilter filter = ResampleFilter::Box);
// The region scaled to exactly width x height (each side by its own factor), as when a captured
// game area is brought back to the size the game draws at 100 %. Empty for an empty region or a
// size that is not positive or too large for an image. At the region's own size the pixels are
// copied unchanged, whatever the filter.
Bitmap resampleRegionToSize(const Bitmap& source, ImageRegion region, int width, int height,
                            ResampleFilter filter = ResampleFilter::Box);
// The same for an image of any depth (an indexed one through its palette); the answer is a
// 24-bit image, empty with lastError set when there is nothing to scale.
CxImage resampleRegion(const CxImage& source, ImageRegion region, double factor,
                       ResampleFilter filter = ResampleFilter::Box);

// A grid laid over a picture: cell (u, v) covers the picture from (originX + u * factor,
// originY + v * factor) over factor x factor pixels, fractions of a pixel included; as where a
// browser drew each pixel of a page it scaled.
struct SourceGrid {
  double originX = 0;
  double originY = 0;
  double factor = 1;
};

// Each of width x height cells of the grid averaged into one pixel (the box filter), as when a
// scaled game is brought back to its own pixels. Cells beyond the picture repeat its edge.
// Empty for a size that is not positive or too large, a factor that is not positive and finite,
// or a grid that lies wholly off the picture.
Bitmap resampleGrid(const Bitmap& source, SourceGrid grid, int width, int height);

}  // namespace vantro

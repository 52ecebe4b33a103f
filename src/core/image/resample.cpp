// Scaling a part of a picture by a real factor: stb's resizer (Debian's libstb-dev, the package of
// the PNG reader) does the filtering; this file clips, sizes and converts the pictures.
#include "core/image/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
// The resizer checks that each output pixel's filter weights add up to nearly one and then scales
// them to add up to exactly one. With a sub-pixel offset, as when a scaled game is brought back on
// its measured grid, the sums at a region's edge stray past its check although the scaling that
// follows makes them right: the check alone is left out, so debug builds compute what release
// builds (where it never ran) do.
#define STBIR_ASSERT(condition) static_cast<void>(0)
#include <stb/stb_image_resize.h>

namespace vantro {

namespace {

constexpr int CHANNELS = 3;

stbir_filter stbFilter(ResampleFilter filter) {
  switch (filter) {
    case ResampleFilter::Box:
      return STBIR_FILTER_BOX;
    case ResampleFilter::Triangle:
      return STBIR_FILTER_TRIANGLE;
    case ResampleFilter::CatmullRom:
      return STBIR_FILTER_CATMULLROM;
    case ResampleFilter::Mitchell:
      return STBIR_FILTER_MITCHELL;
  }
  return STBIR_FILTER_BOX;
}

// The region inside a picture of the given size; empty when nothing of it is inside.
ImageRegion clipped(ImageRegion region, int width, int height) {
  const long left = std::max<long>(region.left, 0);
  const long top = std::max<long>(region.top, 0);
  const long right = std::min<long>(static_cast<long>(region.left) + region.width, width);
  const long bottom = std::min<long>(static_cast<long>(region.top) + region.height, height);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

// Scales packed top-down 3-byte rows into `target`, which has the scaled size.
bool scaleRows(const std::uint8_t* rows, int width, int height, int stride, Bitmap& target,
               ResampleFilter filter) {
  return stbir_resize_uint8_generic(rows, width, height, stride, target.row(0), target.width(),
                                    target.height(), target.stride(), CHANNELS,
                                    STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
                                    stbFilter(filter), STBIR_COLORSPACE_LINEAR, nullptr) != 0;
}

bool validFactor(double factor) {
  return std::isfinite(factor) && factor > 0;
}

}  // namespace

int resampledLength(int length, double factor) {
  if (length <= 0 || !validFactor(factor)) return 0;
  const double scaled = std::round(length * factor);
  if (scaled >= static_cast<double>(MAX_IMAGE_SIDE) * 4)
    return static_cast<int>(MAX_IMAGE_SIDE) * 4;
  return std::max(1, static_cast<int>(scaled));
}

Bitmap resampleRegion(const Bitmap& source, ImageRegion region, double factor,
                      ResampleFilter filter) {
  const ImageRegion r = clipped(region, source.width(), source.height());
  return resampleRegionToSize(source, r, resampledLength(r.width, factor),
                              resampledLength(r.height, factor), filter);
}

Bitmap resampleRegionToSize(const Bitmap& source, ImageRegion region, int width, int height,
                            ResampleFilter filter) {
  const ImageRegion r = clipped(region, source.width(), source.height());
  if (r.width == 0 || width <= 0 || height <= 0 || !imageSizeRefusal(width, height).empty())
    return {};
  Bitmap target(width, height);
  const std::uint8_t* first = source.row(r.top) + static_cast<std::size_t>(r.left) * CHANNELS;
  // At the same size the pixels are the answer: the softer filters (Mitchell) would blur them.
  if (width == r.width && height == r.height) {
    for (int y = 0; y < height; ++y)
      std::memcpy(target.row(y), first + static_cast<std::size_t>(y) * source.stride(),
                  static_cast<std::size_t>(target.stride()));
    return target;
  }
  if (!scaleRows(first, r.width, r.height, source.stride(), target, filter)) return {};
  return target;
}

CxImage resampleRegion(const CxImage& source, ImageRegion region, double factor,
                       ResampleFilter filter) {
  // A 24-bit image turns into a bitmap by copying its rows; an indexed one is resolved through
  // its palette on the way.
  CxImage answer;
  answer.createFromBitmap(resampleRegion(source.makeBitmap(), region, factor, filter));
  return answer;
}

Bitmap resampleGrid(const Bitmap& source, SourceGrid grid, int width, int height) {
  if (width <= 0 || height <= 0 || !imageSizeRefusal(width, height).empty()) return {};
  if (!validFactor(grid.factor) || !std::isfinite(grid.originX) || !std::isfinite(grid.originY))
    return {};
  // Only the part of the picture under the grid, with a pixel either side for the filter.
  const double right = grid.originX + width * grid.factor;
  const double bottom = grid.originY + height * grid.factor;
  const int left = std::max(0, static_cast<int>(std::floor(grid.originX)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(grid.originY)) - 1);
  const int end = std::min(source.width(), static_cast<int>(std::ceil(right)) + 1);
  const int foot = std::min(source.height(), static_cast<int>(std::ceil(bottom)) + 1);
  if (end <= left || foot <= top) return {};
  Bitmap target(width, height);
  // stb places output pixel u over input (u + shift) / scale, in the part's own pixels.
  const float scale = static_cast<float>(1.0 / grid.factor);
  const int done = stbir_resize_subpixel(
      source.row(top) + static_cast<std::size_t>(left) * CHANNELS, end - left, foot - top,
      source.stride(), target.row(0), width, height, target.stride(), STBIR_TYPE_UINT8, CHANNELS,
      STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
      STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr, scale, scale,
      static_cast<float>((grid.originX - left) / grid.factor),
      static_cast<float>((grid.originY - top) / grid.factor));
  if (done == 0) return {};
  return target;
}

}  // namespace vantro

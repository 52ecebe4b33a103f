#include "core/image/bitmap_cut.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vantro {
namespace {

// No screen is this large; a larger rectangle is a caller's arithmetic gone wrong, and
// allocating it would be the failure.
constexpr std::int64_t MAX_CUT_SIDE = 1 << 15;

}  // namespace

Bitmap cutRegion(const Bitmap& source, int left, int top, int right, int bottom) {
  const std::int64_t width = std::int64_t{right} - left + 1;
  const std::int64_t height = std::int64_t{bottom} - top + 1;
  if (width <= 0 || height <= 0 || width > MAX_CUT_SIDE || height > MAX_CUT_SIDE) return {};
  Bitmap cut(static_cast<int>(width), static_cast<int>(height));
  // The part of the rectangle that lies on the source; the rest stays black.
  const int fromX = std::max(left, 0), toX = std::min(right, source.width() - 1);
  const int fromY = std::max(top, 0), toY = std::min(bottom, source.height() - 1);
  if (fromX > toX || fromY > toY) return cut;
  const auto bytes = static_cast<std::size_t>(toX - fromX + 1) * 3;
  for (int y = fromY; y <= toY; ++y)
    std::memcpy(cut.row(y - top) + 3 * (fromX - left), source.row(y) + 3 * fromX, bytes);
  return cut;
}

}  // namespace vantro

#include "core/screen/template_matcher.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VANTRO_MATCHER_SSE2 1
#endif

namespace vantro {

namespace {

bool sizesAllowMatch(const PixelView& image, const PixelView& templ, int tolerance) {
  return !image.empty() && !templ.empty() && tolerance >= 0 && templ.width <= image.width &&
         templ.height <= image.height;
}

inline bool byteWithin(std::uint8_t a, std::uint8_t b, std::uint8_t tolerance) {
  const int difference = a > b ? a - b : b - a;
  return difference <= tolerance;
}

#ifdef VANTRO_MATCHER_SSE2
// 0xFF in every byte whose two inputs differ by at most the tolerance.
inline __m128i bytesWithin(__m128i a, __m128i b, __m128i tolerance) {
  const __m128i difference = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
  return _mm_cmpeq_epi8(_mm_subs_epu8(difference, tolerance), _mm_setzero_si128());
}
inline __m128i load16(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline std::uint64_t withinMask(const std::uint8_t* a, __m128i pattern, __m128i tolerance) {
  return static_cast<std::uint32_t>(_mm_movemask_epi8(bytesWithin(load16(a), pattern, tolerance)));
}
#endif

// True when the first `count` bytes of both rows pairwise lie within the tolerance.
inline bool rowWithin(const std::uint8_t* a, const std::uint8_t* b, int count,
                      std::uint8_t tolerance) {
  int i = 0;
#ifdef VANTRO_MATCHER_SSE2
  const __m128i limit = _mm_set1_epi8(static_cast<char>(tolerance));
  for (; i + 16 <= count; i += 16)
    if (_mm_movemask_epi8(bytesWithin(load16(a + i), load16(b + i), limit)) != 0xFFFF) return false;
#endif
  for (; i < count; ++i)
    if (!byteWithin(a[i], b[i], tolerance)) return false;
  return true;
}

bool candidateMatches(const PixelView& image, const PixelView& templ, int x, int y,
                      std::uint8_t tolerance) {
  const int rowBytes = templ.width * 3;
  for (int r = 0; r < templ.height; ++r)
    if (!rowWithin(image.row(y + r) + 3 * x, templ.row(r), rowBytes, tolerance)) return false;
  return true;
}

// The template pixel that differs most from the first one (the first of equals in reading
// order): a second screen for candidates, so that areas which match the first pixel over and
// over (a uniform panel under a template that starts with its colour) cost little.
ScreenPoint secondProbe(const PixelView& templ) {
  const std::uint8_t* first = templ.row(0);
  ScreenPoint best{0, 0};
  int bestDistance = -1;
  for (int y = 0; y < templ.height; ++y)
    for (int x = 0; x < templ.width; ++x) {
      const std::uint8_t* p = templ.row(y) + 3 * x;
      int distance = 0;
      for (int c = 0; c < 3; ++c) distance = std::max(distance, std::abs(p[c] - first[c]));
      if (distance > bestDistance) {
        bestDistance = distance;
        best = {x, y};
      }
    }
  return best;
}

}  // namespace

std::optional<ScreenPoint> findTemplate(const PixelView& image, const PixelView& templ,
                                        int tolerance) {
  if (!sizesAllowMatch(image, templ, tolerance)) return std::nullopt;
  const auto limit = static_cast<std::uint8_t>(std::min(tolerance, 255));
  const std::uint8_t* first = templ.row(0);
  const int candidates = image.width - templ.width + 1;
  const int lastTop = image.height - templ.height;

#ifdef VANTRO_MATCHER_SSE2
  // A probe pixel repeated over 16 pixels (48 bytes, three vectors) screens sixteen candidates
  // per step; bit 3k of the 48-bit mask starts candidate k. The first pixel screens first, the
  // second probe only where the first let something through.
  struct Probe {
    __m128i pattern[3];
    std::ptrdiff_t offset;  // from candidate's first byte in row y to the probe's in row y + dy
    int dy;
  };
  auto makeProbe = [&](ScreenPoint at) {
    alignas(16) std::uint8_t repeated[48];
    const std::uint8_t* pixel = templ.row(at.y) + 3 * at.x;
    for (int i = 0; i < 48; ++i) repeated[i] = pixel[i % 3];
    return Probe{{load16(repeated), load16(repeated + 16), load16(repeated + 32)}, 3 * at.x, at.y};
  };
  const Probe probe0 = makeProbe({0, 0}), probe1 = makeProbe(secondProbe(templ));
  const __m128i limitVector = _mm_set1_epi8(static_cast<char>(limit));
  auto screen = [&](const Probe& probe, int y, int x) {
    // 16 candidates read bytes below 3 * (x + 16) + probe.offset <= 3 * image.width.
    const std::uint8_t* p = image.row(y + probe.dy) + 3 * x + probe.offset;
    const std::uint64_t within = withinMask(p, probe.pattern[0], limitVector) |
                                 (withinMask(p + 16, probe.pattern[1], limitVector) << 16) |
                                 (withinMask(p + 32, probe.pattern[2], limitVector) << 32);
    constexpr std::uint64_t CANDIDATE_STARTS = 0x249249249249ull;  // bits 0, 3, ..., 45
    return within & (within >> 1) & (within >> 2) & CANDIDATE_STARTS;
  };
#endif

  for (int y = 0; y <= lastTop; ++y) {
    const std::uint8_t* row = image.row(y);
    int x = 0;
#ifdef VANTRO_MATCHER_SSE2
    for (; x + 16 <= candidates; x += 16) {
      std::uint64_t hits = screen(probe0, y, x);
      if (hits == 0) continue;
      hits &= screen(probe1, y, x);
      while (hits != 0) {
        const int candidate = x + std::countr_zero(hits) / 3;
        if (candidateMatches(image, templ, candidate, y, limit)) return ScreenPoint{candidate, y};
        hits &= hits - 1;
      }
    }
#endif
    for (; x < candidates; ++x) {
      const std::uint8_t* p = row + 3 * x;
      if (byteWithin(p[0], first[0], limit) && byteWithin(p[1], first[1], limit) &&
          byteWithin(p[2], first[2], limit) && candidateMatches(image, templ, x, y, limit))
        return ScreenPoint{x, y};
    }
  }
  return std::nullopt;
}

std::optional<ScreenPoint> findTemplatePlain(const PixelView& image, const PixelView& templ,
                                             int tolerance) {
  if (!sizesAllowMatch(image, templ, tolerance)) return std::nullopt;
  for (int top = 0; top <= image.height - templ.height; ++top) {
    for (int left = 0; left <= image.width - templ.width; ++left) {
      bool matches = true;
      for (int r = 0; r < templ.height && matches; ++r) {
        for (int c = 0; c < templ.width; ++c) {
          const std::uint8_t* i = image.row(top + r) + 3 * (left + c);
          const std::uint8_t* t = templ.row(r) + 3 * c;
          // Blue, then green, then red.
          if (std::abs(i[0] - t[0]) > tolerance || std::abs(i[1] - t[1]) > tolerance ||
              std::abs(i[2] - t[2]) > tolerance) {
            matches = false;
            break;
          }
        }
      }
      if (matches) return ScreenPoint{left, top};
    }
  }
  return std::nullopt;
}

std::optional<ScreenPoint> findTemplateByColour(const CxImage& image, const CxImage& templ) {
  if (image.empty() || templ.empty() || templ.width() > image.width() ||
      templ.height() > image.height())
    return std::nullopt;
  const int imageTop = image.height() - 1, templTop = templ.height() - 1;
  for (int top = 0; top <= image.height() - templ.height(); ++top) {
    for (int left = 0; left <= image.width() - templ.width(); ++left) {
      bool matches = true;
      for (int r = 0; r < templ.height() && matches; ++r) {
        for (int c = 0; c < templ.width(); ++c) {
          const RgbQuad i = image.pixelColour(left + c, imageTop - top - r);
          const RgbQuad t = templ.pixelColour(c, templTop - r);
          if (i.red != t.red || i.green != t.green || i.blue != t.blue) {
            matches = false;
            break;
          }
        }
      }
      if (matches) return ScreenPoint{left, top};
    }
  }
  return std::nullopt;
}

namespace {

// The candidate's sum of channel differences under the smoothed rule, or -1 when it fails it.
long smoothedDistance(const PixelView& image, const PixelView& templ, int x, int y,
                      const SmoothedRule& rule, int allowedFar) {
  int beyondNear = 0;
  long sum = 0;
  for (int r = 0; r < templ.height; ++r) {
    const std::uint8_t* i = image.row(y + r) + 3 * x;
    const std::uint8_t* t = templ.row(r);
    for (int c = 0; c < 3 * templ.width; c += 3) {
      if (rule.spoiltBy && i[c] == (*rule.spoiltBy)[0] && i[c + 1] == (*rule.spoiltBy)[1] &&
          i[c + 2] == (*rule.spoiltBy)[2])
        return -1;
      const int d = std::max(
          {std::abs(i[c] - t[c]), std::abs(i[c + 1] - t[c + 1]), std::abs(i[c + 2] - t[c + 2])});
      if (d > rule.farLimit) return -1;
      if (d > rule.nearLimit && ++beyondNear > allowedFar) return -1;
      sum += std::abs(i[c] - t[c]) + std::abs(i[c + 1] - t[c + 1]) + std::abs(i[c + 2] - t[c + 2]);
    }
  }
  return sum;
}

// The place with the least distance among those offered that the rule let pass (a distance of
// -1 did not); the first of equals.
struct ClosestPassing {
  std::optional<ScreenPoint> place;
  long distance = -1;

  void offer(long d, int x, int y) {
    if (d < 0 || (distance >= 0 && d >= distance)) return;
    distance = d;
    place = ScreenPoint{x, y};
  }
};

}  // namespace

std::optional<ScreenPoint> findTemplateSmoothed(const PixelView& image, const PixelView& templ,
                                                const SmoothedRule& rule) {
  if (!sizesAllowMatch(image, templ, std::min(rule.nearLimit, rule.farLimit))) return std::nullopt;
  const int pixels = templ.width * templ.height;
  const int allowedFar = static_cast<int>(pixels * (1.0 - rule.nearShare));
  const int lastLeft = image.width - templ.width, lastTop = image.height - templ.height;
  const auto offer = [&](ClosestPassing& closest, int x, int y) {
    closest.offer(smoothedDistance(image, templ, x, y, rule, allowedFar), x, y);
  };
  if (rule.closestAnywhere) {
    ClosestPassing closest;
    for (int y = 0; y <= lastTop; ++y)
      for (int x = 0; x <= lastLeft; ++x) offer(closest, x, y);
    return closest.place;
  }
  for (int y = 0; y <= lastTop; ++y)
    for (int x = 0; x <= lastLeft; ++x) {
      if (smoothedDistance(image, templ, x, y, rule, allowedFar) < 0) continue;
      ClosestPassing closest;
      for (int dx = -2; dx <= 2; ++dx) {
        if (x + dx >= 0 && x + dx <= lastLeft) offer(closest, x + dx, y);
      }
      return closest.place;
    }
  return std::nullopt;
}

namespace {

// The sum of the byte differences of two rows of `count` bytes.
long rowDifference(const std::uint8_t* a, const std::uint8_t* b, int count) {
  long sum = 0;
  int i = 0;
#ifdef VANTRO_MATCHER_SSE2
  for (; i + 16 <= count; i += 16) {
    const __m128i sad = _mm_sad_epu8(load16(a + i), load16(b + i));
    sum += _mm_cvtsi128_si32(sad) + _mm_cvtsi128_si32(_mm_srli_si128(sad, 8));
  }
#endif
  for (; i < count; ++i) sum += std::abs(a[i] - b[i]);
  return sum;
}

}  // namespace

std::optional<ScreenPoint> findTemplateClosest(const PixelView& image, const PixelView& templ,
                                               int meanLimit) {
  if (!sizesAllowMatch(image, templ, meanLimit)) return std::nullopt;
  // Sums stay exact: a mean within the limit is a sum within limit x channels x pixels.
  const long limit = static_cast<long>(meanLimit) * 3 * templ.width * templ.height;
  std::optional<ScreenPoint> best;
  long bestSum = limit + 1;
  for (int y = 0; y <= image.height - templ.height; ++y)
    for (int x = 0; x <= image.width - templ.width; ++x) {
      long sum = 0;
      for (int r = 0; r < templ.height && sum < bestSum; ++r)
        sum += rowDifference(image.row(y + r) + 3 * x, templ.row(r), 3 * templ.width);
      if (sum < bestSum) {
        bestSum = sum;
        best = ScreenPoint{x, y};
      }
    }
  return best;
}

}  // namespace vantro

#include "scale_finder.h"

#include <algorithm>
#include <vector>

namespace vantro::probe {

namespace {

// The sky's vertical gradient runs from (150, 205, 245) to (204, 234, 252) inside a white rim;
// nothing else on the page is that blue and that light.
bool skyLike(std::uint32_t c) {
  return blueOf(c) >= 235 && greenOf(c) >= 195 && redOf(c) >= 140;
}

}  // namespace

SkyRun widestSkyRun(const Bitmap& capture) {
  SkyRun best;
  for (int y = 0; y < capture.height(); ++y) {
    const std::uint8_t* row = capture.row(y);
    int start = 0;
    for (int x = 0; x <= capture.width(); ++x) {
      const bool sky =
          x < capture.width() && skyLike(rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
      if (sky) continue;
      if (x - start > best.width) best = {start, x - start, y};
      start = x + 1;
    }
  }
  return best;
}

double balloonPitch(const Bitmap& capture, const SkyRun& sky) {
  if (sky.width < 40) return 0;
  // Balloon pixels per column over the rows the panel can span either side of the widest run
  // (it is 1.36 times as high as wide), wherever on the panel that run was.
  std::vector<double> profile(static_cast<std::size_t>(sky.width), 0);
  const int reach = sky.width * 3 / 2;
  const int bottom = std::min(capture.height(), sky.row + reach);
  for (int y = std::max(0, sky.row - reach); y < bottom; ++y)
    for (int x = 0; x < sky.width; ++x)
      if (!skyLike(capture.pixel(sky.left + x, y))) profile[static_cast<std::size_t>(x)] += 1;
  double mean = 0;
  for (double v : profile) mean += v;
  mean /= static_cast<double>(profile.size());
  for (double& v : profile) v -= mean;
  // Lags from a tenth to a third of the panel: a pitch at any scale lies there.
  const int lo = std::max(4, sky.width / 12);
  const int hi = sky.width / 3;
  std::vector<double> score(static_cast<std::size_t>(hi + 2), 0);
  int bestLag = 0;
  for (int lag = lo; lag <= hi + 1; ++lag) {
    double s = 0;
    for (std::size_t x = 0; x + static_cast<std::size_t>(lag) < profile.size(); ++x)
      s += profile[x] * profile[x + static_cast<std::size_t>(lag)];
    score[static_cast<std::size_t>(lag)] =
        s / static_cast<double>(profile.size() - static_cast<std::size_t>(lag));
    if (lag <= hi && (bestLag == 0 || score[static_cast<std::size_t>(lag)] >
                                          score[static_cast<std::size_t>(bestLag)]))
      bestLag = lag;
  }
  // Twice the pitch repeats as well as the pitch: the shortest lag that is a peak nearly as
  // strong as the best is the pitch.
  for (int lag = lo + 1; lag < bestLag; ++lag) {
    const double v = score[static_cast<std::size_t>(lag)];
    if (v >= 0.7 * score[static_cast<std::size_t>(bestLag)] &&
        v >= score[static_cast<std::size_t>(lag - 1)] &&
        v >= score[static_cast<std::size_t>(lag + 1)]) {
      bestLag = lag;
      break;
    }
  }
  if (bestLag <= lo || score[static_cast<std::size_t>(bestLag)] <= 0) return bestLag;
  // The peak between whole lags, from a parabola through it and its neighbours.
  const double a = score[static_cast<std::size_t>(bestLag - 1)];
  const double b = score[static_cast<std::size_t>(bestLag)];
  const double c = score[static_cast<std::size_t>(bestLag + 1)];
  const double curve = a - 2 * b + c;
  return curve < 0 ? bestLag + 0.5 * (a - c) / curve : bestLag;
}

}  // namespace vantro::probe

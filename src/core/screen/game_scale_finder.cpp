#include "core/screen/game_scale_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/image/resample.h"
#include "core/screen/game_layout.h"

namespace vantro {

using namespace layout;

namespace {

// The sky's vertical gradient runs from (150, 205, 245) to (204, 234, 252) inside a white rim;
// nothing else of the game is that blue and that light.
bool skyLike(const std::uint8_t* bgr) {
  return bgr[0] >= 235 && bgr[1] >= 195 && bgr[2] >= 140;
}

int blueAt(const Bitmap& picture, int x, int y) {
  return picture.row(y)[3 * x];
}

// Where a step from the frame to the rim lies between pixels `from` and `to` (inclusive, the
// frame at `from` and the rim at `to`, or the other way round): the share of each pixel the rim
// covers, read from its blue, which the frame lacks and the rim and the sky have.
template <typename Blue>
std::optional<double> risingEdge(Blue blue, int from, int to) {
  const int frame = blue(from), rim = blue(to);
  if (rim - frame < 60) return std::nullopt;
  double covered = 0;
  for (int i = from; i <= to; ++i)
    covered += std::clamp(static_cast<double>(blue(i) - frame) / (rim - frame), 0.0, 1.0);
  return to + 1 - covered;
}

struct Run {
  int left = 0;
  int width = 0;
  int row = -1;
};

// Runs of sky at least `minWidth` wide on the rows of the rectangle, widest first; of runs with
// the same place and width only the topmost is kept, as a panel's rows all repeat it. A light
// window frame or browser toolbar may be wider than the panel, so the panel need not be first.
std::vector<Run> skyRuns(const Bitmap& picture, const Rect& r, int minWidth) {
  std::vector<Run> runs;
  std::unordered_set<std::uint64_t> seen;
  for (int y = r.top; y <= r.bottom; ++y) {
    const std::uint8_t* row = picture.row(y);
    int start = r.left;
    for (int x = r.left; x <= r.right + 1; ++x) {
      if (x <= r.right && skyLike(row + 3 * x)) continue;
      const int width = x - start;
      if (width >= minWidth &&
          seen.insert((static_cast<std::uint64_t>(start) << 32) | static_cast<std::uint32_t>(width))
              .second)
        runs.push_back({start, width, y});
      start = x + 1;
    }
  }
  std::stable_sort(runs.begin(), runs.end(),
                   [](const Run& a, const Run& b) { return a.width > b.width; });
  return runs;
}

Rect clippedTo(const Bitmap& picture, const Rect& r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, picture.width() - 1),
          std::min(r.bottom, picture.height() - 1)};
}

}  // namespace

namespace {

std::optional<SkyPanel> measureRun(const Bitmap& picture, const Rect& r, const Run& run) {
  // The first row as wide as the panel lies where its rounded corners end: its edges are
  // measured a few rows lower, where the rim runs straight.
  const int y = std::min(run.row + run.width / 50, r.bottom);
  const int end = run.left + run.width;  // the first pixel past the run
  if (run.left - 3 < 0 || end + 2 >= picture.width()) return std::nullopt;
  const auto alongRow = [&](int x) { return blueAt(picture, x, y); };
  const auto left = risingEdge(alongRow, run.left - 3, run.left + 1);
  // The right edge read mirrored (pixel i as 2 * end - i), so that it rises too: position t
  // there is 2 * end + 1 - t on the row.
  const auto mirrored = [&](int i) { return alongRow(2 * end - i); };
  const auto right = risingEdge(mirrored, end - 2, end + 2);
  // The top from a column halfway across, clear of the clouds.
  const int x = run.left + run.width / 2;
  int top = y;
  while (top > 0 && skyLike(picture.row(top - 1) + 3 * x)) --top;
  if (top - 3 < 0) return std::nullopt;
  const auto alongColumn = [&](int row) { return blueAt(picture, x, row); };
  const auto upper = risingEdge(alongColumn, top - 3, top + 1);
  if (!left || !right || !upper) return std::nullopt;
  return SkyPanel{*left, 2.0 * end + 1 - *right, *upper, y};
}

// At most this many runs are measured: a busy desktop of light windows has many, the panel
// lies among the widest that are no wider than the largest scale allows.
constexpr std::size_t MOST_RUNS_MEASURED = 256;

std::vector<SkyPanel> measureSkyPanels(const Bitmap& picture, const Rect& within) {
  std::vector<SkyPanel> panels;
  const Rect r = clippedTo(picture, within);
  if (r.right - r.left < 8 || r.bottom - r.top < 8) return panels;
  const int narrowest = static_cast<int>(SKY_RIM_WIDTH * SMALLEST_SCALE) - 2;
  const int widest = static_cast<int>(std::ceil(SKY_RIM_WIDTH * LARGEST_SCALE)) + 2;
  for (const Run& run : skyRuns(picture, r, narrowest)) {
    if (run.width > widest) continue;
    if (panels.size() >= MOST_RUNS_MEASURED) break;
    if (const auto panel = measureRun(picture, r, run)) panels.push_back(*panel);
  }
  return panels;
}

// The scale and place a measured panel gives, when the panel's rim column is sky for its first
// rows as the game's is.
std::optional<GameScale> scaleOfPanel(const Bitmap& picture, const SkyPanel& sky) {
  const double factor = (sky.right - sky.left) / SKY_RIM_WIDTH;
  if (factor < SMALLEST_SCALE || factor > LARGEST_SCALE) return std::nullopt;
  // The rim's left column is sky from the top down for the panel's first rows, whatever lies
  // over the panel below them; a wide light run elsewhere is not.
  const int column = static_cast<int>(sky.left + 3 * factor);
  const int first = static_cast<int>(std::ceil(sky.top + 12 * factor));
  const int last =
      std::min(picture.height() - 1, static_cast<int>(sky.top + (SKY_CLEAR_DEPTH + 2) * factor));
  if (column < 0 || column >= picture.width() || last <= first) return std::nullopt;
  int skyRows = 0;
  for (int y = first; y <= last; ++y) skyRows += skyLike(picture.row(y) + 3 * column) ? 1 : 0;
  if (skyRows < (last - first + 1) * 95 / 100) return std::nullopt;
  if (std::abs(factor - 1.0) <= UNIT_SCALE_SLACK) return GameScale{};
  GameScale scale;
  scale.factor = factor;
  scale.originX = sky.left - (GAME_PICTURE_ANCHOR.x + SKY_RIM_LEFT) * factor;
  scale.originY = sky.top - (GAME_PICTURE_ANCHOR.y + SKY_RIM_TOP) * factor;
  return scale;
}

}  // namespace

std::optional<SkyPanel> measureSkyPanel(const Bitmap& picture, const Rect& within) {
  const auto panels = measureSkyPanels(picture, within);
  if (panels.empty()) return std::nullopt;
  return panels.front();
}

std::optional<GameScale> findGameScale(const Bitmap& picture, const Rect& within) {
  for (const SkyPanel& sky : measureSkyPanels(picture, within))
    if (const auto scale = scaleOfPanel(picture, sky)) return scale;
  return std::nullopt;
}

std::optional<GameScale> findGameScale(const Bitmap& picture) {
  return findGameScale(picture, {0, 0, picture.width() - 1, picture.height() - 1});
}

SmoothedRule smoothedRuleAt(double) {
  return {SMOOTHED_NEAR, SMOOTHED_FAR, SMOOTHED_NEAR_SHARE};
}

Bitmap gamePicture(const Bitmap& windowPicture, const GameScale& scale) {
  return resampleGrid(windowPicture, {scale.originX, scale.originY, scale.factor},
                      GAME_PICTURE_WIDTH, GAME_PICTURE_HEIGHT);
}

}  // namespace vantro

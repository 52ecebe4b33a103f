#include "core/screen/game_scale_finder.h"

#include <algorithm>
#include <cmath>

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

// The sky itself, not its white rim or clouds: clearly bluer than it is red.
bool skyBlue(const std::uint8_t* bgr) {
  return bgr[0] >= bgr[2] + 30;
}

// On each row the widest run of sky-like pixels that is mostly sky blue (a white or light grey
// bar as wide, a window's caption or a toolbar, passes the light test but is no sky), when it is
// at least `least` wide; the widest first, rows from the top among equals.
std::vector<Run> widestRuns(const Bitmap& picture, const Rect& r, int least) {
  std::vector<Run> runs;
  for (int y = r.top; y <= r.bottom; ++y) {
    const std::uint8_t* row = picture.row(y);
    Run best;
    int start = r.left;
    int blue = 0;
    for (int x = r.left; x <= r.right + 1; ++x) {
      if (x <= r.right && skyLike(row + 3 * x)) {
        blue += skyBlue(row + 3 * x) ? 1 : 0;
        continue;
      }
      if (x - start > best.width && 2 * blue >= x - start) best = {start, x - start, y};
      start = x + 1;
      blue = 0;
    }
    if (best.width >= least) runs.push_back(best);
  }
  std::stable_sort(runs.begin(), runs.end(),
                   [](const Run& a, const Run& b) { return a.width > b.width; });
  return runs;
}

// A light sky-blue bar wider than the panel (an active window's caption in some themes) is
// measured first and fails; the panel's own rows come after a few such rows at most.
constexpr std::size_t RUNS_TRIED = 32;
// The panel's width at the smallest scale looked for.
const int LEAST_RUN = static_cast<int>(std::ceil(SKY_RIM_WIDTH * SMALLEST_SCALE - 2));

Rect clippedTo(const Bitmap& picture, const Rect& r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, picture.width() - 1),
          std::min(r.bottom, picture.height() - 1)};
}

// The panel's edges measured around one run, to a fraction of a pixel.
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

// The scale a measured panel gives, when the panel is the game's.
std::optional<GameScale> scaleOf(const Bitmap& picture, const SkyPanel& panel) {
  const double factor = (panel.right - panel.left) / SKY_RIM_WIDTH;
  if (factor < SMALLEST_SCALE || factor > LARGEST_SCALE) return std::nullopt;
  // The rim's left column is sky from the top down for the panel's first rows, whatever lies
  // over the panel below them; a wide light run elsewhere is not.
  const int column = static_cast<int>(panel.left + 3 * factor);
  const int first = static_cast<int>(std::ceil(panel.top + 12 * factor));
  const int last =
      std::min(picture.height() - 1, static_cast<int>(panel.top + (SKY_CLEAR_DEPTH + 2) * factor));
  if (column < 0 || column >= picture.width() || last <= first) return std::nullopt;
  int skyRows = 0;
  for (int y = first; y <= last; ++y) skyRows += skyLike(picture.row(y) + 3 * column) ? 1 : 0;
  if (skyRows < (last - first + 1) * 95 / 100) return std::nullopt;
  if (std::abs(factor - 1.0) <= UNIT_SCALE_SLACK) return GameScale{};
  GameScale scale;
  scale.factor = factor;
  scale.originX = panel.left - (GAME_PICTURE_ANCHOR.x + SKY_RIM_LEFT) * factor;
  scale.originY = panel.top - (GAME_PICTURE_ANCHOR.y + SKY_RIM_TOP) * factor;
  return scale;
}

}  // namespace

std::optional<SkyPanel> measureSkyPanel(const Bitmap& picture, const Rect& within) {
  const Rect r = clippedTo(picture, within);
  if (r.right - r.left < 8 || r.bottom - r.top < 8) return std::nullopt;
  const auto runs = widestRuns(picture, r, LEAST_RUN);
  for (std::size_t n = 0; n < std::min(runs.size(), RUNS_TRIED); ++n) {
    if (const auto sky = measureRun(picture, r, runs[n])) return sky;
  }
  return std::nullopt;
}

std::optional<GameScale> findGameScale(const Bitmap& picture, const Rect& within) {
  const Rect r = clippedTo(picture, within);
  if (r.right - r.left < 8 || r.bottom - r.top < 8) return std::nullopt;
  const auto runs = widestRuns(picture, r, LEAST_RUN);
  for (std::size_t n = 0; n < std::min(runs.size(), RUNS_TRIED); ++n) {
    const auto sky = measureRun(picture, r, runs[n]);
    if (!sky) continue;
    if (const auto scale = scaleOf(picture, *sky)) return scale;
  }
  return std::nullopt;
}

std::optional<ScreenPoint> unitAnchorFromSky(const Bitmap& picture, ScreenPoint near) {
  const int reach = SCALED_ANCHOR_SLACK + 4;
  const Rect around{near.x + SKY_RIM_LEFT - reach, near.y + SKY_RIM_TOP - reach,
                    near.x + SKY_RIM_LEFT + SKY_RIM_WIDTH + reach,
                    near.y + SKY_RIM_TOP + SKY_CLEAR_DEPTH};
  const auto panel = measureSkyPanel(picture, around);
  if (!panel || std::abs(panel->right - panel->left - SKY_RIM_WIDTH) > 1.0) return std::nullopt;
  return ScreenPoint{static_cast<int>(std::lround(panel->left)) - SKY_RIM_LEFT,
                     static_cast<int>(std::lround(panel->top)) - SKY_RIM_TOP};
}

std::optional<GameScale> findGameScale(const Bitmap& picture) {
  return findGameScale(picture, {0, 0, picture.width() - 1, picture.height() - 1});
}

SmoothedRule smoothedRuleAt(double factor) {
  return {SMOOTHED_NEAR, SMOOTHED_FAR, SMOOTHED_NEAR_SHARE, factor < THIN_DETAIL_LOST_BELOW,
          factor < DIGITS_MERGE_BELOW};
}

Bitmap gamePicture(const Bitmap& windowPicture, const GameScale& scale) {
  return resampleGrid(windowPicture, {scale.originX, scale.originY, scale.factor},
                      GAME_PICTURE_WIDTH, GAME_PICTURE_HEIGHT);
}

}  // namespace vantro

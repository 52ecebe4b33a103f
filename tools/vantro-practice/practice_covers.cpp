/*
 * Keeps the site's overlays shown and hidden on the options' timings, takes presses on them and
 * paints their boxes. The constructor schedules the banner and the box, beforeGame shows the
 * advertisement for the games the options chose, update hides overlays whose time has run out and
 * shows any that are due, and press gives a canvas press to the topmost shown overlay under it.
 * press and drawCovers both use coverRect and closingParts, so the areas that take presses match
 * the boxes painted. Times are milliseconds held in doubles, and a hideAt of 0 keeps an overlay
 * until a press closes it.
 */
#include "practice_covers.h"

#include <algorithm>

#include "practice_geometry.h"

namespace vantro::practice {
namespace {

std::uint8_t channel(std::uint32_t colour, int shift) {
  // A shift of 16, 8 or 0 picks red, green or blue out of 0xRRGGBB; the cast keeps the low eight
  // bits.
  return static_cast<std::uint8_t>(colour >> shift);
}

// From `top` to `bottom` colour (0xRRGGBB as the page's style writes them), down the rectangle,
// with a one-pixel edge.
void gradientBox(Bitmap& frame, const CoverRect& r, std::uint32_t top, std::uint32_t bottom,
                 std::uint32_t edge) {
  // Dividing by the row count minus one makes the last row reach exactly `bottom`; max(1, ...)
  // avoids dividing by zero in a box one or two rows tall.
  const int height = std::max(1, r.bottom - r.top - 1);
  for (int y = r.top; y < r.bottom; ++y) {
    const int at = y - r.top;
    const auto mix = [&](int shift) {
      return static_cast<std::uint8_t>(
          channel(top, shift) + (channel(bottom, shift) - channel(top, shift)) * at / height);
    };
    const std::uint32_t row = rgb(mix(16), mix(8), mix(0));
    for (int x = r.left; x < r.right; ++x) {
      // The edge is the outermost ring of the rectangle; every pixel inside it takes the row's
      // colour.
      const bool onEdge = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
      frame.setPixel(x, y,
                     onEdge ? rgb(channel(edge, 16), channel(edge, 8), channel(edge, 0)) : row);
    }
  }
}

// The page's translucent veil under the box: 80 % of a pale blue over the game.
void veil(Bitmap& frame) {
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const std::uint32_t c = frame.pixel(x, y);
      const auto over = [](std::uint8_t under, int pale) {
        // Weights of 2 and 8 with +5 for rounding: a black channel under a pale of 246 becomes (0
        // + 1968 + 5) / 10 = 197, a white one (510 + 1968 + 5) / 10 = 248.
        return static_cast<std::uint8_t>((under * 2 + pale * 8 + 5) / 10);
      };
      frame.setPixel(x, y, rgb(over(redOf(c), 246), over(greenOf(c), 248), over(blueOf(c), 252)));
    }
  }
}

}  // namespace

const char* coverName(CoverKind kind) {
  switch (kind) {
    case CoverKind::AD:
      return "ad";
    case CoverKind::BANNER:
      return "banner";
    case CoverKind::STILL:
      return "still";
  }
  // Reached only by a value outside the enum's three kinds.
  return "";
}

CoverRect coverRect(CoverKind kind, const PracticeOptions& options) {
  // The advertisement and the box cover the whole canvas.
  if (kind != CoverKind::BANNER) return {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
  const CellGrid& grid = gridOf(options.size);
  // The banner's left edge is fixed; its right edge lies half a pitch plus 2 past the centre of
  // the last covered column (bannerColumns - 1), and its bottom lies radius + 12 below the centre
  // of row index 6.
  const int half = grid.pitch / 2;  // the strings below the bottom row are covered too
  return {ANCHOR_X - 334, grid.firstY - half - 1,
          grid.firstX + grid.pitch * (options.bannerColumns - 1) + half + 2,
          grid.firstY + 6 * grid.pitch + grid.radius + 12};
}

std::vector<CoverRect> closingParts(CoverKind kind) {
  switch (kind) {
    case CoverKind::AD:
      // The advertisement's close button: 80 by 30, near the canvas's top-right corner.
      return {{CANVAS_WIDTH - 92, 8, CANVAS_WIDTH - 12, 38}};
    case CoverKind::STILL:
      // The box's two buttons, each 130 by 32, side by side on one row.
      return {{322, 283, 452, 315}, {468, 283, 598, 315}};
    case CoverKind::BANNER:
      break;
  }
  // The banner has no part that closes it, so a press on it is only counted.
  return {};
}

PracticeCovers::PracticeCovers(const PracticeOptions& options, double now) : options_(options) {
  // Only the banner and the box are scheduled here; the advertisement comes from beforeGame alone.
  const auto plan = [&](CoverKind kind, const std::optional<CoverTimes>& times) {
    if (!times) return;
    schedules_[index(kind)] = {now + times->after, times->every, times->lasting, true};
  };
  plan(CoverKind::BANNER, options.banner);
  plan(CoverKind::STILL, options.still);
  // Runs an update straight away, so an overlay due with an `after` of 0 shows from the start.
  update(now);
}

void PracticeCovers::show(CoverKind kind, int lasting, double now) {
  Shown shown;
  shown.shownAt = now;
  // A `lasting` of zero or less leaves hideAt at 0, so the overlay stays until closed; a new
  // showing replaces any earlier one of the same kind, and history records each showing.
  if (lasting > 0) shown.hideAt = now + lasting;
  // Only the advertisement gets a close time, adClose milliseconds after it appears.
  if (kind == CoverKind::AD) shown.closableAt = now + options_.adClose;
  shown_[index(kind)] = shown;
  history_.push_back(kind);
}

void PracticeCovers::beforeGame(std::int64_t game, double now) {
  // A game is chosen when adAll is set or its number is listed in adGames.
  const bool chosen = options_.adAll || std::find(options_.adGames.begin(), options_.adGames.end(),
                                                  game) != options_.adGames.end();
  if (chosen) show(CoverKind::AD, options_.adTime, now);
}

bool PracticeCovers::update(double now) {
  bool changed = false;
  for (const CoverKind kind : COVER_KINDS) {
    auto& shown = shown_[index(kind)];
    // A hideAt of 0 never expires here.
    if (shown && shown->hideAt > 0 && now >= shown->hideAt) {
      shown.reset();
      changed = true;
    }
    Schedule& schedule = schedules_[index(kind)];
    if (schedule.active && now >= schedule.next) {
      // The showing is stamped with the scheduled time, not `now`, so its hideAt and grace period
      // count from when it was due; each update shows a kind at most once, so missed periods come
      // back one per update.
      show(kind, schedule.lasting, schedule.next);
      // Each showing is timed from the first, so that late ticks do not add up.
      if (schedule.every > 0)
        schedule.next += schedule.every;
      else
        schedule.active = false;
      changed = true;
      // `shown` refers to the slot show just filled; if the showing's time already ran out by
      // `now` (due 1000, lasting 200, now 1300), it is hidden in the same call but still stays in
      // history and counts as a change.
      if (shown->hideAt > 0 && now >= shown->hideAt) shown.reset();
    }
  }
  return changed;
}

bool PracticeCovers::press(int x, int y, double now) {
  // The overlay on top takes the press.
  for (auto kind = COVER_KINDS.rbegin(); kind != COVER_KINDS.rend(); ++kind) {
    // Walks the kinds from the box down to the advertisement, so the overlay on top is tested
    // first.
    if (!shown(*kind) || !coverRect(*kind, options_).holds(x, y)) continue;
    ++presses_;
    // Settled presses are measured from shownAt, which for a scheduled overlay is its due time.
    if (now - shown_[index(*kind)]->shownAt >= PRESS_GRACE_MS) ++settledPresses_;
    // The advertisement's close button works only once closable; the box's buttons work from the
    // moment it shows.
    const bool buttonShown = *kind != CoverKind::AD || closable(now);
    for (const CoverRect& part : closingParts(*kind)) {
      if (buttonShown && part.holds(x, y)) shown_[index(*kind)].reset();
    }
    // A press on an overlay is always taken, whether or not it closed it, and never reaches an
    // overlay below or the game.
    return true;
  }
  return false;
}

bool PracticeCovers::anyShown() const {
  return std::any_of(shown_.begin(), shown_.end(), [](const auto& s) { return s.has_value(); });
}

bool PracticeCovers::closable(double now) const {
  const auto& ad = shown_[index(CoverKind::AD)];
  // False when no advertisement is shown.
  return ad && now >= ad->closableAt;
}

std::string PracticeCovers::coveredText() const {
  std::string text;
  for (const CoverKind kind : COVER_KINDS) {
    // Names follow COVER_KINDS order, as in "ad+still".
    if (shown(kind)) text += (text.empty() ? "" : "+") + std::string(coverName(kind));
  }
  return text;
}

void drawCovers(Bitmap& frame, const PracticeCovers& covers, const PracticeOptions& options,
                double now) {
  // Painted in COVER_KINDS order, so a later overlay lies over an earlier one, as press assumes.
  if (covers.shown(CoverKind::AD)) {
    gradientBox(frame, coverRect(CoverKind::AD, options), 0xfffdf8, 0xe6edf6, 0xcfd7e3);
    // A 180 by 36 panel centred across the canvas; the host writes its words over it.
    gradientBox(frame, {CANVAS_WIDTH / 2 - 90, 330, CANVAS_WIDTH / 2 + 90, 366}, 0xffffff, 0xe6ebf2,
                0xb4bdca);
    // The close button is painted only while press would accept it.
    if (covers.closable(now)) {
      gradientBox(frame, closingParts(CoverKind::AD)[0], 0xffffff, 0xe6ebf2, 0xb4bdca);
    }
  }
  if (covers.shown(CoverKind::BANNER)) {
    const CoverRect r = coverRect(CoverKind::BANNER, options);
    gradientBox(frame, r, 0xfffef9, 0xe9eef5, 0xd4d9e1);
    // The banner's button, 100 by 30 and centred, lies between 70 and 40 rows above the banner's
    // bottom.
    const int middle = (r.left + r.right) / 2;
    gradientBox(frame, {middle - 50, r.bottom - 70, middle + 50, r.bottom - 40}, 0xffffff, 0xe6ebf2,
                0xb4bdca);
  }
  if (covers.shown(CoverKind::STILL)) {
    // The veil pales everything already in the frame, including any advertisement or banner
    // painted above, before the box goes on top.
    veil(frame);
    gradientBox(frame, {280, 175, 640, 345}, 0xffffff, 0xedf1f7, 0xc7cfdb);
    for (const CoverRect& button : closingParts(CoverKind::STILL))
      gradientBox(frame, button, 0xffffff, 0xe6ebf2, 0xb4bdca);
  }
}

}  // namespace vantro::practice

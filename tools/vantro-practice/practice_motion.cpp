/*
 * Turns a pop the game has already made into a timed run of animations and draws the canvas for
 * any moment of it. startPop or startResult copies the numbers the picture needs into a scene and
 * lays the phases end to end on the host's clock. The host then calls advance with each new time
 * to step past finished phases, and drawMovingFrame to paint the current phase at its progress.
 * Burst, rise and slide redraw the play screen with pieces moving between cells, fade blends the
 * result screen over the settled board, and count eases the result numbers toward the game's. Once
 * the phases run out, the still frame is drawn.
 */
#include "practice_motion.h"

#include <algorithm>
#include <cmath>

#include "practice_frame.h"
#include "practice_geometry.h"

namespace vantro::practice {
namespace {

// Phases of 0 ms or less are never stored, so every stored phase has a positive duration and
// progress never divides by zero.
void addPhase(std::vector<MotionPhase>& phases, MotionKind kind, int duration) {
  if (duration > 0) phases.push_back({kind, 0, duration, 0});
}

// Cells are numbered row by row; on the large grid, cell BOARD_COLUMNS + 2 (second row, third
// column) centres at (55 + 90, 153 + 45) = (145, 198).
ScreenPoint cellCentre(const PracticeGame& game, int cell) {
  const CellGrid& grid = gridOf(game.options().size);
  return {grid.firstX + grid.pitch * (cell % BOARD_COLUMNS),
          grid.firstY + grid.pitch * (cell / BOARD_COLUMNS)};
}

// The numbers of the play screen the pop left, before a finished game was scored.
FrameNumbers playNumbers(const PopMotion& scene) {
  // The last two numbers, which the count phase raises from 0, stay 0 on the play screen.
  return {scene.score, scene.tokens, scene.games, scene.best, 0, 0};
}

// The difference is taken in int, so a fall works too: 200 to 100 at t = 0.5 gives 200 +
// trunc(-50) = 150, while t = 0 keeps `from` and t = 1 reaches `to`.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, double t) {
  return static_cast<std::uint8_t>(from + std::trunc((to - from) * t));
}
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double t) {
  return rgb(mix(redOf(from), redOf(to), t), mix(greenOf(from), greenOf(to), t),
             mix(blueOf(from), blueOf(to), t));
}

// The pieces on their way: from where they stood to where they rose, then to where the columns
// closed, eased; in the burst still where they stood.
std::vector<PlacedPiece> placedPieces(const PracticeGame& game, const PracticeMotion& motion,
                                      MotionKind kind, double t) {
  const double e = easeOut(t);
  std::vector<PlacedPiece> placed;
  for (const PopMotion::Piece& piece : motion.scene().pieces) {
    // In the burst both ends are the piece's own cell, so it stands still; rise goes from `from`
    // to `mid`, slide from `mid` to `to`.
    int from = piece.from, to = piece.from;
    if (kind == MotionKind::RISE) to = piece.mid;
    if (kind == MotionKind::SLIDE) from = piece.mid, to = piece.to;
    const ScreenPoint a = cellCentre(game, from), b = cellCentre(game, to);
    placed.push_back({piece.cell, static_cast<int>(std::lround(a.x + (b.x - a.x) * e)),
                      static_cast<int>(std::lround(a.y + (b.y - a.y) * e))});
  }
  // Top first, so a balloon covers the string of the one above it.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const PlacedPiece& p, const PlacedPiece& q) { return p.y < q.y; });
  return placed;
}

// A popped balloon flies apart: eight pieces of its colour drift out, shrink and fade into the
// sky (the empty play screen's pixel under each).
void drawBurst(Bitmap& frame, const PracticeGame& game, const PopMotion& scene,
               const PracticeArtwork& art, double t) {
  // Index 1 of each artwork table is the Facebook layout or the small size.
  const std::size_t layout = game.options().layout == Layout::FACEBOOK ? 1 : 0;
  const std::size_t size = game.options().size == BalloonSize::SMALL ? 1 : 0;
  const Bitmap& sky = art.playScreen[layout];
  const int radius = gridOf(game.options().size).radius;
  // The dots shrink as they spread: for the large radius 19, at t = 0 each has radius lround(9.5)
  // = 10 and sits 8.55 pixels out; at t = 1 the radius is held at 1 and the dots sit 23.75 pixels
  // out.
  const int dot = std::max(1, static_cast<int>(std::lround(radius * 0.5 * (1 - t))));
  const double reach = radius * (0.45 + 0.8 * t);
  for (const auto& [cell, what] : scene.burst) {
    // Only colours 1 to 5 have balloon sprites to take a colour from; any other cell in the burst
    // draws nothing.
    if (what.colour < 1 || what.colour > 5) continue;
    const Sprite& sprite = art.balloons[size][static_cast<std::size_t>(what.colour)];
    // The balloon's body colour, at its centre.
    const std::uint32_t body = sprite.pixels.pixel(-sprite.offsetX, -sprite.offsetY);
    const ScreenPoint centre = cellCentre(game, cell);
    for (int n = 0; n < 8; ++n) {
      // Eight directions a quarter of pi apart, starting to the right.
      const double angle = n * std::acos(-1.0) / 4;
      const int x0 = static_cast<int>(std::lround(centre.x + reach * std::cos(angle)));
      const int y0 = static_cast<int>(std::lround(centre.y + reach * std::sin(angle)));
      for (int dy = -dot; dy <= dot; ++dy) {
        for (int dx = -dot; dx <= dot; ++dx) {
          const int x = x0 + dx, y = y0 + dy;
          // Dots are drawn only inside this rectangle, the area where the sky is sampled from the
          // play screen.
          const bool inSky =
              x >= ANCHOR_X - 334 && x < ANCHOR_X - 7 && y >= ANCHOR_Y - 386 && y < ANCHOR_Y + 57;
          if (inSky && dx * dx + dy * dy <= dot * dot) {
            // The blend weight is rounded to hundredths, so t = 0.456 blends at 0.46.
            frame.setPixel(x, y, mix(body, sky.pixel(x, y), std::round(t * 100) / 100));
          }
        }
      }
    }
  }
}

// Where a number counting up stands: from `from` to `to`, reached only at the end.
std::int64_t countedUp(std::int64_t from, std::int64_t to, double e) {
  // With easeOut, e reaches 1 only at t = 1; counting 100 to 200 at t = 0.5 gives e = 0.875 and
  // 100 + floor(87.5) = 187.
  return from + static_cast<std::int64_t>(std::floor(static_cast<double>(to - from) * e));
}

}  // namespace

double easeOut(double t) {
  // At t = 0.5 this is 1 - 0.125 = 0.875.
  return 1 - std::pow(1 - t, 3);
}

void PracticeMotion::start(std::vector<MotionPhase> phases, double now) {
  phases_ = std::move(phases);
  current_ = 0;
  // Each phase starts where the one before it ends, so the run is laid out once here and advance
  // only compares times.
  double at = now;
  for (MotionPhase& phase : phases_) {
    phase.start = at;
    at += phase.duration;
  }
}

void PracticeMotion::startPop(const PracticeGame& game, double now) {
  const PracticeOptions& options = game.options();
  // The pop is copied, so what the animation shows stays fixed while it runs.
  scene_ = game.lastPop();
  std::vector<MotionPhase> phases;
  addPhase(phases, MotionKind::BURST, options.burst);
  const auto any = [&](auto moved) {
    return std::any_of(scene_.pieces.begin(), scene_.pieces.end(), moved);
  };
  // Rise and slide are added only when some piece moves in them, so a pop that moves nothing runs
  // only its burst.
  if (any([](const PopMotion::Piece& p) { return p.from != p.mid; }))
    addPhase(phases, MotionKind::RISE, options.rise);
  if (any([](const PopMotion::Piece& p) { return p.mid != p.to; }))
    addPhase(phases, MotionKind::SLIDE, options.slide);
  // A pop that finished the game has already left it on the result screen, so the fade and count
  // follow the pop's own phases.
  if (game.screen() == Screen::RESULT) {
    addPhase(phases, MotionKind::FADE, options.fade);
    addPhase(phases, MotionKind::COUNT, options.count);
  }
  start(std::move(phases), now);
}

void PracticeMotion::startResult(const PracticeGame& game, double now) {
  // With no pieces and no burst, only the numbers matter: tokens stay 0 here, so the count raises
  // tokens from 0 while the score counts from itself to itself and stays put.
  scene_ = {};
  scene_.score = game.score();
  scene_.games = game.games();
  scene_.best = game.best();
  std::vector<MotionPhase> phases;
  addPhase(phases, MotionKind::FADE, game.options().fade);
  addPhase(phases, MotionKind::COUNT, game.options().count);
  start(std::move(phases), now);
}

bool PracticeMotion::advance(double now) {
  bool ended = false;
  // A loop, not a test: after a long gap between calls several phases can end at once, and each
  // goes into history in order.
  while (moving() && now >= phases_[current_].start + phases_[current_].duration) {
    history_.push_back(phases_[current_]);
    ++current_;
    ended = true;
  }
  return ended;
}

double PracticeMotion::progress(double now) const {
  const MotionPhase* phase = current();
  if (!phase) return 1;
  // Before the phase's start this gives 0, after its end 1.
  return std::clamp((now - phase->start) / phase->duration, 0.0, 1.0);
}

void PracticeMotion::notePress() {
  ++presses_;
  // The press is charged to the running phase as well as to the total; once no phase runs, only
  // the total counts.
  if (moving()) ++phases_[current_].presses;
}

Bitmap drawMovingFrame(const PracticeGame& game, const PracticeMotion& motion, double now,
                       const PracticeArtwork& art) {
  const MotionPhase* phase = motion.current();
  // No phase running: the ordinary still frame.
  if (!phase) return drawFrame(game, art);
  const double t = motion.progress(now);
  const PopMotion& scene = motion.scene();
  switch (phase->kind) {
    case MotionKind::BURST:
    case MotionKind::RISE:
    case MotionKind::SLIDE: {
      const auto pieces = placedPieces(game, motion, phase->kind, t);
      Bitmap frame = drawPlayFrame(game, art, playNumbers(scene), &pieces);
      if (phase->kind == MotionKind::BURST) drawBurst(frame, game, scene, art, t);
      return frame;
    }
    case MotionKind::FADE: {
      // The settled board the result screen fades in over.
      const Bitmap from = drawPlayFrame(game, art, playNumbers(scene));
      // Score and tokens as the pop left them, games and best as the finished game now has them.
      FrameNumbers numbers{scene.score, scene.tokens, game.games(), game.best(), 0, 0};
      Bitmap frame = drawResultFrame(game, art, numbers);
      for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
          const std::uint32_t shown = frame.pixel(x, y), was = from.pixel(x, y);
          // Only pixels that differ are blended, so whatever the two screens share stays exact.
          if (shown != was) frame.setPixel(x, y, mix(was, shown, t));
        }
      }
      return frame;
    }
    case MotionKind::COUNT: {
      const double e = easeOut(t);
      // Score and tokens count from where the pop left them to the game's final values; the last
      // two count from 0.
      const FrameNumbers numbers{countedUp(scene.score, game.score(), e),
                                 countedUp(scene.tokens, game.tokens(), e),
                                 game.games(),
                                 game.best(),
                                 countedUp(0, game.score(), e),
                                 countedUp(0, game.tokens(), e)};
      return drawResultFrame(game, art, numbers);
    }
  }
  // Reached only for a kind the switch does not list.
  return drawFrame(game, art);
}

}  // namespace vantro::practice

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "practice_options.h"

namespace vantro::practice {

// What the site lays over the game, in the order they stack (a later one lies above).
enum class CoverKind { AD, BANNER, STILL };
inline constexpr std::array<CoverKind, 3> COVER_KINDS{CoverKind::AD, CoverKind::BANNER,
                                                      CoverKind::STILL};
const char* coverName(CoverKind kind);

// A rectangle of the canvas, right and bottom exclusive.
struct CoverRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where an overlay lies: the advertisement and the box over the whole canvas, the banner over
// the board's left columns and the strings below them.
CoverRect coverRect(CoverKind kind, const PracticeOptions& options);
// The parts that answer a press by closing their overlay: the advertisement's close button and
// the box's two buttons.
std::vector<CoverRect> closingParts(CoverKind kind);

inline constexpr double PRESS_GRACE_MS = 300;

// Overlays shown and hidden at the times the options give, as the page's are; every press on
// one is counted and none reaches the game. Times are milliseconds of the host's clock.
class PracticeCovers {
 public:
  PracticeCovers(const PracticeOptions& options, double now);

  // A game is about to be played (1 is the first): its advertisement, if the options chose one.
  void beforeGame(std::int64_t game, double now);
  // Shows and hides what is due by `now`; true when anything changed.
  bool update(double now);
  // A press at a canvas point: true when an overlay took it (counted, and a button on it pressed).
  bool press(int x, int y, double now);

  bool shown(CoverKind kind) const { return shown_[index(kind)].has_value(); }
  bool anyShown() const;
  // Whether the advertisement shows its close button.
  bool closable(double now) const;
  int presses() const { return presses_; }
  // Of those, the presses on an overlay that had shown for PRESS_GRACE_MS or longer: a press
  // sent on a frame seen just before the overlay came can land on it sooner, which no program
  // that watches the screen can help.
  int settledPresses() const { return settledPresses_; }
  // The overlays shown now, by name, joined with '+' ("" for none).
  std::string coveredText() const;
  // Every overlay shown so far, by kind, in order.
  const std::vector<CoverKind>& history() const { return history_; }

 private:
  struct Shown {
    double shownAt = 0;
    double hideAt = 0;  // 0: until hidden
    double closableAt = 0;
  };
  struct Schedule {
    double next = 0;
    int every = 0;
    int lasting = 0;
    bool active = false;
  };
  static std::size_t index(CoverKind kind) { return static_cast<std::size_t>(kind); }
  void show(CoverKind kind, int lasting, double now);

  PracticeOptions options_;
  std::array<std::optional<Shown>, 3> shown_;
  std::array<Schedule, 3> schedules_;
  std::vector<CoverKind> history_;
  int presses_ = 0;
  int settledPresses_ = 0;
};

// The overlays' boxes drawn over the canvas: light gradients in none of the game's colours. The
// host writes their words over them with the desktop's fonts.
void drawCovers(Bitmap& frame, const PracticeCovers& covers, const PracticeOptions& options,
                double now);

}  // namespace vantro::practice

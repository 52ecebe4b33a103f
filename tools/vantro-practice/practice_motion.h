#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "practice_artwork.h"
#include "practice_game.h"

namespace vantro::practice {

enum class MotionKind { BURST, RISE, SLIDE, FADE, COUNT };

// One animation: what it shows, and when, in milliseconds of the host's clock.
struct MotionPhase {
  MotionKind kind = MotionKind::BURST;
  double start = 0;
  int duration = 0;
  int presses = 0;  // presses the game ignored meanwhile
};

// The picture catching up with the game: the game changes at the press, and its animations then
// play one after another (a pop bursts, the balloons below rise, emptied columns slide left; a
// finished game's result screen fades in and counts its numbers up). Presses meanwhile are
// ignored, and counted.
class PracticeMotion {
 public:
  // The animations of the pop the game just made, those of 0 ms left out.
  void startPop(const PracticeGame& game, double now);
  // The result screen's fade and count, for a game that starts on it.
  void startResult(const PracticeGame& game, double now);
  // Ends the animations that are over by `now` and starts the next; true when one ended.
  bool advance(double now);

  bool moving() const { return current_ < phases_.size(); }
  const MotionPhase* current() const { return moving() ? &phases_[current_] : nullptr; }
  // How far the current animation is, 0 to 1.
  double progress(double now) const;
  // A press during an animation: ignored by the game, counted here.
  void notePress();
  int presses() const { return presses_; }
  const std::vector<MotionPhase>& history() const { return history_; }
  const PopMotion& scene() const { return scene_; }

 private:
  void start(std::vector<MotionPhase> phases, double now);

  std::vector<MotionPhase> phases_;
  std::size_t current_ = 0;
  PopMotion scene_;
  std::vector<MotionPhase> history_;
  int presses_ = 0;
};

// The page's easing: fast at first, slowing to a stop.
double easeOut(double t);

// The canvas while an animation runs, made of the plates' pieces; the still frame otherwise.
Bitmap drawMovingFrame(const PracticeGame& game, const PracticeMotion& motion, double now,
                       const PracticeArtwork& art);

}  // namespace vantro::practice

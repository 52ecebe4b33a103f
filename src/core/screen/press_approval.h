#pragma once

namespace vantro {

// The game screen's say on a press the window check let through: whether the screen still shows
// the frame the move was decided from (it may read the screen again to tell) and the game goes
// on responding. Told when a move is about to be played, and of every press made and every
// press refused for a covered target. The move executor is handed one; it never reaches the
// screen any other way.
class PressApproval {
 public:
  virtual ~PressApproval() = default;
  // The move about to be played was decided from the latest read.
  virtual void noteDecision() {}
  virtual bool approvePress() = 0;
  virtual void notePressed() = 0;
  virtual void notePressRefused() = 0;
};

}  // namespace vantro

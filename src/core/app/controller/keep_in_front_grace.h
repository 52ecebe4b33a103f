#pragma once

#include <cstdint>

namespace vantro {

// While auto-play runs the game is kept in front. A game found in the background is given one
// grace, a longer wait in which the user may bring it back (or finish with the other window);
// only after that is it brought to the front. A grace used up stays used until the game has had
// to be brought back, so a user who flips between windows is not waited for every time.
class KeepInFrontGrace {
 public:
  struct Answer {
    bool bringGameToFront = false;
    std::uint32_t nextCheckMs = 0;  // when to look again
  };

  // One check: whether the game is in front now, and whether the primary button is held (a
  // drag in another window is left to finish).
  Answer check(bool gameInFront, bool buttonHeld);

  bool graceUsed() const { return graceUsed_; }

 private:
  bool graceUsed_ = false;
};

}  // namespace vantro

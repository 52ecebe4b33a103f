#pragma once

#include "core/game/balloon.h"
#include "core/game/snapshot.h"

namespace vantro {

// What the move decision remembers between calls. One instance lives for the whole run, owned by
// the application; only the caller's thread touches it.
struct DecisionState {
  BoardSnapshot engineSnapshot;        // the snapshot of the latest call made while no search ran
  BoardSnapshot lastSearchedSnapshot;  // engineSnapshot as it was when the last search started
  Board searchStartBoard;              // engineBoard as it was when the last search started
  bool goalNeedsInit = true;           // the next call copies the target into the goal
  bool gameAreaLostNotice = false;     // set by the controller: the game area was lost
  bool optionsChangedNotice = false;   // set by the options dialog: the options were changed
};

}  // namespace vantro

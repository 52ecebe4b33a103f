#pragma once

#include <span>

#include "core/screen/game_area.h"
#include "core/screen/game_screen_records.h"
#include "core/screen/screen_capture.h"

namespace vantro {

// Tells, per read, whether each of the game's three buttons is visible ('X') or not ('.'),
// narrowing the button's rectangle to what it recognised.
class ButtonMarkers {
 public:
  ButtonMarkers(ScreenCapture& capture, GameArea& area, const WindowChoiceRecords& window,
                LocatedGame& game);

  char detectLowerButton();
  char detectGreenButton();
  char detectPlayAgain();

 private:
  // The first of the templates, in order, that matches in the area.
  bool findFirst(std::span<const int> ids, ScreenPoint& point, const Rect& area);
  // The Facebook layout's play-again lettering, at any scale.
  bool findFacebookLettering(ScreenPoint& point, const Rect& area);

  ScreenCapture& capture_;
  GameArea& area_;
  const WindowChoiceRecords& window_;
  LocatedGame& game_;
};

}  // namespace vantro

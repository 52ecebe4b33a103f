#pragma once

#include "core/app/view/window_layout.h"
#include "core/common/geometry.h"
#include "core/game/move_list.h"
#include "core/game/snapshot.h"

namespace vantro {

// The board display's state and its rules, without any drawing: which picture a paint shows,
// where the hint marker goes and when it blinks. Every front end paints from it, so the blink
// and the hint mapping look the same everywhere. Points are in the display's client pixels.
class DisplayModel {
 public:
  // Where a button's picture is drawn, and where a hint on that button points.
  static constexpr ScreenPoint GREEN_BUTTON_CELL{60, 60};
  static constexpr ScreenPoint PLAY_AGAIN_CELL{60, 60};
  static constexpr ScreenPoint LOWER_BUTTON_CELL{64, 60};
  // The area the board picture is drawn in: its top-left corner and size. The picture is scaled
  // down with one factor to fit and centred in it.
  static constexpr ScreenPoint PICTURE_ORIGIN{1, 6};
  static constexpr int PICTURE_MAX_WIDTH = 210;
  static constexpr int PICTURE_MAX_HEIGHT = 160;
  // The marker is drawn with its centre on the hint point.
  static constexpr int MARKER_HALF = 12;
  // Paints after a hint during which an always-shown hint keeps blinking.
  static constexpr int BLINK_PAINTS = 5;
  // Paints a hint the user asked for stays on (the monitor paints every half second); the board
  // changing or another hint ends it sooner.
  static constexpr int ASKED_HINT_PAINTS = 10;

  enum class Picture { None, Button, BoardPicture };

  // What one paint draws over the background.
  struct Frame {
    Picture picture = Picture::None;
    int buttonPosition = -1;  // the snapshot position whose picture is drawn (Picture::Button)
    ScreenPoint pictureAt{};  // the picture's top-left corner
    PixelSize boardSize{};    // the board picture's drawn size (Picture::BoardPicture)
    bool marker = false;
    ScreenPoint markerAt{};  // the marker's top-left corner
  };

  // The size the board picture of `pictureRect` (game-window pixels, inclusive) is drawn at.
  static PixelSize scaledPictureSize(const Rect& pictureRect);
  // Where that picture's top-left corner is drawn.
  static ScreenPoint pictureCorner(const Rect& pictureRect);

  void setBoard(const BoardSnapshot& snapshot) { boardText_ = snapshot; }
  // Takes the first code of `moves`: a button code points at its button's cell, ACT_AT_POINT
  // maps `publishedMove` (game-window pixels) into the drawn board picture; anything else, or
  // an empty list, removes the marker. A hint that moved restarts visible.
  void showHint(const MoveList& moves, ScreenPoint publishedMove, const Rect& pictureRect);
  // Takes the marker away, as when the board it pointed into has changed.
  void clearHint() { hintPoint_ = NO_POINT; }
  // Decides one paint and advances the blink: an always-shown hint blinks, a hint asked for
  // stays on. Nothing is drawn, and nothing advances, before
  // the first board. Throws std::invalid_argument for a board text too short for the markers.
  Frame nextPaint(bool alwaysHint, const Rect& pictureRect);

  const BoardSnapshot& boardText() const { return boardText_; }
  ScreenPoint hintPoint() const { return hintPoint_; }
  ScreenPoint lastHintPoint() const { return lastHintPoint_; }
  int paintCount() const { return paintCount_; }
  bool blinkPhase() const { return blinkPhase_; }

 private:
  BoardSnapshot boardText_;
  ScreenPoint hintPoint_ = NO_POINT;
  ScreenPoint lastHintPoint_{0, 0};
  int paintCount_ = 0;
  bool blinkPhase_ = false;
};

}  // namespace vantro

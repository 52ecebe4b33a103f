/*
 * Turns the solver's answer into what the board display paints. showHint maps the first move to a
 * display point and restarts the paint count; each nextPaint picks the picture from the board
 * text's markers, draws the hint marker and drops the hint after a set number of paints.
 */
#include "core/app/display_model.h"

#include <algorithm>

namespace vantro {

PixelSize DisplayModel::scaledPictureSize(const Rect& pictureRect) {
  // Each side is clipped on its own, so a picture too large in one direction only is squeezed in
  // that direction.
  return {std::min(pictureRect.width(), PICTURE_MAX_WIDTH),
          std::min(pictureRect.height(), PICTURE_MAX_HEIGHT)};
}

void DisplayModel::showHint(const MoveList& moves, ScreenPoint publishedMove,
                            const Rect& pictureRect) {
  paintCount_ = 0;
  hintPoint_ = NO_POINT;
  if (!moves.empty()) {
    switch (moves.front()) {
      case POS_GREEN_BUTTON:
        hintPoint_ = GREEN_BUTTON_CELL;
        break;
      case POS_PLAY_AGAIN:
        hintPoint_ = PLAY_AGAIN_CELL;
        break;
      case POS_LOWER_BUTTON:
        hintPoint_ = LOWER_BUTTON_CELL;
        break;
      case ACT_AT_POINT: {
        const PixelSize drawn = scaledPictureSize(pictureRect);
        // A picture 800 pixels wide drawn 400 wide gives fx 0.5, so a move 200 pixels right of its
        // left edge lands 100 pixels right of PICTURE_ORIGIN.
        const double fx = static_cast<double>(drawn.width) / pictureRect.width();
        const double fy = static_cast<double>(drawn.height) / pictureRect.height();
        hintPoint_ = {
            static_cast<std::int32_t>(fx * (publishedMove.x - pictureRect.left) + PICTURE_ORIGIN.x),
            static_cast<std::int32_t>(fy * (publishedMove.y - pictureRect.top) + PICTURE_ORIGIN.y)};
        break;
      }
      default:
        break;
    }
  }
  // A new point starts in the visible phase, so its first paint shows the marker.
  if (hintPoint_ != lastHintPoint_) blinkPhase_ = false;
  lastHintPoint_ = hintPoint_;
}

DisplayModel::Frame DisplayModel::nextPaint(bool alwaysHint, const Rect& pictureRect) {
  Frame frame;
  if (boardText_.empty()) return frame;

  if (isMarkerSet(boardText_, POS_GREEN_BUTTON)) {
    frame.picture = Picture::Button;
    frame.buttonPosition = POS_GREEN_BUTTON;
    frame.pictureAt = GREEN_BUTTON_CELL;
  } else if (isMarkerSet(boardText_, POS_PLAY_AGAIN)) {
    frame.picture = Picture::Button;
    frame.buttonPosition = POS_PLAY_AGAIN;
    frame.pictureAt = PLAY_AGAIN_CELL;
  } else if (isMarkerSet(boardText_, POS_LOWER_BUTTON) && hintPoint_ == LOWER_BUTTON_CELL) {
    frame.picture = Picture::Button;
    frame.buttonPosition = POS_LOWER_BUTTON;
    frame.pictureAt = LOWER_BUTTON_CELL;
  } else {
    frame.picture = Picture::BoardPicture;
    frame.pictureAt = PICTURE_ORIGIN;
    frame.boardSize = scaledPictureSize(pictureRect);
  }

  if (hintPoint_.x > -1 && hintPoint_.y > -1) {
    if (!blinkPhase_ || !alwaysHint) {
      frame.marker = true;
      frame.markerAt = {hintPoint_.x - MARKER_HALF, hintPoint_.y - MARKER_HALF};
    }
    // With AlwaysHint the marker blinks and the hint ends after more than BLINK_PAINTS paints;
    // otherwise it ends after ASKED_HINT_PAINTS paints, this one counted and still drawn.
    if (alwaysHint ? paintCount_ > BLINK_PAINTS : paintCount_ + 1 >= ASKED_HINT_PAINTS) {
      hintPoint_ = NO_POINT;
    }
  }
  ++paintCount_;
  blinkPhase_ = !blinkPhase_;
  return frame;
}

}  // namespace vantro

/*
 * Decides, without drawing, what each paint of the board display shows: a button picture or the
 * scaled, centred board picture, plus the hint marker. showHint sets the hint point and resets the
 * paint count; each nextPaint then advances the count and the blink phase, and drops the hint
 * after its last paint.
 */
#include "core/app/view/display_model.h"

#include <algorithm>
#include <cmath>

namespace vantro {

namespace {

// One factor across and down, so the board keeps its shape; a picture that fits is drawn at its
// own size.
double pictureScale(const Rect& pictureRect) {
  const double across = static_cast<double>(DisplayModel::PICTURE_MAX_WIDTH) / pictureRect.width();
  const double down = static_cast<double>(DisplayModel::PICTURE_MAX_HEIGHT) / pictureRect.height();
  // A 420×240 picture gives across 0.5 and down 0.667, so the scale is 0.5 and the picture is
  // drawn at 210×120.
  return std::min({1.0, across, down});
}

}  // namespace

PixelSize DisplayModel::scaledPictureSize(const Rect& pictureRect) {
  const double scale = pictureScale(pictureRect);
  return {static_cast<int>(std::lround(scale * pictureRect.width())),
          static_cast<int>(std::lround(scale * pictureRect.height()))};
}

ScreenPoint DisplayModel::pictureCorner(const Rect& pictureRect) {
  const PixelSize drawn = scaledPictureSize(pictureRect);
  // The drawing is centred: a 210×120 drawing leaves 40 spare rows, so its corner is (1, 26).
  return {PICTURE_ORIGIN.x + (PICTURE_MAX_WIDTH - drawn.width) / 2,
          PICTURE_ORIGIN.y + (PICTURE_MAX_HEIGHT - drawn.height) / 2};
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
        const double scale = pictureScale(pictureRect);
        const ScreenPoint corner = pictureCorner(pictureRect);
        // The move's offset from the picture's top-left is scaled like the picture. With scale 0.5
        // and corner (1, 26), an offset of (100, 40) lands at (51, 46).
        hintPoint_ = {
            static_cast<std::int32_t>(scale * (publishedMove.x - pictureRect.left) + corner.x),
            static_cast<std::int32_t>(scale * (publishedMove.y - pictureRect.top) + corner.y)};
        break;
      }
      default:
        break;
    }
  }
  // A new point restarts in the visible phase; an unchanged point keeps its phase.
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
    frame.pictureAt = pictureCorner(pictureRect);
    frame.boardSize = scaledPictureSize(pictureRect);
  }

  if (hintPoint_.x > -1 && hintPoint_.y > -1) {
    // An always-shown hint is drawn only in the visible phase, so it blinks. A hint the user asked
    // for is drawn on every paint.
    if (!blinkPhase_ || !alwaysHint) {
      frame.marker = true;
      frame.markerAt = {hintPoint_.x - MARKER_HALF, hintPoint_.y - MARKER_HALF};
    }
    // After showHint, an always-shown hint ends on the seventh paint, which still shows it; an
    // asked-for hint ends on its tenth paint.
    if (alwaysHint ? paintCount_ > BLINK_PAINTS : paintCount_ + 1 >= ASKED_HINT_PAINTS) {
      hintPoint_ = NO_POINT;
    }
  }
  ++paintCount_;
  blinkPhase_ = !blinkPhase_;
  return frame;
}

}  // namespace vantro

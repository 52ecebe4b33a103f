#include "core/screen/button_markers.h"

#include <cstdlib>

#include "core/game/snapshot.h"
#include "core/screen/capture_rects.h"
#include "core/screen/game_layout.h"

namespace vantro {

using namespace layout;
using namespace capture_rects;

ButtonMarkers::ButtonMarkers(ScreenCapture& capture, GameArea& area,
                             const WindowChoiceRecords& window, LocatedGame& game)
    : capture_(capture), area_(area), window_(window), game_(game) {}

bool ButtonMarkers::findFirst(std::span<const int> ids, ScreenPoint& point, const Rect& area) {
  for (int id : ids) {
    if (findTemplateIn(capture_, id, point, area)) return true;
  }
  return false;
}

bool ButtonMarkers::findFacebookLettering(ScreenPoint& point, const Rect& area) {
  if (findFirst(FB_PLAY_AGAIN_TEMPLATES, point, area)) return true;
  if (!capture_.thinDetailLost()) return false;
  // Brought back from below 125 %, the small lettering passes only at its closest place.
  for (int id : FB_PLAY_AGAIN_TEMPLATES) {
    if (capture_.findClosestResourceTemplate(id, point, area, FB_LETTERING_MEAN_SMOOTHED))
      return true;
  }
  return false;
}

char ButtonMarkers::detectLowerButton() {
  Rect& rect = game_.positionRects[POS_LOWER_BUTTON];
  capture_.setMatchTolerance(0);
  ScreenPoint p;
  if (findFirst(LOWER_BUTTON_TEMPLATES, p, rect)) {
    rect = LOWER_BUTTON_NARROWED.at(game_.anchor);
    return MARK_SET;
  }
  return MARK_CLEAR;
}

char ButtonMarkers::detectGreenButton() {
  capture_.setMatchTolerance(GREEN_BUTTON_TOLERANCE);
  ScreenPoint p;
  const bool found = findFirst(GREEN_BUTTON_TEMPLATES, p, game_.positionRects[POS_GREEN_BUTTON]);
  capture_.setMatchTolerance(0);
  return found ? MARK_SET : MARK_CLEAR;
}

char ButtonMarkers::detectPlayAgain() {
  Rect& rect = game_.positionRects[POS_PLAY_AGAIN];
  const ScreenPoint a = game_.anchor;
  char result = MARK_CLEAR;
  ScreenPoint p;
  if (!window_.facebookHost) {
    capture_.setMatchTolerance(BUTTON_ANCHOR_TOLERANCE);
    rect = PLAY_AGAIN_BUTTON_SEARCH.at(a);
    for (int id : BUTTON_ANCHOR_TEMPLATES) {
      if (!findThinTemplateIn(capture_, id, p, rect, BUTTON_EDGE_MEAN_SMOOTHED)) continue;
      // At a scale the anchor lies exactly where the sky panel puts it; an edge found within the
      // slack of it is the anchor's own edge, which smoothing may have moved by a pixel.
      if (capture_.smoothed() && std::abs(p.x - a.x) <= SCALED_ANCHOR_SLACK &&
          std::abs(p.y - a.y) <= SCALED_ANCHOR_SLACK)
        p = a;
      // Only the first edge template that matches is put to the test.
      if (area_.passesButtonTest(p)) {
        rect = PLAY_AGAIN_BUTTON_BODY.at(p);
        result = MARK_SET;
      }
      break;
    }
  }
  if (result == MARK_CLEAR) {
    capture_.setMatchTolerance(PLAY_AGAIN_LETTERING_TOLERANCE);
    if (window_.facebookHost && findFacebookLettering(p, FB_PLAY_AGAIN_SEARCH.at(a))) {
      rect = FB_PLAY_AGAIN_BODY.at(p);
      result = MARK_SET;
    }
  }
  if (result == MARK_CLEAR) {
    rect = YELLOW_CORNER_SEARCH.at(a);
    if (findTemplateIn(capture_, TPL_YELLOW_BUTTON_CORNER, p, rect)) {
      rect = YELLOW_CORNER_BUTTON.at(a);
      result = MARK_SET;
    }
  }
  capture_.setMatchTolerance(0);
  return result;
}

}  // namespace vantro

#include "core/screen/game_area.h"

#include <cmath>

#include "core/screen/capture_rects.h"
#include "core/screen/game_layout.h"
#include "core/screen/game_scale_finder.h"
#include "core/screen/primary_button.h"

namespace vantro {

using namespace layout;
using namespace capture_rects;

bool isZoomResetBrowser(std::string_view windowClass, bool hasEdgeChild) {
  for (auto name : ZOOM_RESET_WINDOWS_CLASSES) {
    if (containsText(windowClass, name, true)) return true;
  }
  if (containsText(windowClass, ZOOM_RESET_STORE_FRAME_CLASS, true) && hasEdgeChild) return true;
  for (auto name : ZOOM_RESET_X11_CLASSES) {
    if (containsText(windowClass, name, false)) return true;
  }
  return false;
}

GameArea::GameArea(Desktop& desktop, Clock& clock, ScreenCapture& capture,
                   WindowDiscovery& discovery, LocateRecords& records, LocatedGame& game)
    : desktop_(desktop),
      clock_(clock),
      capture_(capture),
      discovery_(discovery),
      records_(records),
      game_(game) {}

Rect GameArea::searchRect(int phase, int w, int h, ScreenPoint anchorMatch) {
  switch (phase) {
    case 1:
      return {0, 0, w / 2, h / 2};
    case 2:
      return {w / 2, 0, w, h / 2};
    case 3:
      return {0, h / 2, w / 2, h};
    case 4:
      return {w / 2, h / 2, w, h};
    case 5:
      return {w / 2 - CENTRAL_BAND_HALF, 0, w / 2 + CENTRAL_BAND_HALF, h};
    case 6:
      return {0, h / 2 - CENTRAL_BAND_HALF, w, h / 2 + CENTRAL_BAND_HALF};
    default:
      return {anchorMatch.x - ANCHOR_TRACK_RADIUS, anchorMatch.y - ANCHOR_TRACK_RADIUS,
              anchorMatch.x + ANCHOR_TRACK_RADIUS, anchorMatch.y + ANCHOR_TRACK_RADIUS};
  }
}

void GameArea::resetZoomOfNewWindow() {
  if (!records_.zoomResetPending || desktop_.foregroundWindow() != game_.gameWindow) return;
  if (clock_.tickCount() - records_.windowSeenTick < ZOOM_RESET_DELAY_MS) return;
  records_.zoomResetPending = false;
  std::string windowClass = desktop_.windowClass(game_.gameWindow);
  if (windowClass.size() > CLASS_NAME_LIMIT) windowClass.resize(CLASS_NAME_LIMIT);
  bool hasEdgeChild = false;
  if (containsText(windowClass, ZOOM_RESET_STORE_FRAME_CLASS, true)) {
    const TitleFilter edge{{std::string(ZOOM_RESET_STORE_CHILD_TITLE)}, {}, false};
    hasEdgeChild = discovery_.findChildByTitle(game_.gameWindow, edge) != 0;
  }
  if (isZoomResetBrowser(windowClass, hasEdgeChild)) {
    desktop_.sendZoomResetChord();
    records_.zoomResetTick = clock_.tickCount();
  }
}

bool GameArea::passesButtonTest(ScreenPoint edge) {
  const Rect label = BUTTON_LABEL_REGION.at(edge);
  const int labelTolerance =
      capture_.smoothed() ? BUTTON_LABEL_TOLERANCE_SMOOTHED : BUTTON_LABEL_TOLERANCE;
  const bool darkLabel =
      countColourIn(capture_, BUTTON_LABEL_GREY, label, labelTolerance) >=
          BUTTON_LABEL_MIN_PIXELS ||
      countColourIn(capture_, BUTTON_LABEL_BLACK, label, labelTolerance) >= BUTTON_LABEL_MIN_PIXELS;
  if (!darkLabel) return false;
  const int tolerance = capture_.matchTolerance();
  return countColourIn(capture_, BUTTON_BORDER_ORANGE, BUTTON_BORDER_BELOW.at(edge), tolerance) >=
             BUTTON_BORDER_MIN_PIXELS ||
         countColourIn(capture_, BUTTON_BORDER_ORANGE, BUTTON_BORDER_ABOVE.at(edge), tolerance) >=
             BUTTON_BORDER_MIN_PIXELS;
}

bool GameArea::findButtonAnchor(const Rect& area) {
  capture_.setMatchTolerance(BUTTON_ANCHOR_TOLERANCE);
  records_.playAgainAtLeft = false;
  for (int id : BUTTON_ANCHOR_TEMPLATES) {
    ScreenPoint p;
    if (!findThinTemplateIn(capture_, id, p, area, BUTTON_EDGE_MEAN_SMOOTHED)) continue;
    records_.anchorMatch = p;
    // Only the first edge template that matches is put to the test.
    if (!passesButtonTest(p)) return false;
    // Left of the game, not of the window: a wide window centres the game in its left third.
    // The game lies where the board was last seen; before that, where the result screen shows.
    const bool boardSeen = records_.boardAnchor.x != 0 || records_.boardAnchor.y != 0;
    const Rect game = GAME_REGION.at(boardSeen ? records_.boardAnchor : p);
    if (p.x < game.left + game.width() / 3) records_.playAgainAtLeft = true;
    return true;
  }
  return false;
}

bool GameArea::findBoardAnchor(const Rect& area) {
  capture_.setMatchTolerance(BOARD_ANCHOR_TOLERANCE_FIRST);
  for (int id : BOARD_ANCHOR_TEMPLATES_FIRST) {
    ScreenPoint p;
    if (findTemplateIn(capture_, id, p, area) && placedExactly(id, p)) {
      records_.anchorMatch = p;
      records_.boardAnchor = p;
      if (id == TPL_FRAMED_CORNER) records_.framedLayout = true;
      return true;
    }
  }
  capture_.setMatchTolerance(BOARD_ANCHOR_TOLERANCE_SECOND);
  for (int id : BOARD_ANCHOR_TEMPLATES_SECOND) {
    ScreenPoint p;
    if (findTemplateIn(capture_, id, p, area) && placedExactly(id, p)) {
      records_.anchorMatch = p;
      records_.boardAnchor = p;
      return true;
    }
  }
  return false;
}

// A piece taught from a screen at another scale is smoothed, and on a game drawn pixel for pixel
// its closest place may lie a pixel off (measured: a tray corner taught at 150 % one row low).
// The sky panel's edges then place the game exactly, as at a scale, and must agree with it.
bool GameArea::placedExactly(int id, ScreenPoint& p) {
  if (capture_.smoothed() || !capture_.templates().isSmoothed(id)) return true;
  const auto sky = unitAnchorFromSky(capture_.windowSnapshot(), p);
  if (!sky || std::abs(sky->x - p.x) > SCALED_ANCHOR_SLACK ||
      std::abs(sky->y - p.y) > SCALED_ANCHOR_SLACK)
    return false;
  p = *sky;
  return true;
}

bool GameArea::locateGameArea() {
  records_.framedLayout = false;
  if (isPrimaryButtonDown(desktop_)) return records_.locatedLastTime;

  if (!discovery_.findGameWindow(game_.gameWindow, game_.anchor)) {
    records_.locatedLastTime = false;
    game_.anchor = {0, 0};
    return false;
  }

  // A window of another size shows the game elsewhere: search afresh.
  const PixelBounds r = desktop_.windowRect(game_.gameWindow);
  const int w = r.width();  // pixels of the window; its picture has one column and row more
  const int h = r.height();
  const PixelBounds& last = records_.lastWindowRect;
  const bool windowChanged =
      w != last.width() || h != last.height() || game_.gameWindow != records_.lastWindow;
  if (w != last.width() || h != last.height()) records_.locatedLastTime = false;
  records_.lastWindowRect = r;

  if (!records_.windowSeenTickSet) {
    records_.windowSeenTick = clock_.tickCount();
    records_.windowSeenTickSet = true;
  }
  if (game_.gameWindow != records_.lastWindow) {
    records_.locatedLastTime = false;
    records_.zoomResetPending = true;
    records_.boardAnchor = {0, 0};
    records_.windowSeenTick = clock_.tickCount();
  }
  resetZoomOfNewWindow();

  records_.lastWindow = game_.gameWindow;
  const bool tracking = records_.locatedLastTime;
  records_.searchPhase =
      records_.searchPhase + 1 >= SEARCH_PHASE_TRACK ? 1 : records_.searchPhase + 1;
  if (tracking) records_.searchPhase = SEARCH_PHASE_TRACK;
  const Rect area = searchRect(records_.searchPhase, w, h, records_.anchorMatch);

  capture_.snapshotGameWindow(game_.gameWindow);
  capture_.setPixelForPixel();
  // The sky panel's width tells the scale: looked at for a new window or size and each time
  // the search starts over.
  if (!tracking && (windowChanged || records_.searchPhase == 1)) {
    records_.skyScale = findGameScale(capture_.windowSnapshot());
  }
  const bool skyScaled = records_.skyScale && !records_.skyScale->isUnit();

  bool found = false;
  if (tracking && !game_.scale.isUnit()) {
    found = findScaledAnchor(true);
  } else {
    // Where the sky panel says the game is scaled, a match pixel for pixel would be a
    // look-alike: the game is searched at the sky's scale alone.
    game_.scale = skyScaled ? *records_.skyScale : GameScale{};
    found = skyScaled ? findScaledAnchor(false) : findUnitAnchor(area);
  }
  capture_.setMatchTolerance(0);
  if (!found) {
    records_.anchorKind = AnchorKind::None;
    if (!game_.scale.isUnit()) records_.skyScale.reset();
    game_.scale = {};
    capture_.setPixelForPixel();
    game_.anchor = {0, 0};
    records_.locatedLastTime = false;
    return false;
  }
  game_.anchor = records_.anchorMatch;
  setupPositionRects();
  records_.locatedLastTime = true;
  return true;
}

bool GameArea::findUnitAnchor(const Rect& area) {
  records_.anchorKind = AnchorKind::None;
  if (findButtonAnchor(area)) {
    records_.anchorKind = AnchorKind::PlayAgainButton;
  } else if (findBoardAnchor(area)) {
    records_.anchorKind = records_.framedLayout ? AnchorKind::FramedPanel : AnchorKind::BoardPanel;
  }
  return records_.anchorKind != AnchorKind::None;
}

bool GameArea::findScaledAnchor(bool tracking) {
  const Bitmap window = capture_.takeWindowSnapshot();
  if (tracking && anchorAtScale(window)) return true;
  if (tracking) {
    // The page may have scrolled: the sky panel is measured again around where it was; another
    // scale is a new search.
    const GameScale& was = game_.scale;
    const int reach = static_cast<int>(std::ceil(ANCHOR_TRACK_RADIUS * was.factor));
    Rect around = was.toWindow(Rect{0, 0, GAME_PICTURE_WIDTH - 1, GAME_PICTURE_HEIGHT - 1});
    around = {around.left - reach, around.top - reach, around.right + reach, around.bottom + reach};
    const auto now = findGameScale(window, around);
    if (!now || now->isUnit() || std::abs(now->factor - was.factor) > UNIT_SCALE_SLACK * was.factor)
      return false;
    game_.scale = *now;
  }
  return anchorAtScale(window);
}

bool GameArea::anchorAtScale(const Bitmap& window) {
  capture_.setWindowSnapshot(gamePicture(window, game_.scale));
  capture_.setBroughtBackFrom(game_.scale);
  const ScreenPoint expected = GAME_PICTURE_ANCHOR;
  if (!findUnitAnchor(searchRect(SEARCH_PHASE_TRACK, 0, 0, expected))) return false;
  // The sky panel and the anchor must agree on where the game is: the game's own geometry.
  // The sky's edges, measured to a fraction of a pixel, then place it exactly; a smoothed
  // template may match a pixel off.
  const ScreenPoint p = records_.anchorMatch;
  if (std::abs(p.x - expected.x) > SCALED_ANCHOR_SLACK ||
      std::abs(p.y - expected.y) > SCALED_ANCHOR_SLACK)
    return false;
  records_.anchorMatch = expected;
  if (records_.boardAnchor == p) records_.boardAnchor = expected;
  return true;
}

void GameArea::setupPositionRects() {
  const ScreenPoint a = game_.anchor;
  game_.positionRects[POS_GREEN_BUTTON] = GREEN_BUTTON_RECT.at(a);
  game_.positionRects[POS_PLAY_AGAIN] =
      records_.framedLayout ? PLAY_AGAIN_RECT_FRAMED.at(a) : PLAY_AGAIN_RECT.at(a);
  game_.positionRects[POS_LOWER_BUTTON] = LOWER_BUTTON_RECT.at(a);
}

}  // namespace vantro

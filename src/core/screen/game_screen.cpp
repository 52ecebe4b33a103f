#include "core/screen/game_screen.h"

#include <algorithm>

#include "core/screen/cover_check.h"
#include "core/screen/game_layout.h"
#include "core/screen/game_scale_finder.h"
#include "core/screen/primary_button.h"

namespace vantro {
namespace {

// Whether the picture shows something inside `region`: more than a hundredth of its pixels
// differ from its first one (a blank page with a stray edge does not).
bool showsSomething(const Bitmap& picture, const Rect& region) {
  const int left = std::max(region.left, 0);
  const int top = std::max(region.top, 0);
  const int right = std::min(region.right, picture.width() - 1);
  const int bottom = std::min(region.bottom, picture.height() - 1);
  if (left > right || top > bottom) return false;
  const std::uint32_t first = picture.pixel(left, top);
  const long long enough = static_cast<long long>(right - left + 1) * (bottom - top + 1) / 100;
  long long differing = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (picture.pixel(x, y) != first && ++differing > enough) return true;
    }
  }
  return false;
}

}  // namespace

GameScreen::GameScreen(Desktop& desktop, Clock& clock, GameScreenRecords& records,
                       WindowHandle ownWindow, TemplateStore templates,
                       const PatternTable& patterns)
    : desktop_(desktop),
      clock_(clock),
      records_(records),
      capture_(desktop, std::move(templates)),
      discovery_(desktop, records.window, ownWindow),
      area_(desktop, clock, capture_, discovery_, records.locate, game_),
      markers_(capture_, area_, records.window, game_),
      board_(capture_, game_, snapshot_),
      recog_(patterns),
      textReader_(recog_, capture_),
      numbers_(textReader_, game_, records.window) {}

bool GameScreen::locateGameArea() {
  const bool found = area_.locateGameArea();
  const WindowHandle window = game_.gameWindow;
  const PixelBounds rect = window != 0 ? desktop_.windowRect(window) : PixelBounds{};
  if (found) {
    shownIn_ = window;
    shownRect_ = rect;
    shownAnchor_ = game_.anchor;
    gameHidden_ = false;
    return true;
  }
  // The window that showed the game a moment ago still shows a picture of the same size, with
  // something drawn where the game was, but no game: the page laid something over the whole
  // game. A window that changed size moved the game instead, and a blank picture shows no page.
  const Rect region = layout::GAME_REGION.at(shownAnchor_);
  const bool looksHidden =
      window != 0 && window == shownIn_ && rect.width() == shownRect_.width() &&
      rect.height() == shownRect_.height() && showsSomething(capture_.windowSnapshot(), region);
  gameHidden_ = false;
  if (looksHidden) {
    std::uint64_t digest = PICTURE_DIGEST_START;
    addToDigest(digest,
                capture_.captureRegion(region.left, region.top, region.right, region.bottom));
    gameHidden_ = coverStays(hiddenLook_, digest);
  } else {
    hiddenLook_ = {};
  }
  return false;
}

bool GameScreen::coverStays(CoverLook& look, std::uint64_t digest) {
  const std::uint32_t now = clock_.tickCount();
  if (look.digest != digest) {
    look.digest = digest;
    look.since = now;
  }
  return now - look.since >= SETTLE_INTERVAL_MS;
}

Reading GameScreen::readSnapshot() {
  if (!locateGameArea()) {
    // A game the page hides counts as covered, as long as it stays hidden.
    frames_.noteRead({{BLANK_SNAPSHOT, {}, {}, 0, {}, {}}, !gameHidden_, clock_.tickCount(), 0});
    Reading blank = reading(false);
    blank.located = false;
    blank.snapshot = BLANK_SNAPSHOT;
    blank.overlaid = gameHidden_;
    lastOverlaid_ = gameHidden_;
    blank.settled = false;
    return blank;
  }
  if (!records_.storedText) records_.storedText = BLANK_SNAPSHOT;
  BoardSnapshot& stored = *records_.storedText;
  // Nothing is looked at while the user holds the button: the reading is the previous one.
  if (vantro::isPrimaryButtonDown(desktop_)) return reading(frames_.lastReadObstructed());
  if (isRegionCovered(desktop_, game_.gameWindow,
                      game_.scale.toWindow(layout::GAME_REGION.at(game_.anchor)))) {
    // The picture holds another window over the game; the records keep the last true read.
    lastOverlaid_ = false;
    frames_.noteRead({{}, false, clock_.tickCount(), desktop_.foregroundWindow()});
    return reading(true);
  }

  stored[POS_LOWER_BUTTON] = markers_.detectLowerButton();
  stored[POS_GREEN_BUTTON] = markers_.detectGreenButton();
  stored[POS_PLAY_AGAIN] = markers_.detectPlayAgain();

  bool boardRead = false;
  if (!records_.locate.framedLayout && stored[POS_PLAY_AGAIN] != MARK_SET &&
      stored[POS_GREEN_BUTTON] != MARK_SET) {
    boardRead = true;
    board_.readBoard();
    board_.findItemPoints();
    const auto& rect =
        snapshot_.itemPoints.empty() ? layout::BOARD_PICTURE : layout::BOARD_PICTURE_WITH_ITEMS;
    board_.captureBoardPicture(rect.at(game_.anchor));
    pictures_.reset();
  }
  // Balloons missing from the board's left columns: the page covers part of the board. Such a
  // board is no board to act on even before the cover shows that it stays.
  const bool partLooksCovered = boardRead && snapshot_.look.columnsMissing;
  if (!partLooksCovered) partLook_ = {};
  const bool overlaid = partLooksCovered && coverStays(partLook_, snapshot_.look.pixels);
  lastOverlaid_ = overlaid;
  if (!overlaid && board_.cacheMarkerPictures(stored)) pictures_.reset();
  // Just after the zoom reset the picture may still show the old zoom: a board read from it
  // would be pressed where the browser no longer draws it.
  const std::optional<std::uint32_t>& zoomReset = records_.locate.zoomResetTick;
  const bool zoomSettling = zoomReset && clock_.tickCount() - *zoomReset < ZOOM_RESET_SETTLE_MS;
  noteRead(overlaid, !zoomSettling && (!boardRead ||
                                       (snapshot_.look.unknownCells.empty() && !partLooksCovered)));
  Reading read = reading(false);
  read.overlaid = overlaid;
  read.settled = frames_.lastReadSettled();
  if (boardRead) read.unknownCells = snapshot_.look.unknownCells;
  return read;
}

Reading GameScreen::reading(bool obstructed) {
  if (!pictures_) pictures_ = std::make_shared<const ReadPictures>(snapshot_);
  Reading read;
  read.snapshot = records_.storedText.value_or(BLANK_SNAPSHOT);
  read.screenBoard = snapshot_.screenBoard;
  read.itemPoints = snapshot_.itemPoints;
  read.located = game_.isGameReady();
  read.obstructed = obstructed;
  read.positionRects = game_.positionRects;
  read.pictures = pictures_;
  return read;
}

void GameScreen::noteRead(bool overlaid, bool allKnown) {
  FrameRead read;
  read.key.text = *records_.storedText;
  for (const balloon& cell : snapshot_.screenBoard) {
    read.key.cells += cell.isObject ? 'o' : static_cast<char>('0' + cell.colour);
  }
  for (const int cell : snapshot_.look.unknownCells) {
    if (cell >= 0 && static_cast<std::size_t>(cell) < read.key.cells.size()) {
      read.key.cells[static_cast<std::size_t>(cell)] = '?';
    }
  }
  read.key.pixels = snapshot_.look.pixels;
  read.allKnown = allKnown;
  read.key.items = snapshot_.itemPoints;
  read.key.window = game_.gameWindow;
  read.key.windowRect = desktop_.windowRect(game_.gameWindow);
  read.key.anchor = game_.anchor;
  read.unobstructed = !overlaid;
  read.tick = clock_.tickCount();
  read.foreground = desktop_.foregroundWindow();
  frames_.noteRead(read);
}

void GameScreen::retakeWindowPicture() {
  if (game_.gameWindow == 0) return;
  capture_.snapshotGameWindow(game_.gameWindow);
  // The reads work on game pixels: at another scale the window's pixels would be read as if
  // they were the game's own (a result screen's numbers then read as nothing).
  if (!game_.scale.isUnit()) {
    capture_.setWindowSnapshot(gamePicture(capture_.windowSnapshot(), game_.scale));
  }
}

void GameScreen::bringGameToForeground() {
  desktop_.setForegroundWindow(game_.gameWindow);
  frames_.noteViewChanged();
}

bool GameScreen::isGameInForeground() {
  return game_.isGameReady() && desktop_.foregroundWindow() == game_.gameWindow;
}

bool GameScreen::isPrimaryButtonDown() {
  return vantro::isPrimaryButtonDown(desktop_);
}

bool GameScreen::approvePress() {
  const WindowHandle window = game_.gameWindow;
  // Without a window under the pointer to check, only fresh pixels show that the target is
  // still the game's.
  if (!desktop_.knowsWindowsAtPoints() ||
      frames_.needsReread(clock_.tickCount(), desktop_.foregroundWindow(),
                          desktop_.windowRect(window))) {
    readSnapshot();
  }
  // The read may have lost the game or chosen another window; then nothing is pressed.
  if (!game_.isGameReady() || game_.gameWindow != window) return false;
  // The screen may still show the frame from before the last press: the same move again waits,
  // and is decided anew from a later read.
  if (frames_.repeatsRecentPress(clock_.tickCount(), REPEAT_PRESS_GAP_MS)) return false;
  return frames_.verdict(clock_.tickCount()) == FrameWatch::Verdict::Press;
}

}  // namespace vantro

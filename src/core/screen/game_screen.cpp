#include "core/screen/game_screen.h"

#include "core/screen/cover_check.h"
#include "core/screen/game_layout.h"
#include "core/screen/primary_button.h"

namespace vantro {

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

Reading GameScreen::readSnapshot() {
  if (!area_.locateGameArea()) {
    frames_.noteRead({{BLANK_SNAPSHOT, {}, {}, 0, {}, {}}, true, clock_.tickCount(), 0});
    Reading blank = reading(false);
    blank.located = false;
    blank.snapshot = BLANK_SNAPSHOT;
    return blank;
  }
  if (!records_.storedText) records_.storedText = BLANK_SNAPSHOT;
  BoardSnapshot& stored = *records_.storedText;
  // Nothing is looked at while the user holds the button: the reading is the previous one.
  if (vantro::isPrimaryButtonDown(desktop_)) return reading(frames_.lastReadObstructed());
  if (isRegionCovered(desktop_, game_.gameWindow,
                      game_.scale.toWindow(layout::GAME_REGION.at(game_.anchor)))) {
    // The picture holds another window over the game; the records keep the last true read.
    frames_.noteRead({{}, false, clock_.tickCount(), desktop_.foregroundWindow()});
    return reading(true);
  }

  stored[POS_LOWER_BUTTON] = markers_.detectLowerButton();
  stored[POS_GREEN_BUTTON] = markers_.detectGreenButton();
  stored[POS_PLAY_AGAIN] = markers_.detectPlayAgain();

  if (!records_.locate.framedLayout && stored[POS_PLAY_AGAIN] != MARK_SET &&
      stored[POS_GREEN_BUTTON] != MARK_SET) {
    board_.readBoard();
    board_.findItemPoints();
    const auto& rect =
        snapshot_.itemPoints.empty() ? layout::BOARD_PICTURE : layout::BOARD_PICTURE_WITH_ITEMS;
    board_.captureBoardPicture(rect.at(game_.anchor));
    pictures_.reset();
  }
  if (board_.cacheMarkerPictures(stored)) pictures_.reset();
  noteRead();
  return reading(false);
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

void GameScreen::noteRead() {
  FrameRead read;
  read.key.text = *records_.storedText;
  for (const balloon& cell : snapshot_.screenBoard) {
    read.key.cells += cell.isObject ? 'o' : static_cast<char>('0' + cell.colour);
  }
  read.key.items = snapshot_.itemPoints;
  read.key.window = game_.gameWindow;
  read.key.windowRect = desktop_.windowRect(game_.gameWindow);
  read.key.anchor = game_.anchor;
  read.unobstructed = true;
  read.tick = clock_.tickCount();
  read.foreground = desktop_.foregroundWindow();
  frames_.noteRead(read);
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
  // A shared screen may still show the frame from before the last press: the same move again
  // waits, and is decided anew from a later read.
  if (!desktop_.knowsWindowsAtPoints() &&
      frames_.repeatsRecentPress(clock_.tickCount(), SHARED_SCREEN_REPEAT_GAP_MS)) {
    return false;
  }
  return frames_.verdict(clock_.tickCount()) == FrameWatch::Verdict::Press;
}

}  // namespace vantro

#include "core/screen/game_screen.h"

#include "core/screen/game_layout.h"
#include "core/screen/primary_button.h"

namespace vantro {

GameScreen::GameScreen(Desktop& desktop, Clock& clock, RandomSource& random,
                       GameScreenRecords& records, SnapshotRecords& snapshot,
                       WindowHandle ownWindow, TemplateStore templates)
    : desktop_(desktop),
      records_(records),
      snapshot_(snapshot),
      capture_(desktop, std::move(templates)),
      discovery_(desktop, records.window, ownWindow),
      area_(desktop, clock, capture_, discovery_, records.locate, game_),
      markers_(capture_, area_, records.window, game_),
      board_(capture_, game_, snapshot),
      executor_(desktop, clock, random, game_),
      textReader_(recog_, capture_),
      numbers_(textReader_, game_, records.window) {}

BoardSnapshot GameScreen::readSnapshot() {
  if (!area_.locateGameArea()) return BLANK_SNAPSHOT;
  if (!records_.storedText) records_.storedText = BLANK_SNAPSHOT;
  BoardSnapshot& stored = *records_.storedText;
  if (vantro::isPrimaryButtonDown(desktop_)) return stored;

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
  }
  board_.cacheMarkerPictures(stored);
  return stored;
}

}  // namespace vantro

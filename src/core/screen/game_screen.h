#pragma once

#include <memory>
#include <optional>
#include <set>

#include "core/ocr/text_recog.h"
#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/screen/board_reader.h"
#include "core/screen/button_markers.h"
#include "core/screen/frame_watch.h"
#include "core/screen/game_area.h"
#include "core/screen/game_screen_records.h"
#include "core/screen/number_readers.h"
#include "core/screen/press_approval.h"
#include "core/screen/reading.h"
#include "core/screen/screen_capture.h"
#include "core/screen/snapshot_records.h"
#include "core/screen/template_store.h"
#include "core/screen/window_discovery.h"

namespace vantro {

// The game as the program sees it: finds the browser window that shows the game, locates the
// game area, and reads the button markers, the board, the items and the pictures. It is also the
// move executor's say on a press: whether the screen still shows what the move was decided from.
class GameScreen final : public PressApproval {
 public:
  // The records are the application's single instances; `ownWindow` is the program's own main
  // window, never taken for the game.
  GameScreen(Desktop& desktop, Clock& clock, GameScreenRecords& records, WindowHandle ownWindow = 0,
             TemplateStore templates = TemplateStore(),
             const PatternTable& patterns = glyphPatternTable());
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // One read: locates the game and returns what it saw (the marker text BLANK_SNAPSHOT when the
  // game is not located). The board, the items and the pictures are read afresh only on the
  // playing screen; otherwise they are those of the last read that saw it.
  Reading readSnapshot();

  // Also tells whether the page hides the game (see gameHidden).
  bool locateGameArea();
  bool hasGameWindow() const { return game_.hasGameWindow(); }
  bool isGameReady() const { return game_.isGameReady(); }
  bool isGameInForeground();
  void bringGameToForeground();

  // The executor's questions before and after its presses.
  void noteDecision() override { frames_.noteDecision(); }
  bool approvePress() override;
  void notePressed() override { frames_.notePressed(clock_.tickCount()); }
  void notePressRefused() override { frames_.notePressRefused(clock_.tickCount()); }

  // Another window lay over the game region at the latest read: what it saw is not the game, so
  // neither the board nor a hint nor a move may come from it.
  bool lastReadObstructed() const { return frames_.lastReadObstructed(); }
  // The window that showed the game at the last locate still shows a picture of its size, but
  // the game is not found in it: the page laid something over the whole game.
  bool gameHidden() const { return gameHidden_; }
  // The latest read found the page covering the game, wholly or in part.
  bool lastReadOverlaid() const { return lastOverlaid_; }
  // How long the game has stayed covered (reads obstructed, presses refused); 0 when it is not.
  std::uint32_t coveredFor() { return frames_.coveredFor(clock_.tickCount()); }
  // Presses stopped changing the board: a press was refused for it.
  bool gameUnresponsive() const { return frames_.unresponsive(); }
  // Auto-play starts: presses and covers before now no longer count.
  void restartPlayWatch() { frames_.restart(); }
  // The tokens won and the score on the result screen; 0 when nothing could be read.
  std::int32_t readTokensWon() { return numbers_.readTokensWon(); }
  std::int32_t readScore() { return numbers_.readScore(); }
  // A fresh picture of the game window for the reads that follow, in game pixels as the reads
  // take it (brought back from the scale the game was found at); nothing when no game is known.
  void retakeWindowPicture();

  bool isPrimaryButtonDown();

  // Each window of the program's own registers while it exists: never taken for the game.
  void addOwnWindow(WindowHandle window) { discovery_.addOwnWindow(window); }
  void removeOwnWindow(WindowHandle window) { discovery_.removeOwnWindow(window); }

  WindowHandle gameWindow() const { return game_.gameWindow; }
  ScreenPoint anchor() const { return game_.anchor; }
  // Where the game is now; the move executor reads it afresh before every move.
  const LocatedGame& located() const { return game_; }
  // The program's own windows, never pressed.
  const std::set<WindowHandle>& ownWindows() const { return records_.window.ownWindows; }
  const LocateRecords& locateRecords() const { return records_.locate; }
  bool facebookHost() const { return records_.window.facebookHost; }
  int lastPitch() const { return board_.lastPitch(); }
  // The window picture of the latest read or retake.
  const Bitmap& windowPicture() const { return capture_.windowSnapshot(); }
  // Templates to read with from now on (taught artwork kept or forgotten while running).
  void replaceTemplates(TemplateStore templates) { capture_.templates() = std::move(templates); }
  // Every template search that succeeds is appended to `log` while it is set.
  void setMatchLog(std::vector<TemplateMatch>* log) { capture_.setMatchLog(log); }

 private:
  // `overlaid`: the page covers part of the game; `allKnown`: every cell read was known.
  void noteRead(bool overlaid, bool allKnown);
  // The read as a value: the stored text and the records as they stand now.
  Reading reading(bool obstructed);

  Desktop& desktop_;
  Clock& clock_;
  GameScreenRecords& records_;
  SnapshotRecords snapshot_;
  // The pictures as the latest read left them, shared by the readings that hold them.
  std::shared_ptr<const ReadPictures> pictures_ = std::make_shared<const ReadPictures>();
  LocatedGame game_;
  ScreenCapture capture_;
  WindowDiscovery discovery_;
  GameArea area_;
  ButtonMarkers markers_;
  BoardReader board_;
  TextRecog recog_;
  RecogTextReader textReader_;
  NumberReaders numbers_;
  FrameWatch frames_;
  // Where the game was last found, to tell a game the page hides from one that went away.
  WindowHandle shownIn_ = 0;
  PixelBounds shownRect_{};
  ScreenPoint shownAnchor_{0, 0};
  bool gameHidden_ = false;
  bool lastOverlaid_ = false;
  // A cover is what stays: a picture that looks covered (the game gone from its window, or the
  // board's left columns gone) counts only once it has stood still for SETTLE_INTERVAL_MS. A
  // game in motion looks so for a frame or two (a fading result screen, a sliding column).
  struct CoverLook {
    std::optional<std::uint64_t> digest;
    std::uint32_t since = 0;
  };
  // Whether a picture with this digest, looking covered, has stood still long enough.
  bool coverStays(CoverLook& look, std::uint64_t digest);
  CoverLook hiddenLook_;
  CoverLook partLook_;
};

}  // namespace vantro

#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "core/common/geometry.h"
#include "core/config/options.h"
#include "core/game/move_list.h"
#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/screen/game_screen_records.h"
#include "core/screen/random_source.h"

namespace vantro {

// The controller's live flags that decide whether the next move may be played. They are read
// afresh before every move, because the waits between moves let commands and timers change
// them.
struct PlayControls {
  const bool& autoPlayOn;
  const bool& singleMoveMode;
  const Options& options;  // AlwaysPlayAgain and PlaySpeed, as the controller last set them
};

// Pacing and click shape of the move executor.
inline constexpr std::uint32_t MOVE_PAUSE_PER_SPEED_MS = 301;
inline constexpr std::uint32_t PLAY_AGAIN_EXTRA_WAIT_MS = 1000;
inline constexpr std::uint32_t CLICK_DELAY_AFTER_MS = 20;
inline constexpr std::uint32_t CLICK_HOLD_MIN_MS = 8;
inline constexpr int CLICK_HOLD_SPREAD = 8;  // hold 8..15 ms
inline constexpr std::uint32_t DOUBLE_CLICK_GAP_MS = 10;
inline constexpr int PUBLISHED_MOVE_RADIUS = 3;

// Logical mouse buttons: 0 always means the primary button.
inline constexpr int PRIMARY_BUTTON = 0;
inline constexpr int SECONDARY_BUTTON = 1;
inline constexpr int MIDDLE_BUTTON = 2;

// The game screen's say on a press the window check let through: whether the screen still shows
// the frame the move was decided from (it may read the screen again to tell) and the game goes
// on responding. Told of every press made and every press refused for a covered target.
class PressApproval {
 public:
  virtual ~PressApproval() = default;
  virtual bool approvePress() = 0;
  virtual void notePressed() = 0;
  virtual void notePressRefused() = 0;
};

// Plays moves the way a user does: moves the pointer onto the game window, clicks a random pixel
// near the target and puts the pointer back.
class MoveExecutor {
 public:
  // `ownWindows` are the program's own windows: never pressed, even if one were the game's.
  MoveExecutor(Desktop& desktop, Clock& clock, RandomSource& random, const LocatedGame& game,
               const std::set<WindowHandle>& ownWindows);

  // Consulted before every press once set; the window check applies with or without it.
  void setPressApproval(PressApproval* approval) { approval_ = approval; }

  // Always true; the controller keeps it as its ready flag.
  bool playMoves(const MoveList& moves, ScreenPoint publishedMove, const PlayControls& controls);

  // Clicks a random pixel of [left, right - 1] x [top, bottom - 1] (game-window coordinates).
  // False, with nothing sent, when the window no longer exists or the press may not be made
  // there (mayPressAt).
  bool clickInRect(WindowHandle window, int left, int top, int right, int bottom, int button,
                   bool restoreCursor, bool doubleClick, std::uint32_t delayAfter,
                   std::uint32_t delayBefore);

  // The one test before every press: the window visible at the screen point is `window` itself,
  // not one of the program's own, and the approval (when set) agrees.
  bool mayPressAt(WindowHandle window, DesktopPoint target);

  // Absolute move in screen pixels.
  void moveMouseTo(int x, int y);
  // Whether a game-window point lies on the window picture, which is one pixel wider and
  // higher than the window (see ScreenCapture::snapshotGameWindow): both edges count as inside.
  bool isInsideWindow(WindowHandle window, int x, int y);
  void waitPumping(std::uint32_t milliseconds);
  bool isPrimaryButtonDown();
  bool isGameInForeground();

 private:
  MouseButton physicalButton(int button);

  Desktop& desktop_;
  Clock& clock_;
  RandomSource& random_;
  const LocatedGame& game_;
  const std::set<WindowHandle>& ownWindows_;
  PressApproval* approval_ = nullptr;
};

// The straight-line distance of two points, the squares summed in integers.
float pointDistance(int x1, int y1, int x2, int y2);

}  // namespace vantro

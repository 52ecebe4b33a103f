#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "core/common/geometry.h"
#include "core/config/options.h"
#include "core/game/decision.h"
#include "core/game/move_list.h"
#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/platform/pumping_wait.h"
#include "core/play/random_source.h"
#include "core/screen/game_screen_records.h"
#include "core/screen/press_approval.h"
#include "core/screen/reading.h"

namespace vantro {

// The controller's live flags that decide whether the next move may be played, and the wait that
// paces the moves. The flags are read afresh before every click, because the waits let commands
// and timers change them.
struct PlayControls {
  const bool& autoPlayOn;
  const bool& singleMoveMode;
  const Options& options;  // AlwaysPlayAgain and PlaySpeed, as the controller last set them
  PumpingWait& wait;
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

// One click of clickInRect.
struct ClickRequest {
  WindowHandle window = 0;
  // Game-window coordinates; the click lands on a random pixel of [left, right - 1] x
  // [top, bottom - 1].
  Rect area;
  int button = PRIMARY_BUTTON;
  bool restoreCursor = true;
  bool doubleClick = false;
  std::uint32_t delayAfter = 0;   // before the cursor is put back
  std::uint32_t delayBefore = 0;  // between the move onto the target and the press
};

// Plays moves the way a user does: moves the pointer onto the game window, clicks a random pixel
// near the target and puts the pointer back.
class MoveExecutor {
 public:
  // `ownWindows` are the program's own windows: never pressed, even if one were the game's.
  // `approval`, when given, is consulted before every press; the window check applies with or
  // without it.
  MoveExecutor(Desktop& desktop, Clock& clock, RandomSource& random, const LocatedGame& game,
               const std::set<WindowHandle>& ownWindows, PressApproval* approval = nullptr);

  void setPressApproval(PressApproval* approval) { approval_ = approval; }

  // Plays what was decided from `reading`: a button in the rectangle the game shows it in now,
  // a cell or an item around its point on that reading.
  void play(const Decision& decision, const Reading& reading, const PlayControls& controls);
  // Plays the list until it ends or a check before a click fails; nothing is reported. The code
  // ACT_AT_POINT is clicked around `point` (game-window pixels).
  void playMoves(const MoveList& moves, ScreenPoint point, const PlayControls& controls);

  // False, and nothing is sent, when the window no longer exists or another window lies over
  // the picked point.
  bool clickInRect(const ClickRequest& click);

  // The one test before every press: the window visible at the screen point is `window` itself,
  // not one of the program's own, and the approval (when set) agrees.
  bool mayPressAt(WindowHandle window, DesktopPoint target);

  // Absolute move in screen pixels.
  void moveMouseTo(int x, int y);
  // Whether a game-window point lies on the window picture, which is one pixel wider and
  // higher than the window (see ScreenCapture::snapshotGameWindow): both edges count as inside.
  bool isInsideWindow(WindowHandle window, int x, int y);
  bool isPrimaryButtonDown();
  bool isGameInForeground();

 private:
  MouseButton physicalButton(int button);
  // Whether the move may be clicked now: asked before every move and again after every wait,
  // since a wait lets the user press Stop, bring another window to the front or hold a button.
  bool mayClick(std::int32_t move, const PlayControls& controls);
  bool isAnyButtonDown();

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

/*
 * Turns decided moves into pointer clicks on the game window. playMoves walks a move list,
 * checking the controls, the foreground and the buttons before each click and after each wait.
 * clickInRect picks a random pixel, converts it to screen coordinates, asks mayPressAt, then
 * presses with a random hold. The approval, when set, hears of each decision, press and refusal.
 */
#include "core/play/move_executor.h"

#include <cmath>

#include "core/game/snapshot.h"
#include "core/screen/primary_button.h"

namespace vantro {

MoveExecutor::MoveExecutor(Desktop& desktop, Clock& clock, RandomSource& random,
                           const LocatedGame& game, const std::set<WindowHandle>& ownWindows,
                           PressApproval* approval)
    : desktop_(desktop),
      clock_(clock),
      random_(random),
      game_(game),
      ownWindows_(ownWindows),
      approval_(approval) {}

bool MoveExecutor::isPrimaryButtonDown() {
  // The namespace qualifier calls the free function; unqualified, this member would call itself.
  return vantro::isPrimaryButtonDown(desktop_);
}

bool MoveExecutor::isGameInForeground() {
  return game_.isGameReady() && desktop_.foregroundWindow() == game_.gameWindow;
}

MouseButton MoveExecutor::physicalButton(int button) {
  const bool swapped = desktop_.buttonsSwapped();
  // Primary maps to the right physical button when the user swapped buttons; codes other than
  // primary or secondary give the middle button.
  switch (button) {
    case PRIMARY_BUTTON:
      return swapped ? MouseButton::Right : MouseButton::Left;
    case SECONDARY_BUTTON:
      return swapped ? MouseButton::Left : MouseButton::Right;
    default:
      return MouseButton::Middle;
  }
}

bool MoveExecutor::isAnyButtonDown() {
  return desktop_.isButtonDown(MouseButton::Left) || desktop_.isButtonDown(MouseButton::Right) ||
         desktop_.isButtonDown(MouseButton::Middle);
}

bool MoveExecutor::mayClick(std::int32_t move, const PlayControls& controls) {
  // A play-again move is held back unless the options or single-move mode allow it; every other
  // move passes this part.
  const bool playAgainAllowed =
      move != POS_PLAY_AGAIN || controls.options.AlwaysPlayAgain || controls.singleMoveMode;
  return controls.autoPlayOn && playAgainAllowed && isGameInForeground() && !isAnyButtonDown();
}

void MoveExecutor::play(const Decision& decision, const Reading& reading,
                        const PlayControls& controls) {
  playMoves(moveCodes(decision), targetPoint(decision, reading), controls);
}

void MoveExecutor::playMoves(const MoveList& moves, ScreenPoint point,
                             const PlayControls& controls) {
  if (approval_ != nullptr) approval_->noteDecision();
  // A primary button already down stops the whole list before any click.
  if (!game_.isGameReady() || isPrimaryButtonDown() || moves.empty()) return;
  for (std::size_t index = 0; index < moves.size(); ++index) {
    const std::int32_t move = moves[index];
    if (!mayClick(move, controls)) return;

    const WindowHandle window = game_.gameWindow;
    if (move == ACT_AT_POINT) {
      const int r = PUBLISHED_MOVE_RADIUS;
      const ScreenPoint p = point;
      // Both corners of the radius-3 square around the point must lie on the window picture;
      // otherwise this move is skipped and the list goes on.
      if (isInsideWindow(window, p.x - r, p.y - r) && isInsideWindow(window, p.x + r, p.y + r)) {
        clickInRect({.window = window,
                     .area = {p.x - r, p.y - r, p.x + r, p.y + r},
                     .delayAfter = CLICK_DELAY_AFTER_MS});
      }
    } else if (move >= 0 && move < SNAPSHOT_LENGTH) {
      // Read now, not before the list started: a read made during a wait may have narrowed it.
      const Rect rect = game_.positionRects[static_cast<std::size_t>(move)];
      if (isInsideWindow(window, rect.left, rect.top) &&
          isInsideWindow(window, rect.right, rect.bottom)) {
        // Outside single-move mode, play-again waits an extra second and checks again, since the
        // wait may have changed the flags.
        if (move == POS_PLAY_AGAIN && !controls.singleMoveMode) {
          controls.wait.waitPumping(PLAY_AGAIN_EXTRA_WAIT_MS);
          if (!mayClick(move, controls)) return;
        }
        clickInRect({.window = window, .area = rect, .delayAfter = CLICK_DELAY_AFTER_MS});
      }
    }
    // The pause between moves is PlaySpeed times 301 ms; for example, speed 3 waits 903 ms. A
    // negative speed waits none, and no pause follows the last move.
    if (index + 1 < moves.size()) {
      const std::int32_t speed = controls.options.PlaySpeed;
      controls.wait.waitPumping(static_cast<std::uint32_t>(speed < 0 ? 0 : speed) *
                                MOVE_PAUSE_PER_SPEED_MS);
    }
  }
}

bool MoveExecutor::clickInRect(const ClickRequest& click) {
  const MouseButton physical = physicalButton(click.button);
  const Rect& area = click.area;
  // An empty span would divide by zero; such a rectangle is clicked at its left or top edge.
  const int spanX = area.right - area.left;
  const int spanY = area.bottom - area.top;
  // For example, left 10 and right 14 give span 4 and x from 10 to 13 for a non-negative draw.
  const int x = area.left + (spanX > 0 ? random_.next() % spanX : 0);
  const int y = area.top + (spanY > 0 ? random_.next() % spanY : 0);
  if (!desktop_.isWindow(click.window)) return false;

  const DesktopPoint target = desktop_.windowRect(click.window).toDesktop({x, y});
  if (!mayPressAt(click.window, target)) return false;

  const DesktopPoint remembered = click.restoreCursor ? desktop_.cursorPosition() : DesktopPoint{};
  moveMouseTo(target.x, target.y);
  clock_.sleep(click.delayBefore);
  for (int round = 0; round < (click.doubleClick ? 2 : 1); ++round) {
    if (round > 0) clock_.sleep(DOUBLE_CLICK_GAP_MS);
    desktop_.pressButton(physical);
    // The hold is 8 ms plus a draw modulo 8, so 8 to 15 ms for a non-negative draw.
    clock_.sleep(CLICK_HOLD_MIN_MS +
                 static_cast<std::uint32_t>(random_.next() % CLICK_HOLD_SPREAD));
    desktop_.releaseButton(physical);
  }
  if (approval_ != nullptr) approval_->notePressed();
  if (click.restoreCursor) {
    clock_.sleep(click.delayAfter);
    moveMouseTo(remembered.x, remembered.y);
  }
  return true;
}

bool MoveExecutor::mayPressAt(WindowHandle window, DesktopPoint target) {
  const WindowHandle under = desktop_.windowFromPoint(target.x, target.y);
  // Refuses when no window or another window lies at the point, or when it is one of the program's
  // own; the approval hears of the refusal.
  if (under == 0 || under != window || ownWindows_.contains(under)) {
    if (approval_ != nullptr) approval_->notePressRefused();
    return false;
  }
  return approval_ == nullptr || approval_->approvePress();
}

void MoveExecutor::moveMouseTo(int x, int y) {
  // The desktop positions the pointer in screen pixels; no normalised 0..65535 mapping applies.
  desktop_.moveMouseTo(x, y);
}

bool MoveExecutor::isInsideWindow(WindowHandle window, int x, int y) {
  const PixelBounds r = desktop_.windowRect(window);
  // Both bounds are inclusive: a 100-wide window accepts x from 0 to 100.
  return x >= 0 && x <= r.width() && y >= 0 && y <= r.height();
}

float pointDistance(int x1, int y1, int x2, int y2) {
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  // The squares are summed in 64-bit, so coordinates far apart cannot overflow before the square
  // root.
  return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace vantro

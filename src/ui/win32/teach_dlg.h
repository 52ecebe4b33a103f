#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "core/app/view/teach_presenter.h"

namespace vantro {

// "Teach Vantro this game": draws the teaching presenter's view and hands it the user's
// commands. The window steps aside (hides) while the game's picture is taken, for Take and for
// the test read that follows Keep, so that it is never part of the picture; it is therefore a
// window of its own beside the main window, not a modal dialog. One at a time: opening it again
// brings the open one forward.
class CTeachDlg {
 public:
  // Control numbers, for tests.
  enum Control : int {
    SCREENS = 200,
    REQUEST,
    SCORE,
    TOKENS,
    TAKE,
    SKIP,
    KEEP,
    BUILT_IN,
    MESSAGE,
    PROGRESS,
    INTRO,
    SCREENS_LABEL,
    REQUEST_LABEL,
    SCORE_LABEL,
    TOKENS_LABEL,
  };
  // How long the window stays hidden before the picture: long enough for the desktop to take it
  // off the screen.
  static constexpr UINT STEP_ASIDE_MS = 400;

  // Opens the window over `presenter`, or brings the open one forward (its presenter kept);
  // `closed` runs when the window goes. Its handle, or none when it could not be made.
  static HWND open(std::function<TeachPresenter()> makePresenter,
                   std::function<void(HWND)> closed = {});
  static HWND openWindow();
  // The open window's presenter, for tests; none when no window is open.
  static TeachPresenter* presenter();
};

}  // namespace vantro

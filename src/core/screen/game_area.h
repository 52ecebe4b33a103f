#pragma once

#include <string_view>

#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/screen/game_screen_records.h"
#include "core/screen/screen_capture.h"
#include "core/screen/window_discovery.h"

namespace vantro {

// The window classes of the browsers in which Ctrl+0 resets the page zoom. Windows class names
// are tested case-sensitively; the X11 WM_CLASS names of common browsers case-insensitively.
inline constexpr std::string_view ZOOM_RESET_WINDOWS_CLASSES[] = {"IEFrame", "Chrome_WidgetWin_1",
                                                                  "MozillaWindowClass"};
inline constexpr std::string_view ZOOM_RESET_STORE_FRAME_CLASS = "ApplicationFrameWindow";
inline constexpr std::string_view ZOOM_RESET_STORE_CHILD_TITLE = "Microsoft Edge";
inline constexpr std::string_view ZOOM_RESET_X11_CLASSES[] = {
    "chromium", "chrome", "firefox", "microsoft-edge", "msedge", "brave", "vivaldi", "opera"};
// A newly seen window gets its zoom reset once it has been in front this long after it was seen.
inline constexpr std::uint32_t ZOOM_RESET_DELAY_MS = 3000;
// The browser draws the page at its new zoom a while after the chord; until this long after it
// a picture may still show the old zoom, and no read of it counts as settled.
inline constexpr std::uint32_t ZOOM_RESET_SETTLE_MS = 600;

// Whether Ctrl+0 is known to reset the page zoom in windows of this class. `hasEdgeChild` is
// asked only for the store-app frame class.
bool isZoomResetBrowser(std::string_view windowClass, bool hasEdgeChild);

// Finds the game area inside the chosen window: the anchor (X, Y), the button rectangles and
// the layout; takes the window picture that the rest of a read cuts its regions from.
class GameArea {
 public:
  GameArea(Desktop& desktop, Clock& clock, ScreenCapture& capture, WindowDiscovery& discovery,
           LocateRecords& records, LocatedGame& game);

  // True when the game window is known and the anchor was found now (or, while the primary
  // button is held, when the previous call succeeded).
  bool locateGameArea();
  void setupPositionRects();

  // The rectangle the anchor search scans in a phase (game-window coordinates, inclusive) for a
  // window of w x h pixels.
  static Rect searchRect(int phase, int w, int h, ScreenPoint anchorMatch);
  // The label and border test that tells the play-again button's orange edge from look-alikes.
  // Uses the capture's current match tolerance for the border colour.
  bool passesButtonTest(ScreenPoint edge);

 private:
  void resetZoomOfNewWindow();
  bool findButtonAnchor(const Rect& area);
  bool placedExactly(int id, ScreenPoint& p);
  bool findBoardAnchor(const Rect& area);
  // The anchor search on the window picture as it is: the game drawn pixel for pixel.
  bool findUnitAnchor(const Rect& area);
  // The game at the scale in game_.scale: the window picture is brought back to game pixels and
  // the anchor searched where the sky panel puts it. While `tracking`, an anchor lost there
  // has the sky panel measured afresh near where it was (the page may have scrolled).
  bool findScaledAnchor(bool tracking);
  // The anchor confirmed where the sky panel put it in the game picture of `window`.
  bool anchorAtScale(const Bitmap& window);

  Desktop& desktop_;
  Clock& clock_;
  ScreenCapture& capture_;
  WindowDiscovery& discovery_;
  LocateRecords& records_;
  LocatedGame& game_;
};

}  // namespace vantro

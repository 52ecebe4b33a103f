#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>

#include "core/common/geometry.h"
#include "core/platform/desktop.h"
#include "core/screen/game_scale.h"
#include "core/screen/snapshot_records.h"

namespace vantro {

// The window chosen to host the game and whether the game is hosted on Facebook. One instance
// lives for the whole run, owned by the application.
struct WindowChoiceRecords {
  WindowHandle rememberedWindow = 0;  // the window confirmed to show the game; 0 when none
  bool facebookHost = false;          // a shown window's title names the Facebook-hosted game
  // Every window of the program's own (main window, options dialog, About box, ...): several are
  // large enough to pass the size filter, and none may be taken for the game's browser.
  std::set<WindowHandle> ownWindows;
};

// Which kind of anchor the last successful locate found.
enum class AnchorKind { None, PlayAgainButton, BoardPanel, FramedPanel };

// What the anchor search keeps between calls. One instance lives for the whole run.
struct LocateRecords {
  bool locatedLastTime = false;
  int searchPhase = 0;            // 1..7 once a search ran; 7 scans around anchorMatch
  ScreenPoint anchorMatch{0, 0};  // centre of the last anchor match (game-window coordinates)
  PixelBounds lastWindowRect{};   // outer rectangle of the game window at the previous call
  WindowHandle lastWindow = 0;
  std::uint32_t windowSeenTick = 0;  // when the current game window was first seen
  bool windowSeenTickSet = false;    // windowSeenTick is taken on the first call of the run
  bool zoomResetPending = false;     // a newly seen window still waits for its zoom reset
  std::optional<std::uint32_t> zoomResetTick;  // when the last zoom reset chord went out
  bool framedLayout = false;                   // this locate's anchor is the framed-panel corner
  bool playAgainAtLeft = false;   // the button anchor lies in the left third of the game area
  ScreenPoint boardAnchor{0, 0};  // the last board anchor found in this window; (0, 0) none
  AnchorKind anchorKind = AnchorKind::None;
  // What the sky panel of the window said at the last look: the unit scale, another scale, or
  // nothing (no sky panel seen). Looked at again whenever the search starts over.
  std::optional<GameScale> skyScale;
};

// Where the game is now: the window, the anchor (X, Y) and the rectangles of the buttons.
// Members of the game screen; the move executor reads them afresh before every move.
struct LocatedGame {
  WindowHandle gameWindow = 0;
  ScreenPoint anchor{0, 0};  // (0, 0) while the game area is not located
  std::array<Rect, SNAPSHOT_LENGTH> positionRects{};
  // The anchor, the rectangles and every point a read gives are in game pixels; this turns them
  // into the window's pixels.
  GameScale scale;

  bool hasGameWindow() const { return gameWindow != 0; }
  bool isGameReady() const { return gameWindow != 0 && anchor.x != 0 && anchor.y != 0; }
};

// All of the game screen's own process-wide records, owned by the application and passed by
// reference so that every test starts from fresh ones.
struct GameScreenRecords {
  WindowChoiceRecords window;
  LocateRecords locate;
  // The reader's marker text; created by the first read that finds the game.
  std::optional<BoardSnapshot> storedText;
};

}  // namespace vantro

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/config/options.h"
#include "core/platform/pumping_wait.h"
#include "core/play/move_executor.h"
#include "core/screen/game_screen.h"
#include "platform/fake/fake_desktop.h"
#include "synthetic_game.h"
#include "unit/core/play/fixed_random.h"

namespace vantro::testing {

// Where the tests compose the game in the window: its anchor, the centre of the board's top-left
// cell, and a move on the board's second cell in its top row (game-window pixels).
inline constexpr ScreenPoint ANCHOR{700, 620};
inline constexpr ScreenPoint ORIGIN{ANCHOR.x - 310, ANCHOR.y - 262};
inline constexpr ScreenPoint MOVE{ORIGIN.x + 45, ORIGIN.y + 10};

// Nothing else happens on the user-interface thread while the executor's presses wait.
struct NoEvents final : EventPump {
  void pumpMessages() override {}
};

// A fake desktop with one browser window of 1200 x 900 at (100, 50) showing a composed game
// picture, and a game screen reading it with the synthetic templates.
class GameScreenFixture : public ::testing::Test {
 protected:
  static constexpr int WIDTH = 1200;
  static constexpr int HEIGHT = 900;

  GameScreenFixture() {
    FakeWindow w;
    w.title = "Balloons - Chromium";
    w.className = "Chromium";
    w.rect = {100, 50, 100 + WIDTH, 50 + HEIGHT};
    window = desktop.addWindow(w);
    desktop.setFocusedWindow(window);
  }

  // Shows the composed picture in the window.
  void show() { desktop.window(window).picture = game.picture(); }
  // Calls locate until it succeeds, at most `calls` times; the number of calls it took, or 0.
  int locateWithin(int calls) {
    for (int i = 1; i <= calls; ++i) {
      if (screen.locateGameArea()) return i;
    }
    return 0;
  }

  FakeDesktop desktop;
  WindowHandle window = 0;
  TemplateStore templates = syntheticTemplates();
  SyntheticGame game{WIDTH, HEIGHT, templates};
  // A browser window newly seen in front has its zoom reset after a while: done here, and left
  // to settle, so that what a test reads next is not the moment the page changes its zoom.
  void passZoomReset() {
    desktop.clock().advance(ZOOM_RESET_DELAY_MS);
    screen.locateGameArea();
    desktop.clock().advance(ZOOM_RESET_SETTLE_MS);
  }
  // One read, kept in `lastRead`; its marker text.
  BoardSnapshot read() {
    lastRead = screen.readSnapshot();
    return lastRead.snapshot;
  }

  FixedRandom random{{3, 2, 1}};
  GameScreenRecords records;
  GameScreen screen{desktop, desktop.clock(), records, 0, syntheticTemplates()};
  // Plays moves as the application does, asking the screen before every press.
  MoveExecutor executor{desktop,          desktop.clock(),     random,
                        screen.located(), screen.ownWindows(), &screen};
  Reading lastRead;  // the latest read()

  // The presses the desktop took so far.
  int presses() const {
    int n = 0;
    for (const auto& in : desktop.inputs()) n += in.kind == FakeInput::Kind::Press ? 1 : 0;
    return n;
  }
  // Plays a move at `at` (game-window pixels) as auto-play plays it; the presses it made.
  int pressesPlaying(ScreenPoint at) {
    const int before = presses();
    executor.playMoves({ACT_AT_POINT}, at, controls);
    return presses() - before;
  }

  // Auto-play on, at the options' defaults.
  bool autoPlayOn = true;
  bool singleMoveMode = false;
  Options options;
  NoEvents events;
  PumpingWait wait{events, desktop.clock()};
  PlayControls controls{autoPlayOn, singleMoveMode, options, wait};
};

}  // namespace vantro::testing

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/controller/application.h"
#include "core/app/controller/timer_ids.h"
#include "core/config/config.h"
#include "platform/fake/fake_desktop.h"
#include "ui/fake/fake_front_end.h"
#include "unit/core/config/temp_folder.h"
#include "unit/core/screen/synthetic_game.h"

namespace vantro::testing {

// Keeps the controller's event lines.
class RecordingLog final : public EventLog {
 public:
  void write(const std::string& line) override { lines.push_back(line); }
  // The lines that contain `part`.
  std::vector<std::string> with(const std::string& part) const {
    std::vector<std::string> found;
    for (const auto& line : lines) {
      if (line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
  }
  std::vector<std::string> lines;
};

// The core of one run on a fake desktop with a browser window showing a composed game, a fake
// window, timers on a fake clock, and searches that never run on their own: the test decides
// when a search ends and what it found. Tables of cases make one rig per case.
struct ControllerRig {
  static constexpr int WIDTH = 1200;
  static constexpr int HEIGHT = 900;
  static constexpr ScreenPoint WINDOW_ORIGIN{100, 50};
  static constexpr ScreenPoint ANCHOR{700, 620};
  static constexpr ScreenPoint BOARD_ORIGIN{ANCHOR.x - 310, ANCHOR.y - 262};
  static constexpr std::uint32_t START_TICK = 10'000;

  ControllerRig() { addGameWindow(); }
  ControllerRig(const ControllerRig&) = delete;
  ControllerRig& operator=(const ControllerRig&) = delete;

  // Writes the options, builds the core, hands the window its controller (so that the core's
  // waits deliver the timers' ticks) and runs the window's start-up.
  void start(const Options& options = Options()) {
    CConfig(configPath()).saveOptions(options);
    ApplicationHooks hooks;
    hooks.templates = syntheticTemplates();
    hooks.taughtFolder = "";
    hooks.records = &coreRecords;
    hooks.engineState = &engineState;
    hooks.startSearchThread = [this](std::function<void()>) {
      ++searchStarts;
      searchStartTick = now();
      return !searchThreadsFail;
    };
    app = std::make_unique<Application>(desktop, clock, frontEnd, configPath(), &log,
                                        std::move(hooks));
    app->setWaylandSession(waylandSession);
    frontEnd.setController(&commands());
    frontEnd.duringPump = [this] {
      endAbortedSearch();
      if (duringWait) duringWait();
    };
    commands().OnInitDialog();
  }

  ~ControllerRig() {
    if (app) finishSearch(NO_POINT);  // the engine waits for a running search on destruction
  }

  std::string configPath() const { return folder.file("Quillet.ini"); }
  ControllerCommands& commands() { return app->controller(); }
  AppRecords& records() { return coreRecords; }
  ControllerState& state() { return coreRecords.controller; }
  FakeTimerService& timers() { return frontEnd.fakeTimers(); }
  std::uint32_t now() { return clock.tickCount(); }

  void run(std::uint32_t milliseconds) {
    const std::uint32_t end = now() + milliseconds;
    while (static_cast<std::int32_t>(end - now()) > 0) {
      endAbortedSearch();
      timers().runFor(1, commands());
    }
  }
  // Runs until `done` holds, checking after every millisecond; false when `limit` passed first.
  bool runUntil(const std::function<bool()>& done, std::uint32_t limit) {
    for (std::uint32_t t = 0; t < limit; ++t) {
      if (done()) return true;
      run(1);
    }
    return done();
  }
  // Runs until the monitor has found the game and run its step.
  void runUntilMonitoring() {
    ASSERT_TRUE(runUntil(
        [this] {
          const std::string& text = frontEnd.status[0];
          return text == "Monitoring game..." || text == "Thinking..." || text == "Playing...";
        },
        10'000));
  }

  bool searchRunning() { return engineState.solver.searchRunning.load(); }
  // What the search thread does on its own: told to stop, it ends without a move; with
  // `searchLasts` set, it ends that long after its start with `searchAnswer`.
  void endAbortedSearch() {
    if (!searchRunning()) return;
    if (engineState.solver.searchAbort.load()) {
      finishSearch(NO_POINT);
    } else if (searchLasts && now() - searchStartTick >= *searchLasts) {
      finishSearch(searchAnswer);
    }
  }
  // The running search ends and publishes `move` (game-window pixels), the point of a cell of
  // the board it searched.
  void finishSearch(ScreenPoint move) {
    engineState.solver.publishedMove.store(move);
    engineState.solver.searchRunning.store(false);
  }

  // --- The game window ---------------------------------------------------------------------
  void addGameWindow() {
    FakeWindow w;
    w.title = "Balloons - Chromium";
    w.className = "Chromium";
    w.rect = {WINDOW_ORIGIN.x, WINDOW_ORIGIN.y, WINDOW_ORIGIN.x + WIDTH, WINDOW_ORIGIN.y + HEIGHT};
    gameWindow = desktop.addWindow(w);
    desktop.setFocusedWindow(gameWindow);
    showBoard();
  }
  // The playing screen: the panel corner and a full board; `extra` adds buttons.
  void showBoard(const std::function<void(SyntheticGame&)>& extra = {}) {
    SyntheticGame game{WIDTH, HEIGHT, templates};
    game.putBoardAnchor(ANCHOR);
    CellGrid cells;
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].colour = static_cast<int>(i % 5) + 1;
    game.putBoard(BOARD_ORIGIN, cells, false);
    if (extra) extra(game);
    desktop.window(gameWindow).picture = game.picture();
  }
  // The playing screen with another board than showBoard's: every balloon's colour moved on by
  // two, as after the user played.
  void showChangedBoard() {
    showBoard([](SyntheticGame& g) {
      CellGrid cells;
      for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].colour = static_cast<int>(i + 2) % 5 + 1;
      g.putBoard(BOARD_ORIGIN, cells, false);
    });
  }
  // The result screen: the play-again button's edge lies where the board's anchor was, as the
  // game draws it.
  void showResultScreen() {
    SyntheticGame game{WIDTH, HEIGHT, templates};
    game.putPlayAgainButton(PLAY_AGAIN_EDGE);
    desktop.window(gameWindow).picture = game.picture();
  }
  static constexpr ScreenPoint PLAY_AGAIN_EDGE = ANCHOR;

  // When a timer armed before `tick` was due: the latest Set call's time plus its interval.
  std::uint32_t lastSetBefore(int id, std::uint32_t tick) {
    std::uint32_t due = 0;
    for (const auto& call : timers().setsOf(id)) {
      if (static_cast<std::int32_t>(tick - call.tick) > 0) due = call.tick + call.milliseconds;
    }
    return due;
  }

  // Presses of a mouse button, in order.
  std::vector<FakeInput> presses() const {
    std::vector<FakeInput> found;
    for (const auto& input : desktop.inputs()) {
      if (input.kind == FakeInput::Kind::Press) found.push_back(input);
    }
    return found;
  }

  test_support::TempFolder folder;
  FakeClock clock{START_TICK};
  FakeDesktop desktop{clock};
  FakeFrontEnd frontEnd{clock};
  TemplateStore templates = syntheticTemplates();
  WindowHandle gameWindow = 0;
  RecordingLog log;
  int searchStarts = 0;
  std::uint32_t searchStartTick = 0;
  std::optional<std::uint32_t> searchLasts;  // unset: the test ends each search
  ScreenPoint searchAnswer = NO_POINT;
  bool waylandSession = false;     // what the front end tells the core at start-up
  bool searchThreadsFail = false;  // the decision then answers at once, never searching
  // What the user does while a step waits (runs at every pump of every wait).
  std::function<void()> duringWait;
  AppRecords coreRecords;   // the core's records, steered by the test
  EngineState engineState;  // the solver's state, for standing in for its search thread
  std::unique_ptr<Application> app;
};

class ControllerTest : public ::testing::Test, public ControllerRig {};

// A point a search publishes as its move: on the board's second cell in its top row.
inline constexpr ScreenPoint PUBLISHED{ControllerRig::BOARD_ORIGIN.x + 45,
                                       ControllerRig::BOARD_ORIGIN.y + 10};

}  // namespace vantro::testing

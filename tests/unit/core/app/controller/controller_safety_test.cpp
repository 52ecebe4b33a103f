// Auto-play presses nothing but the game: not a window over it, not the program's own window,
// and not a game that has stopped answering its presses.
#include <algorithm>

#include "controller_fixture.h"
#include "core/app/view/status_texts.h"
#include "core/screen/frame_watch.h"
#include "core/solver/search.h"

namespace vantro::testing {
namespace {

// A search's answer: the point of the board's second cell in its top row, as the board is read.
// Over the board, clear of the anchor, in screen pixels (the game window is at (100, 50)).
constexpr PixelBounds OVER_THE_BOARD{450, 350, 700, 600};

Options playOptions() {
  Options options;
  options.AlwaysHint = false;
  options.PlaySpeed = 1;
  return options;
}

// Auto-play on a game whose searches all answer PUBLISHED.
void startAutoPlay(ControllerRig& rig) {
  rig.searchLasts = SEARCH_BUDGET_MS;
  rig.searchAnswer = PUBLISHED;
  rig.start(playOptions());
  rig.runUntilMonitoring();
  rig.commands().OnCommand(WindowCommand::AutoPlay);
}

class ControllerSafetyTest : public ControllerTest {
 protected:
  void startPlaying() {
    startAutoPlay(*this);
    ASSERT_TRUE(runUntil([&] { return !presses().empty(); }, 5000));
  }
  WindowHandle addWindowOverTheBoard() {
    FakeWindow w;
    w.title = "Over the game";
    w.className = "Other";
    w.rect = OVER_THE_BOARD;
    return desktop.addWindow(w);
  }
  // Runs with a game that answers every press with another board.
  void runAnsweringPresses(std::uint32_t milliseconds) {
    std::size_t seen = presses().size();
    for (std::uint32_t t = 0; t < milliseconds; ++t) {
      run(1);
      if (presses().size() == seen) continue;
      seen = presses().size();
      showBoard([&](SyntheticGame& g) {
        CellGrid cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
          cells[i].colour = static_cast<int>(i + seen) % 5 + 1;
        }
        g.putBoard(BOARD_ORIGIN, cells, false);
      });
    }
  }
};

TEST_F(ControllerSafetyTest, AWindowKeptOverTheBoardStopsAutoPlayWithoutAPressOnIt) {
  struct Case {
    const char* name;
    bool own;
    bool takesTheFocus;  // an ordinary window the user activated; the game is brought back over it
    bool stops;
  };
  const std::vector<Case> cases = {
      {"another window kept above the game", false, false, true},
      {"the program's own window kept above the game", true, false, true},
      {"another window that took the focus", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    startAutoPlay(rig);
    ASSERT_TRUE(rig.runUntil([&] { return !rig.presses().empty(); }, 5000));

    FakeWindow w;
    w.title = "Over the game";
    w.className = "Other";
    w.rect = OVER_THE_BOARD;
    const WindowHandle cover = rig.desktop.addWindow(w);
    if (c.own) rig.app->addOwnWindow(cover);
    if (c.takesTheFocus) rig.desktop.setFocusedWindow(cover);
    const std::uint32_t covered = rig.now();
    const std::size_t pressed = rig.presses().size();
    const int shown = rig.frontEnd.boardsShown();
    const auto stoppedForCover = [&] {
      return !rig.log.with("auto-play stopped: Game covered by another window").empty();
    };
    EXPECT_EQ(rig.runUntil(stoppedForCover, 10'000), c.stops);
    if (!c.stops) {
      EXPECT_FALSE(rig.log.with("game brought to the front").empty());
      EXPECT_GT(rig.presses().size(), pressed);
      continue;
    }
    // Stopped after a few seconds, having pressed and shown nothing meanwhile.
    EXPECT_GE(rig.now() - covered, GAME_COVERED_STOP_MS);
    EXPECT_LE(rig.now() - covered, GAME_COVERED_STOP_MS + 1000);
    EXPECT_EQ(rig.presses().size(), pressed);
    EXPECT_EQ(rig.frontEnd.boardsShown(), shown);
    EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], TEXT_GAME_COVERED);
    EXPECT_EQ(rig.log.with("auto-play stopped: Game covered by another window").size(), 1u);

    // Uncovered, the game is shown again.
    rig.desktop.removeWindow(cover);
    rig.run(1000);
    EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], TEXT_MONITORING);
    EXPECT_GT(rig.frontEnd.boardsShown(), shown);
  }
}

TEST_F(ControllerSafetyTest, ACoverThatGoesAwaySoonLetsAutoPlayGoOn) {
  startPlaying();
  const WindowHandle cover = addWindowOverTheBoard();
  runAnsweringPresses(GAME_COVERED_STOP_MS - 1000);
  desktop.removeWindow(cover);
  const std::size_t pressed = presses().size();
  runAnsweringPresses(3000);
  EXPECT_TRUE(state().autoPlayOn);
  EXPECT_GT(presses().size(), pressed);
  EXPECT_TRUE(log.with("auto-play stopped").empty());
}

TEST_F(ControllerSafetyTest, ASearchsMoveIsNotPlayedOnABoardThatChangedMeanwhile) {
  searchAnswer = PUBLISHED;
  start(playOptions());
  runUntilMonitoring();
  commands().OnCommand(WindowCommand::AutoPlay);
  ASSERT_TRUE(runUntil([&] { return searchRunning(); }, 2000));
  showChangedBoard();
  // The search ends with a move for the board it started from; the poll reads the new one.
  finishSearch(PUBLISHED);
  run(SEARCH_POLL_MS + 5);
  EXPECT_TRUE(presses().empty());
  EXPECT_EQ(log.with("move dropped: the board changed").size(), 1u);
  // The next step thinks about the board shown and plays.
  searchLasts = SEARCH_BUDGET_MS;
  ASSERT_TRUE(runUntil([&] { return !presses().empty(); }, 5000));
}

TEST_F(ControllerSafetyTest, AHintWaitsForAReadOfTheGameItself) {
  Options options;
  options.AlwaysHint = true;
  searchLasts = SEARCH_BUDGET_MS;
  searchAnswer = PUBLISHED;
  start(options);
  runUntilMonitoring();
  const WindowHandle cover = addWindowOverTheBoard();
  app->addOwnWindow(cover);
  run(600);
  const std::size_t hints = frontEnd.hints.size();
  const int boards = frontEnd.boardsShown();
  run(3000);
  commands().OnCommand(WindowCommand::ShowHint);
  run(100);
  EXPECT_EQ(frontEnd.hints.size(), hints);
  EXPECT_EQ(frontEnd.boardsShown(), boards);
  EXPECT_EQ(frontEnd.status[SLOT_STATE], TEXT_GAME_COVERED);
  desktop.removeWindow(cover);
  run(1000);
  EXPECT_GT(frontEnd.hints.size(), hints);
}

TEST_F(ControllerSafetyTest, OnlyAGameThatNeverAnswersItsPressesStopsAutoPlay) {
  struct Case {
    const char* name;
    std::size_t pressesPerChange;  // the board changes after this many presses; 0: never
    bool stops;
  };
  const std::vector<Case> cases = {
      {"a still picture of the game", 0, true},
      {"a slow page", UNRESPONSIVE_PRESSES - 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerRig rig;
    startAutoPlay(rig);
    int shown = 0;
    std::size_t seen = 0;
    rig.runUntil(
        [&] {
          const std::size_t pressed = rig.presses().size();
          if (pressed != seen && c.pressesPerChange > 0 && pressed % c.pressesPerChange == 0) {
            ++shown;
            rig.showBoard([&](SyntheticGame& g) {
              CellGrid cells;
              for (std::size_t i = 0; i < cells.size(); ++i) {
                cells[i].colour = static_cast<int>(i + static_cast<std::size_t>(shown)) % 5 + 1;
              }
              g.putBoard(BOARD_ORIGIN, cells, false);
            });
          }
          seen = pressed;
          return !rig.state().autoPlayOn;
        },
        30'000);
    EXPECT_EQ(!rig.state().autoPlayOn, c.stops);
    if (c.stops) {
      EXPECT_EQ(rig.presses().size(), static_cast<std::size_t>(UNRESPONSIVE_PRESSES));
      EXPECT_EQ(rig.log.with("auto-play stopped: The game does not respond").size(), 1u);
      // The reason stays in the state line until auto-play is started again.
      rig.run(2000);
      EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], TEXT_GAME_NOT_RESPONDING);
      rig.commands().OnCommand(WindowCommand::AutoPlay);
      rig.run(600);
      EXPECT_NE(rig.frontEnd.status[SLOT_STATE], TEXT_GAME_NOT_RESPONDING);
    } else {
      EXPECT_GT(rig.presses().size(), 3 * static_cast<std::size_t>(UNRESPONSIVE_PRESSES));
    }
  }
}

}  // namespace
}  // namespace vantro::testing

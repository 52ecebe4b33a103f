// Auto-play acts only on a settled game: nothing is pressed while the board moves, and nothing
// while the page lays an advertisement, a banner or a dialog over the game; such a cover is
// waited for ("Game covered") and stops auto-play only when it stays, as a covering window does.
#include <functional>

#include "controller_fixture.h"
#include "core/app/view/status_texts.h"
#include "core/screen/frame_watch.h"
#include "core/screen/game_layout.h"
#include "core/solver/search.h"

namespace vantro::testing {
namespace {

constexpr std::uint32_t COVER_LIGHT = rgb(250, 248, 240);
constexpr std::uint32_t COVER_TEXT = rgb(60, 67, 82);

// A run whose searches all answer PUBLISHED, with boards and covers to show.
struct SettledRig : ControllerRig {
  void startPlaying() {
    searchLasts = SEARCH_BUDGET_MS;
    searchAnswer = PUBLISHED;
    Options options;
    options.AlwaysHint = false;
    options.PlaySpeed = 1;
    start(options);
    runUntilMonitoring();
    commands().OnCommand(WindowCommand::AutoPlay);
    ASSERT_TRUE(runUntil([&] { return !presses().empty(); }, 5000));
  }
  // The board numbered `n` (every colour moved on by n), with `cover` drawn over it.
  void showBoardNumber(int n, const std::function<void(SyntheticGame&)>& cover = {}) {
    showBoard([&](SyntheticGame& g) {
      CellGrid cells;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].colour = static_cast<int>(i + static_cast<std::size_t>(n)) % 5 + 1;
      }
      g.putBoard(BOARD_ORIGIN, cells, false);
      if (cover) cover(g);
    });
  }
  static void drawCover(SyntheticGame& g, const Rect& rect) {
    g.fill(rect, COVER_LIGHT);
    const int middle = (rect.top + rect.bottom) / 2;
    g.fill({rect.left + 10, middle, rect.right - 10, middle + 6}, COVER_TEXT);
  }
};

class ControllerSettledTest : public ::testing::Test, public SettledRig {};

TEST_F(ControllerSettledTest, NothingIsPressedWhileTheBoardMoves) {
  startPlaying();
  // After every press the board moves for 900 ms (a new picture every 30 ms), then stands.
  int shown = 0;
  std::size_t seen = presses().size();
  std::uint32_t movingUntil = now() + 900;
  std::uint32_t nextFrame = now();
  int pressesWhileMoving = 0;
  for (std::uint32_t t = 0; t < 8000; ++t) {
    if (now() < movingUntil && now() >= nextFrame) {
      showBoardNumber(++shown);
      nextFrame = now() + 30;
    }
    run(1);
    if (presses().size() == seen) continue;
    seen = presses().size();
    if (now() < movingUntil) ++pressesWhileMoving;
    movingUntil = now() + 900;
    nextFrame = now();
  }
  EXPECT_EQ(pressesWhileMoving, 0);
  EXPECT_GE(presses().size(), 4u) << "the settled boards in between are played";
  EXPECT_TRUE(state().autoPlayOn);
}

TEST_F(ControllerSettledTest, ThePageCoveringTheGameIsWaitedForAndStopsAutoPlayOnlyWhenItStays) {
  const Rect game = layout::GAME_REGION.at(ANCHOR);
  const Rect leftColumns{BOARD_ORIGIN.x - 22, BOARD_ORIGIN.y - 30, BOARD_ORIGIN.x + 2 * 45 + 22,
                         BOARD_ORIGIN.y + 6 * 45 + 40};
  struct Case {
    const char* name;
    Rect cover;
    std::uint32_t lasts;  // 0: stays
  };
  const std::vector<Case> cases = {
      {"an advertisement that stays", game, 0},
      {"a banner over the left columns that stays", leftColumns, 0},
      {"an advertisement for 3 s", game, 3000},
      {"a banner for 3 s", leftColumns, 3000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SettledRig rig;
    rig.startPlaying();
    const std::size_t pressed = rig.presses().size();
    rig.showBoardNumber(40, [&](SyntheticGame& g) { drawCover(g, c.cover); });
    const std::uint32_t covered = rig.now();
    const auto stopped = [&] { return !rig.log.with("auto-play stopped: Game covered").empty(); };
    if (c.lasts == 0) {
      ASSERT_TRUE(rig.runUntil(stopped, 10'000));
      EXPECT_GE(rig.now() - covered, GAME_COVERED_STOP_MS);
      EXPECT_LE(rig.now() - covered, GAME_COVERED_STOP_MS + 1000);
      EXPECT_EQ(rig.presses().size(), pressed) << "nothing pressed on the cover";
      EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], TEXT_GAME_OVERLAID);
      EXPECT_FALSE(rig.state().autoPlayOn);
      // The monitor goes on saying so while the cover stays.
      rig.run(2000);
      EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], TEXT_GAME_OVERLAID);
      continue;
    }
    rig.run(c.lasts);
    EXPECT_EQ(rig.presses().size(), pressed) << "nothing pressed on the cover";
    EXPECT_EQ(rig.frontEnd.status[SLOT_STATE], TEXT_GAME_OVERLAID);
    rig.showBoardNumber(41);
    ASSERT_TRUE(rig.runUntil([&] { return rig.presses().size() > pressed; }, 5000))
        << "auto-play goes on once the cover is gone";
    EXPECT_TRUE(rig.state().autoPlayOn);
    EXPECT_TRUE(rig.log.with("auto-play stopped").empty());
  }
}

}  // namespace
}  // namespace vantro::testing

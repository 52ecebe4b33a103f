// The game screen against the practice game in a real browser (Chromium, headed, on Xvfb), with
// and without a window manager: the game is located within the search phases, the board read
// equals the page's own board, the result screen's numbers are read, a played move pops a group
// on the page, and a zoomed page is reset by the zoom chord.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>

#include "core/config/options.h"
#include "core/platform/clock.h"
#include "core/platform/pumping_wait.h"
#include "core/play/move_executor.h"
#include "core/screen/game_screen.h"
#include "core/solver/board_text.h"
#include "platform/x11/x11_desktop.h"
#include "prerequisite.h"
#include "support/x_session.h"

namespace vantro {
namespace {

using integration::waitUntil;
using integration::XSession;

constexpr const char* GAME_TITLE = "Balloon Pop";

// The page's state, which it mirrors into its title after " |" as "key=value;...".
std::map<std::string, std::string> pageState(const std::string& title) {
  std::map<std::string, std::string> state;
  const auto bar = title.find(" |");
  if (bar == std::string::npos) return state;
  std::string rest = title.substr(bar + 2);
  while (!rest.empty()) {
    const auto end = rest.find(';');
    const std::string pair = rest.substr(0, end);
    const auto eq = pair.find('=');
    if (eq != std::string::npos) state[pair.substr(0, eq)] = pair.substr(eq + 1);
    if (end == std::string::npos) break;
    rest = rest.substr(end + 1);
  }
  return state;
}

class GameScreenIntegrationTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::string whyNot;
    session_ = XSession::start({.windowManager = GetParam()}, whyNot);
    VANTRO_REQUIRE_PREREQUISITE(session_, "no X test session: " << whyNot);
    desktop_ = X11Desktop::open(session_->displayName(), whyNot);
    ASSERT_TRUE(desktop_) << whyNot;
  }

  // Shows the practice page with the query; the browser window, 0 when it did not show.
  WindowHandle openGame(const std::string& query) {
    session_->stopChromium();
    std::string whyNot;
    const std::string url =
        std::string("file://") + VANTRO_SOURCE_DIR + "/practice/index.html?hooks=1&" + query;
    if (!session_->startChromium(url, whyNot)) {
      skipReason_ = whyNot;
      return 0;
    }
    const WindowHandle window = session_->waitForWindow(GAME_TITLE);
    if (window == 0) return 0;
    // The title carries the state once the page has drawn its first screen.
    waitUntil([&] { return !state(window)["board"].empty(); }, std::chrono::seconds(20));
    // The title can change before the frame reaches the screen: wait until a throwaway reader
    // finds the game, so that the reader under test starts on a painted page.
    waitUntil(
        [&] {
          GameScreenRecords records;
          GameScreen probe(*desktop_, clock_, records);
          for (int call = 0; call < 7; ++call) {
            probe.readSnapshot();
            if (probe.isGameReady()) return true;
          }
          return false;
        },
        std::chrono::seconds(20));
    records_ = std::make_unique<GameScreenRecords>();
    screen_ = std::make_unique<GameScreen>(*desktop_, clock_, *records_);
    return window;
  }

  std::map<std::string, std::string> state(WindowHandle window) {
    return pageState(desktop_->windowTitle(window));
  }

  // Reads as the controller's repeated calls would, keeping the last read in `reading_`; the
  // number of reads it took, 0 if never.
  int readUntilLocated(BoardSnapshot& text) {
    for (int call = 1; call <= 7; ++call) {
      reading_ = screen_->readSnapshot();
      text = reading_.snapshot;
      if (screen_->isGameReady()) return call;
    }
    return 0;
  }

  std::unique_ptr<XSession> session_;  // first: outlives the connection below
  std::unique_ptr<X11Desktop> desktop_;
  SystemClock clock_;
  SeededRandomSource random_{7};
  std::unique_ptr<GameScreenRecords> records_;
  std::unique_ptr<GameScreen> screen_;
  Reading reading_;
  std::string skipReason_;
};

TEST_P(GameScreenIntegrationTest, ReadsTheBoardOfThePageForSeveralVariants) {
  struct Case {
    const char* query;
    int pitch;
    std::size_t items;
  };
  const std::vector<Case> cases = {
      {"seed=5", 45, 0},
      {"seed=7&size=small&objects=4&items=2", 35, 2},
      {"seed=11&objects=3&items=1", 45, 1},
      {"seed=13&size=small", 35, 0},
  };
  for (const auto& c : cases) {
    const WindowHandle window = openGame(c.query);
    VANTRO_REQUIRE_PREREQUISITE(skipReason_.empty(), "no browser: " << skipReason_);
    ASSERT_NE(window, 0u) << c.query;
    BoardSnapshot text;
    const int calls = readUntilLocated(text);
    ASSERT_GT(calls, 0) << c.query << ": the game was not located within the phases";
    EXPECT_EQ(screen_->gameWindow(), window) << c.query;
    EXPECT_EQ(text, BLANK_SNAPSHOT) << c.query;
    EXPECT_EQ(boardText(reading_.screenBoard), state(window)["board"]) << c.query;
    EXPECT_EQ(screen_->lastPitch(), c.pitch) << c.query;
    EXPECT_EQ(reading_.itemPoints.size(), c.items) << c.query;
    // The next read re-finds the anchor around the last match.
    screen_->readSnapshot();
    EXPECT_EQ(records_->locate.searchPhase, 7) << c.query;
  }
}

TEST_P(GameScreenIntegrationTest, ReadsTokensAndScoreOnTheResultScreen) {
  const WindowHandle window = openGame("seed=9&screen=result&score=1234&tokens=12");
  VANTRO_REQUIRE_PREREQUISITE(skipReason_.empty(), "no browser: " << skipReason_);
  ASSERT_NE(window, 0u);
  BoardSnapshot text;
  ASSERT_GT(readUntilLocated(text), 0);
  EXPECT_EQ(text[POS_PLAY_AGAIN], MARK_SET);
  EXPECT_EQ(records_->locate.anchorKind, AnchorKind::PlayAgainButton);
  EXPECT_EQ(screen_->readTokensWon(), 12);
  EXPECT_EQ(screen_->readScore(), 1234);
}

TEST_P(GameScreenIntegrationTest, PlayedMovePopsAGroupOnThePage) {
  const WindowHandle window = openGame("seed=5");
  VANTRO_REQUIRE_PREREQUISITE(skipReason_.empty(), "no browser: " << skipReason_);
  ASSERT_NE(window, 0u);
  BoardSnapshot text;
  ASSERT_GT(readUntilLocated(text), 0);
  // A move is pressed only on a settled board: read again until the reads agree.
  ASSERT_TRUE(waitUntil([&] {
    reading_ = screen_->readSnapshot();
    return reading_.settled;
  }));
  const std::string before = state(window)["board"];
  ASSERT_EQ(boardText(reading_.screenBoard), before);

  // A balloon with a neighbour of its colour to the right or below.
  const Board& board = reading_.screenBoard;
  std::size_t target = board.size();
  for (std::size_t i = 0; i < board.size() && target == board.size(); ++i) {
    const int colour = board[i].colour;
    if (colour == 0) continue;
    const bool right = i % 7 < 6 && board[i + 1].colour == colour;
    const bool below = i + 7 < board.size() && board[i + 7].colour == colour;
    if (right || below) target = i;
  }
  ASSERT_LT(target, board.size()) << "no group on the board";

  screen_->bringGameToForeground();
  ASSERT_TRUE(waitUntil([&] { return screen_->isGameInForeground(); }));
  bool autoPlayOn = true;
  bool singleMoveMode = false;
  Options options;
  // One move: no pause, so no window's events to run.
  struct NoWindow final : EventPump {
    void pumpMessages() override {}
  } noWindow;
  PumpingWait wait(noWindow, clock_);
  const PlayControls controls{autoPlayOn, singleMoveMode, options, wait};
  MoveExecutor executor(*desktop_, clock_, random_, screen_->located(), screen_->ownWindows(),
                        screen_.get());
  executor.play(Decision::popCell(static_cast<std::int32_t>(target)), reading_, controls);
  EXPECT_TRUE(waitUntil([&] { return state(window)["board"] != before; }))
      << "the page did not pop the group at cell " << target;
  EXPECT_GT(std::stoi(state(window)["score"]), 0);
}

TEST_P(GameScreenIntegrationTest, ZoomedPageIsResetByTheZoomChord) {
  const WindowHandle window = openGame("seed=5");
  VANTRO_REQUIRE_PREREQUISITE(skipReason_.empty(), "no browser: " << skipReason_);
  ASSERT_NE(window, 0u);
  desktop_->setForegroundWindow(window);
  ASSERT_TRUE(waitUntil([&] { return desktop_->foregroundWindow() == window; }));
  session_->sendKeyChord({XK_Control_L, XK_equal});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  // The controller's pace: a locate every 500 ms. The chord goes out once the window has been
  // seen for 3 s, whether or not the zoomed game was found at its scale meanwhile; after it the
  // game is found at the default zoom.
  const std::uint32_t start = clock_.tickCount();
  // The first locate sees the window and arms the reset.
  screen_->locateGameArea();
  while (records_->locate.zoomResetPending && clock_.tickCount() - start < 9000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    screen_->locateGameArea();
  }
  ASSERT_FALSE(records_->locate.zoomResetPending) << "the zoom was never reset";
  EXPECT_GE(clock_.tickCount() - start, 3000u) << "reset before the window was seen for 3 s";
  const bool atDefaultZoom =
      waitUntil([&] { return screen_->locateGameArea() && screen_->located().scale.isUnit(); });
  ASSERT_TRUE(atDefaultZoom) << "the game was never found at the default zoom";
  BoardSnapshot text;
  ASSERT_GT(readUntilLocated(text), 0);
  EXPECT_EQ(boardText(reading_.screenBoard), state(window)["board"]);
}

INSTANTIATE_TEST_SUITE_P(WindowManager, GameScreenIntegrationTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("Openbox") : std::string("Bare");
                         });

}  // namespace
}  // namespace vantro

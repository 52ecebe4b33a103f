// Auto-play end to end under Windows: vantro.exe beside vantro-practice.exe finds the game,
// plays whole games and plays again, every press pops a group, its statistics match what the
// host's result screen showed, and no press lands anywhere but on the host's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "host_and_vantro.h"
#include "test_presses.h"

namespace vantro::testing {
namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr int VANTRO_LEFT = 1120, VANTRO_TOP = 60;
constexpr int ANCHOR_X = 352, ANCHOR_Y = 400;  // on the game's canvas
// No game needs three minutes at the fastest play speed: a longer one is a stuck state.
constexpr auto GAME_LIMIT = seconds(180);

std::string optionsText(int playAgain = 1) {
  return "[SPEED]\nPlaySpeed:=1\n[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=0\n"
         "[AUTO-PLAY]\nAlwaysPlayAgain:=" +
         std::to_string(playAgain) + "\nPlayTime:=6\n[SOUND]\nPlaySoundOnStart2:=0\n";
}

// What the host's result screen showed for one game.
struct HostGame {
  long long score = 0, tokens = 0;
  int balloonsLeft = 0;
  double seconds = 0;
};

int balloonsOn(const std::string& board) {
  return static_cast<int>(
      std::count_if(board.begin(), board.end(), [](char c) { return c >= '1' && c <= '5'; }));
}

// A borderless grey window of this thread over part of the screen, as a user's other window;
// one kept above stays over every window that is not kept above too.
class Cover {
 public:
  explicit Cover(const ScreenRect& r, bool keptAbove = false) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = L"VantroTestCover";
    ::RegisterClassW(&windowClass);
    window_ = ::CreateWindowExW(keptAbove ? WS_EX_TOPMOST : 0, windowClass.lpszClassName,
                                L"Another program", WS_POPUP, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    ::ShowWindow(window_, SW_SHOW);
    ::SetForegroundWindow(window_);
    ::UpdateWindow(window_);
  }
  ~Cover() { ::DestroyWindow(window_); }
  Cover(const Cover&) = delete;
  Cover& operator=(const Cover&) = delete;
  HWND handle() const { return window_; }

 private:
  HWND window_ = nullptr;
};

class AutoPlayEndToEndTest : public HostAndVantroTest {
 protected:
  AutoPlayEndToEndTest() : HostAndVantroTest(VANTRO_LEFT, VANTRO_TOP) {}

  // Starts the host and vantro beside it, waits until vantro sees the game, and starts
  // auto-play as its AutoPlay button does.
  void startPlaying(const std::string& query, int playAgain = 1) {
    facebook = query.find("layout=facebook") != std::string::npos;
    startBoth(query, optionsText(playAgain), std::regex("status 0 Monitoring game\\.\\.\\."));
    if (HasFatalFailure()) return;
    startAutoPlay();
  }

  // Follows the host until game `number` shows its result; false when it does not within the
  // limit.
  bool followToResult(long long number, HostGame& game) {
    const auto from = Clock::now();
    const bool shown = waitUntil(
        [&] {
          readHost();
          return host.field("screen") == "result" && hostNumber("games") >= number;
        },
        GAME_LIMIT);
    if (!shown) return false;
    game = {hostNumber("score"), hostNumber("tokens"), balloonsOn(host.field("board")),
            std::chrono::duration<double>(Clock::now() - from).count()};
    return hostNumber("games") == number;
  }

  // Waits until the host's board changed `count` times (groups popped or a new game dealt).
  bool waitForPops(int count, Clock::duration limit = seconds(60)) {
    readHost();
    std::string board = host.field("board");
    int changes = 0;
    return waitUntil(
        [&] {
          readHost();
          if (host.field("board") != board) {
            board = host.field("board");
            ++changes;
          }
          return changes >= count;
        },
        limit);
  }

  // Where the game takes a press, on the screen: the sky panel with the board and the items,
  // and the play-again, green and yellow buttons, around the anchor.
  std::vector<ScreenRect> gameTargets() {
    readHost();
    const DesktopPoint anchor = host.onScreen(ANCHOR_X, ANCHOR_Y);
    const auto box = [&](int l, int t, int r, int b) {
      return ScreenRect{anchor.x + l, anchor.y + t, anchor.x + r + 1, anchor.y + b + 1};
    };
    if (facebook) return {box(-334, -386, -8, 56), box(340, -46, 560, -11)};
    return {box(-334, -386, -8, 56), box(-3, -14, 156, 18), box(372, -42, 532, -16),
            box(8, 8, 86, 34)};
  }
  // The game's targets where the host is now and wherever it was before it was moved.
  std::vector<ScreenRect> allTargets() {
    const auto now = gameTargets();
    std::vector<ScreenRect> all = earlierTargets;
    all.insert(all.end(), now.begin(), now.end());
    return all;
  }

  // Presses the desktop took that were not on the host's game, wherever it has been; the
  // test's own presses aside.
  std::vector<std::string> pressesOffTheGame() {
    const auto targets = allTargets();
    std::vector<std::string> off;
    for (const RecordedPress& press : recorder.presses()) {
      if (testsOwn(press)) continue;
      const bool onTarget = std::any_of(targets.begin(), targets.end(),
                                        [&](const ScreenRect& r) { return r.holds(press.at); });
      const bool onAHost =
          press.window == reinterpret_cast<HWND>(host.window()) ||
          std::find(earlierHosts.begin(), earlierHosts.end(), press.window) != earlierHosts.end();
      if (!onTarget || !onAHost) {
        off.push_back(std::to_string(press.at.x) + "," + std::to_string(press.at.y));
      }
    }
    return off;
  }
  // Clicks vantro logged outside the host's game, wherever it has been.
  std::vector<std::string> clicksOffTheGame() {
    const auto targets = allTargets();
    std::vector<std::string> off;
    for (const POINT& click : vantro.clickPoints()) {
      if (std::none_of(targets.begin(), targets.end(),
                       [&](const ScreenRect& r) { return r.holds(click); })) {
        off.push_back(std::to_string(click.x) + "," + std::to_string(click.y));
      }
    }
    return off;
  }

  // Presses vantro made, the test's own presses aside.
  std::size_t vantroPresses() {
    const std::vector<RecordedPress> presses = recorder.presses();
    return static_cast<std::size_t>(std::count_if(
        presses.begin(), presses.end(), [](const RecordedPress& p) { return !testsOwn(p); }));
  }

  // Waits until vantro's last word on its state names the game as seen again.
  bool waitForTheGameSeen(Clock::duration limit) {
    return waitUntil(
        [&] {
          const auto states = vantro.logLines(std::regex(" status 0 "));
          return !states.empty() &&
                 std::regex_search(states.back(), std::regex("status 0 (Monitoring game|Playing)"));
        },
        limit);
  }

  bool facebook = false;
  std::vector<ScreenRect> earlierTargets;  // where the host's game was before a move
  std::vector<HWND> earlierHosts;          // the host's windows before it was reopened
};

// Ten games in a row: each played again, counted as the host showed it, and vantro's memory
// steady once the first games have warmed its caches.
TEST_F(AutoPlayEndToEndTest, PlaysGamesInARowAndCountsEachAsTheHostShowedIt) {
  const char* wanted = std::getenv("VANTRO_SOAK_GAMES");
  const long long games = wanted ? std::max(3LL, std::atoll(wanted)) : 10;
  const char* query = std::getenv("VANTRO_E2E_QUERY");
  startPlaying(query ? query : "seed=7");
  if (HasFatalFailure()) return;
  LoggedStatistics expected;
  std::vector<HostGame> played;
  std::vector<std::size_t> memory;
  for (long long n = 1; n <= games; ++n) {
    HostGame game;
    ASSERT_TRUE(followToResult(n, game)) << "game " << n << ": " << host.title() << "\n"
                                         << vantro.logTail();
    played.push_back(game);
    expected = {n, std::max(expected.hiscore, game.score), expected.tokens + game.tokens};
    // Vantro reads the result screen before it plays again, so its count comes while the
    // host still shows it.
    ASSERT_TRUE(vantro.waitForLog(std::regex(" statistics games="), seconds(30), n - 1))
        << vantro.logTail();
    const auto counted = vantro.logLines(std::regex(" game over counted=1 "));
    ASSERT_EQ(counted.size(), static_cast<std::size_t>(n)) << vantro.logTail();
    EXPECT_NE(counted.back().find(" tokens=" + std::to_string(game.tokens) +
                                  " score=" + std::to_string(game.score)),
              std::string::npos)
        << counted.back();
    EXPECT_EQ(vantro.lastStatistics(), expected) << vantro.logTail();
    EXPECT_EQ(hostNumber("misses"), 0) << "after game " << n << ": " << host.title();
    memory.push_back(vantro.workingSet());
  }
  // The last result screen is played again too.
  ASSERT_TRUE(waitUntil(
      [&] {
        readHost();
        return host.field("screen") == "play";
      },
      seconds(30)))
      << host.title();

  std::string figures;
  int left = 0, cleared = 0;
  for (std::size_t i = 0; i < played.size(); ++i) {
    const HostGame& g = played[i];
    left += g.balloonsLeft;
    cleared += g.balloonsLeft == 0 ? 1 : 0;
    figures += "\n  game " + std::to_string(i + 1) + ": score " + std::to_string(g.score) +
               ", tokens " + std::to_string(g.tokens) + ", balloons left " +
               std::to_string(g.balloonsLeft) + ", " + std::to_string(static_cast<int>(g.seconds)) +
               " s, working set " + std::to_string(memory[i] / 1024) + " kB";
  }
  std::printf(
      "auto-play end to end: %lld games, %d balloons left in all, %d cleared, %zu presses, "
      "statistics %lld games, high score %lld, %lld tokens%s\n",
      games, left, cleared, recorder.presses().size(), expected.games, expected.hiscore,
      expected.tokens, figures.c_str());
  EXPECT_EQ(hostNumber("misses"), 0) << "presses that popped nothing: " << host.title();
  EXPECT_EQ(hostNumber("games"), games);
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_EQ(joined(clicksOffTheGame()), "");
  EXPECT_GT(recorder.presses().size(), static_cast<std::size_t>(games * 5))
      << "the recorder saw too few presses to speak for them";
  EXPECT_TRUE(vantro.autoPlayOn());
  EXPECT_TRUE(vantro.running());
  // After the first games have warmed the caches, the working set may not keep climbing. It
  // swings by a few megabytes from one reading to the next, so it is the least of the last
  // three readings that must stay near the reading after game 4.
  ASSERT_GT(memory.front(), 0U) << "the working set could not be read";
  const std::size_t settled = memory[std::min<std::size_t>(3, memory.size() - 1)];
  const std::size_t last = *std::min_element(
      memory.end() - std::min<std::ptrdiff_t>(3, std::ssize(memory)), memory.end());
  EXPECT_LT(last, settled + 8 * 1024 * 1024)
      << "the working set grew from " << settled / 1024 << " kB to " << last / 1024 << " kB";
}

// The game moved: vantro plays on where it went. Another program's window over the board:
// vantro brings the game forward and plays on, and nothing is pressed on that window. The game
// minimised: auto-play stops, nothing is pressed, and the game stays minimised; restored,
// AutoPlay plays on.
TEST_F(AutoPlayEndToEndTest, AMovedOrCoveredHostIsPlayedOnAndAMinimisedOneStopsAutoPlay) {
  startPlaying("seed=21");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitForPops(2)) << host.title() << "\n" << vantro.logTail();

  earlierTargets = gameTargets();
  const std::string before = host.field("client");
  ::SetWindowPos(reinterpret_cast<HWND>(host.window()), nullptr, HOST_LEFT + 90, HOST_TOP + 30, 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(waitUntil(
      [&] {
        readHost();
        return host.field("client") != before;
      },
      seconds(10)))
      << host.title();
  ASSERT_TRUE(waitForPops(2)) << "play to go on after a move: " << host.title() << "\n"
                              << vantro.logTail();

  HWND covering = nullptr;
  {
    readHost();
    const DesktopPoint corner = host.onScreen(0, 0);
    const Cover cover({corner.x + 40, corner.y + 140, corner.x + 250, corner.y + 300});
    covering = cover.handle();
    pump();
    const POINT middle{corner.x + 145, corner.y + 220};
    ASSERT_EQ(::WindowFromPoint(middle), covering) << "the cover does not lie over the board";
    ASSERT_TRUE(waitForPops(2)) << "play to go on with the game covered: " << host.title() << "\n"
                                << vantro.logTail();
    ASSERT_TRUE(::IsWindow(covering)) << "the covering window went away";
  }
  for (const RecordedPress& press : recorder.presses()) {
    EXPECT_NE(press.window, covering)
        << "pressed the covering window at " << press.at.x << "," << press.at.y;
  }

  const HWND game = reinterpret_cast<HWND>(host.window());
  ::ShowWindow(game, SW_MINIMIZE);
  ASSERT_TRUE(waitUntil([&] { return !vantro.autoPlayOn(); }, seconds(10))) << vantro.logTail();
  const std::size_t pressed = recorder.presses().size();
  waitUntil([] { return false; }, seconds(3));
  EXPECT_EQ(recorder.presses().size(), pressed) << "pressed while the game was minimised";
  EXPECT_TRUE(::IsIconic(game)) << "the game was restored";

  ::ShowWindow(game, SW_RESTORE);
  ::SetForegroundWindow(game);
  ASSERT_TRUE(waitForTheGameSeen(seconds(60))) << vantro.logTail();
  if (!vantro.autoPlayOn()) startAutoPlay();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitForPops(2)) << "play to go on once restored: " << host.title() << "\n"
                              << vantro.logTail();

  std::printf("faults: %zu presses, %s misses\n", recorder.presses().size(),
              host.field("misses").c_str());
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_EQ(joined(clicksOffTheGame()), "");
  EXPECT_EQ(hostNumber("misses"), 0) << host.title();
  EXPECT_TRUE(vantro.running());
}

// The user holds the mouse button down elsewhere for a few seconds: auto-play stops and nothing
// more is pressed. The host closed mid-game: auto-play stops and vantro stays; opened again,
// it is found and played on.
TEST_F(AutoPlayEndToEndTest, AHeldButtonOrAClosedHostStopsAutoPlayAndAReopenedHostIsPlayedOn) {
  startPlaying("seed=23");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitForPops(2)) << host.title() << "\n" << vantro.logTail();

  {
    const ScreenRect padArea{1150, 700, 1450, 900};
    const Cover pad(padArea);
    pump();
    const POINT middle{1300, 800};
    sendTestButton(MOUSEEVENTF_LEFTDOWN, middle);
    const bool stopped = waitUntil([&] { return !vantro.autoPlayOn(); }, seconds(8));
    sendTestButton(MOUSEEVENTF_LEFTUP, middle);
    pump();
    std::vector<RecordedPress> held = recorder.presses();
    std::erase_if(held, [](const RecordedPress& p) { return !testsOwn(p); });
    ASSERT_EQ(held.size(), 1U) << "the test's own press was not seen as one";
    EXPECT_TRUE(padArea.holds(held.front().at) && held.front().window == pad.handle())
        << "the test's own press went to " << held.front().at.x << "," << held.front().at.y;
    ASSERT_TRUE(stopped) << "auto-play went on under a held button\n" << vantro.logTail();
  }
  EXPECT_EQ(vantro.logLines(std::regex(" held button stops auto-play$")).size(), 1U)
      << vantro.logTail();
  const std::size_t afterHold = vantroPresses();
  waitUntil([] { return false; }, seconds(3));
  EXPECT_EQ(vantroPresses(), afterHold) << "pressed after auto-play stopped";
  startAutoPlay();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitForPops(2)) << "play to go on after the hold: " << host.title() << "\n"
                              << vantro.logTail();

  earlierHosts.push_back(reinterpret_cast<HWND>(host.window()));
  ASSERT_TRUE(host.close()) << "the host did not end when closed";
  ASSERT_TRUE(waitUntil([&] { return !vantro.autoPlayOn(); }, seconds(10))) << vantro.logTail();
  waitUntil([] { return false; }, seconds(3));
  ASSERT_TRUE(vantro.running()) << "vantro ended with the game";

  ASSERT_TRUE(host.start("seed=24", HOST_LEFT, HOST_TOP)) << host.title();
  ASSERT_TRUE(waitForTheGameSeen(seconds(60))) << vantro.logTail();
  startAutoPlay();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitForPops(2)) << "play to go on once reopened: " << host.title() << "\n"
                              << vantro.logTail();

  std::printf("held button, closed and reopened: %zu presses by vantro, %s misses\n",
              vantroPresses(), host.field("misses").c_str());
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_EQ(joined(clicksOffTheGame()), "");
  EXPECT_EQ(hostNumber("misses"), 0) << host.title();
}

// Another program's window kept above the board: vantro cannot bring the game over it, so it
// presses nothing on it and stops auto-play; once the window goes, AutoPlay plays on.
TEST_F(AutoPlayEndToEndTest, AWindowKeptAboveTheBoardIsNeverPressedAndStopsAutoPlay) {
  startPlaying("seed=25");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitForPops(1)) << host.title() << "\n" << vantro.logTail();

  HWND covering = nullptr;
  {
    readHost();
    const DesktopPoint corner = host.onScreen(0, 0);
    const Cover cover({corner.x + 40, corner.y + 140, corner.x + 250, corner.y + 300}, true);
    covering = cover.handle();
    pump();
    ASSERT_EQ(::WindowFromPoint({corner.x + 145, corner.y + 220}), covering)
        << "the cover does not lie over the board";
    ASSERT_TRUE(vantro.waitForLog(std::regex(" auto-play stopped: Game covered by another window$"),
                                  seconds(20)))
        << vantro.logTail();
    ASSERT_TRUE(::IsWindow(covering)) << "the covering window went away";
    const std::size_t stopped = vantroPresses();
    waitUntil([] { return false; }, seconds(2));
    EXPECT_EQ(vantroPresses(), stopped) << "pressed after auto-play stopped";
  }
  for (const RecordedPress& press : recorder.presses()) {
    EXPECT_NE(press.window, covering)
        << "pressed the covering window at " << press.at.x << "," << press.at.y;
  }
  pump();
  startAutoPlay();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitForPops(2)) << "play to go on once the window went: " << host.title() << "\n"
                              << vantro.logTail();
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_EQ(joined(clicksOffTheGame()), "");
  EXPECT_EQ(hostNumber("misses"), 0) << host.title();
}

// The other layout and the other balloon size each play a whole game and play again, counted
// as the host showed it.
struct Variant {
  const char* name;
  const char* query;
};

class VariantEndToEndTest : public AutoPlayEndToEndTest,
                            public ::testing::WithParamInterface<Variant> {};

TEST_P(VariantEndToEndTest, PlaysAWholeGameAndPlaysAgain) {
  startPlaying(GetParam().query);
  if (HasFatalFailure()) return;
  HostGame game;
  ASSERT_TRUE(followToResult(1, game)) << host.title() << "\n" << vantro.logTail();
  ASSERT_TRUE(vantro.waitForLog(std::regex(" statistics games="), seconds(30))) << vantro.logTail();
  EXPECT_EQ(vantro.lastStatistics(), (LoggedStatistics{1, game.score, game.tokens}))
      << vantro.logTail();
  ASSERT_TRUE(waitUntil(
      [&] {
        readHost();
        return host.field("screen") == "play" && hostNumber("games") == 1;
      },
      seconds(30)))
      << "play again: " << host.title();
  std::printf("%s: score %lld, tokens %lld, balloons left %d, %d s, %zu presses\n", GetParam().name,
              game.score, game.tokens, game.balloonsLeft, static_cast<int>(game.seconds),
              vantroPresses());
  EXPECT_EQ(hostNumber("misses"), 0) << host.title();
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_EQ(joined(clicksOffTheGame()), "");
}

INSTANTIATE_TEST_SUITE_P(Layouts, VariantEndToEndTest,
                         ::testing::Values(Variant{"FacebookLayout", "seed=5&layout=facebook"},
                                           Variant{"SmallBalloons", "seed=8&size=small"}),
                         [](const auto& variant) { return std::string(variant.param.name); });

}  // namespace
}  // namespace vantro::testing

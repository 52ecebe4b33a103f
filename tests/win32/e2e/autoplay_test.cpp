// Auto-play end to end under Windows: vantro.exe beside vantro-practice.exe finds the game,
// plays whole games and plays again, every press pops a group, its statistics match what the
// host's result screen showed, and no press lands anywhere but on the host's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_desktop.h"
#include "prerequisite.h"
#include "ui/win32/resource_ids.h"
#include "win32/e2e/press_recorder.h"
#include "win32/e2e/vantro_program.h"
#include "win32/practice_host_process.h"

namespace vantro::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr int HOST_LEFT = 40, HOST_TOP = 40;  // the host window's corner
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

// Keeps this thread's windows (a cover) answering while the test waits.
void pump() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
}

bool waitUntil(const std::function<bool()>& done, Clock::duration limit) {
  const auto end = Clock::now() + limit;
  for (;;) {
    pump();
    if (done()) return true;
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(milliseconds(20));
  }
}

struct ScreenRect {
  int left, top, right, bottom;  // right and bottom exclusive
  bool holds(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// A borderless grey window of this thread over part of the screen, as a user's other window.
class Cover {
 public:
  explicit Cover(const ScreenRect& r) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = L"VantroTestCover";
    ::RegisterClassW(&windowClass);
    window_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"Another program", WS_POPUP, r.left,
                                r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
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

class AutoPlayEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(PracticeHostProcess::program()),
                                "vantro-practice.exe was not built");
    VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(VantroProgram::program()),
                                "vantro.exe was not built");
    ASSERT_TRUE(recorder.recording()) << "no low-level mouse hook";
  }

  // Starts the host and vantro beside it, waits until vantro sees the game, and starts
  // auto-play as its AutoPlay button does.
  void startPlaying(const std::string& query, int playAgain = 1) {
    ASSERT_TRUE(host.start(query, HOST_LEFT, HOST_TOP)) << host.title();
    ASSERT_TRUE(vantro.start(optionsText(playAgain), VANTRO_LEFT, VANTRO_TOP));
    ASSERT_TRUE(vantro.waitForLog(std::regex("status 0 Monitoring game\\.\\.\\."), seconds(60)))
        << vantro.logTail();
    startAutoPlay();
  }
  void startAutoPlay() {
    const auto before = vantro.logLines(std::regex(" auto-play on$")).size();
    vantro.command(IDC_AUTO_PLAY);
    ASSERT_TRUE(vantro.waitForLog(std::regex(" auto-play on$"), seconds(10), before))
        << vantro.logTail();
  }

  // Reads the host's title afresh.
  void readHost() {
    host.waitForTitle([](const std::string&) { return true; }, milliseconds(0));
  }
  long long hostNumber(const std::string& key) {
    const std::string value = host.field(key);
    return value.empty() ? -1 : std::stoll(value);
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
    return {box(-334, -386, -8, 56), box(-3, -14, 156, 18), box(372, -42, 532, -16),
            box(8, 8, 86, 34)};
  }

  // Presses the desktop took that were not on the host's game.
  std::vector<std::string> pressesOffTheGame() {
    const auto targets = gameTargets();
    std::vector<std::string> off;
    for (const RecordedPress& press : recorder.presses()) {
      const bool onTarget = std::any_of(targets.begin(), targets.end(),
                                        [&](const ScreenRect& r) { return r.holds(press.at); });
      if (!onTarget || press.window != reinterpret_cast<HWND>(host.window())) {
        off.push_back(std::to_string(press.at.x) + "," + std::to_string(press.at.y));
      }
    }
    return off;
  }
  // Clicks vantro logged outside the host's game.
  std::vector<std::string> clicksOffTheGame() {
    const auto targets = gameTargets();
    std::vector<std::string> off;
    for (const POINT& click : vantro.clickPoints()) {
      if (std::none_of(targets.begin(), targets.end(),
                       [&](const ScreenRect& r) { return r.holds(click); })) {
        off.push_back(std::to_string(click.x) + "," + std::to_string(click.y));
      }
    }
    return off;
  }

  PressRecorder recorder;
  Win32Desktop desktop;
  PracticeHostProcess host{desktop};
  VantroProgram vantro;
};

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : " ") + item;
  return text;
}

TEST_F(AutoPlayEndToEndTest, PlaysWholeGamesAgainAndCountsThemAsTheHostShowedThem) {
  startPlaying("seed=7");
  if (HasFatalFailure()) return;
  constexpr long long GAMES = 3;
  LoggedStatistics expected;
  std::string figures;
  for (long long n = 1; n <= GAMES; ++n) {
    HostGame game;
    ASSERT_TRUE(followToResult(n, game)) << "game " << n << ": " << host.title() << "\n"
                                         << vantro.logTail();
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
    EXPECT_EQ(hostNumber("misses"), 0) << host.title();
    figures += " game " + std::to_string(n) + ": score " + std::to_string(game.score) +
               ", tokens " + std::to_string(game.tokens) + ", balloons left " +
               std::to_string(game.balloonsLeft) + ", " +
               std::to_string(static_cast<int>(game.seconds)) + " s;";
  }
  // The last result screen is played again too.
  ASSERT_TRUE(waitUntil(
      [&] {
        readHost();
        return host.field("screen") == "play";
      },
      seconds(30)))
      << host.title();
  std::printf("auto-play end to end:%s\n", figures.c_str());
  EXPECT_EQ(hostNumber("misses"), 0) << "presses that popped nothing: " << host.title();
  EXPECT_EQ(hostNumber("games"), GAMES);
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_EQ(joined(clicksOffTheGame()), "");
  EXPECT_GT(recorder.presses().size(), static_cast<std::size_t>(GAMES * 5))
      << "the recorder saw too few presses to speak for them";
  EXPECT_TRUE(vantro.running());
}

}  // namespace
}  // namespace vantro::testing

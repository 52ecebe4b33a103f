// Teaching vantro.exe a differently drawn game through its Windows teaching window, as a user
// would: the practice host in its other artwork (art=alt), which Vantro does not see with the
// pictures it carries; "Teach Vantro this game", opened from the Options menu, takes two result
// screens and a board, the host brought up on each in turn; after Keep, Vantro plays a whole
// game of that host and counts it with the host's own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "core/config/config_location.h"
#include "core/teach/taught_files.h"
#include "core/teach/teach_screens.h"
#include "host_and_vantro.h"
#include "test_presses.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/teach_dlg.h"
#include "wine/ui/win32/window_test_support.h"

namespace vantro::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr int VANTRO_LEFT = 1120, VANTRO_TOP = 60;
// Where the user drags the teaching window: beside the game and below Vantro's window.
constexpr int TEACH_LEFT = 990, TEACH_TOP = 430;
constexpr auto GAME_LIMIT = seconds(180);

const std::string OPTIONS =
    "[SPEED]\nPlaySpeed:=1\n[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=0\n"
    "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\n[SOUND]\nPlaySoundOnStart2:=0\n";

// What the user shows, in the order the window asks for it. Between them the two result screens
// show every digit of both fonts.
struct Shot {
  const char* screen;
  const char* query;
  const wchar_t* score;
  const wchar_t* tokens;
};
constexpr Shot SHOTS[] = {
    {"result", "seed=5&screen=result&score=1234567&tokens=890", L"1234567", L"890"},
    {"result", "seed=6&screen=result&score=890&tokens=45", L"890", L"45"},
    {"board-large", "seed=1", nullptr, nullptr},
};

std::string textOf(HWND control) {
  wchar_t text[2048] = {};
  ::SendMessageW(control, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  std::string narrow;
  for (const wchar_t* c = text; *c; ++c) narrow += *c < 128 ? static_cast<char>(*c) : '?';
  return narrow;
}

// Taught pictures live in the user's folder, which every Vantro of this Windows user reads: the
// test starts from none and leaves none behind.
class TaughtFilesCleared {
 public:
  TaughtFilesCleared() { resetTaughtArtwork(folder_); }
  ~TaughtFilesCleared() { resetTaughtArtwork(folder_); }
  TaughtFilesCleared(const TaughtFilesCleared&) = delete;
  TaughtFilesCleared& operator=(const TaughtFilesCleared&) = delete;
  std::filesystem::path templates() const {
    return std::filesystem::path(std::u8string(folder_.begin(), folder_.end())) / "templates";
  }

 private:
  std::string folder_ = currentUserConfigFolder();
};

// Holds the taught files cleared from before the programs start until after they ended: a base
// that comes before the programs' is made before them and ends after them.
struct WithTaughtFilesCleared {
  TaughtFilesCleared taught;
};

class TeachEndToEndTest : protected WithTaughtFilesCleared, public HostAndVantroTest {
 protected:
  TeachEndToEndTest() : HostAndVantroTest(VANTRO_LEFT, VANTRO_TOP) {}

  // Brings the host up anew on `query`, in the other artwork, where it was.
  void showHost(const std::string& query) {
    ASSERT_TRUE(host.close());
    ASSERT_TRUE(host.start(query + "&art=alt", HOST_LEFT, HOST_TOP)) << host.title();
    // Drawn and settled on the screen before the user turns to the teaching window.
    std::this_thread::sleep_for(milliseconds(500));
  }

  HWND control(int id) const { return ::GetDlgItem(teach, id); }

  // A click on one of the teaching window's controls, where it shows on the screen.
  void click(int id) {
    ::SetForegroundWindow(teach);
    ::BringWindowToTop(teach);
    const HWND button = control(id);
    ASSERT_TRUE(::IsWindowEnabled(button)) << "control " << id << " is disabled";
    RECT r;
    ::GetWindowRect(button, &r);
    const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ASSERT_TRUE(waitUntil([&] { return ::WindowFromPoint(centre) == button; }, seconds(5)))
        << "control " << id << " is covered";
    sendTestButton(MOUSEEVENTF_LEFTDOWN, centre);
    std::this_thread::sleep_for(milliseconds(60));
    sendTestButton(MOUSEEVENTF_LEFTUP, centre);
  }

  // A command that looks at the game: the window steps aside while it does, then comes back.
  void clickAndWaitForTheLook(int id) {
    click(id);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return !::IsWindowVisible(teach); }, seconds(5)))
        << "the teaching window did not step aside";
    ASSERT_TRUE(waitUntil(
        [&] { return ::IsWindowVisible(teach) && ::IsWindowEnabled(control(CTeachDlg::TAKE)); },
        seconds(15)))
        << "the teaching window did not come back";
  }

  void choose(const std::string& screenName) {
    const auto screen = screenFromName(screenName);
    ASSERT_TRUE(screen.has_value()) << screenName;
    const auto* begin = std::begin(ALL_TEACH_SCREENS);
    const auto index = std::find(begin, std::end(ALL_TEACH_SCREENS), *screen) - begin;
    const HWND list = control(CTeachDlg::SCREENS);
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(teach, WM_COMMAND, MAKEWPARAM(CTeachDlg::SCREENS, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
    ASSERT_EQ(textOf(list), screenName);
  }

  void type(int id, const wchar_t* text) {
    ::SendMessageW(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  }

  std::string message() const { return textOf(control(CTeachDlg::MESSAGE)); }

  HWND teach = nullptr;
};

TEST_F(TeachEndToEndTest, TaughtThroughItsWindowVantroPlaysTheDifferentlyDrawnHost) {
  // With the pictures it carries, Vantro does not see this game.
  startBoth("seed=1&art=alt", OPTIONS,
            std::regex("status 0 (searching for game area|Game Not Found)"));
  if (HasFatalFailure()) return;
  std::this_thread::sleep_for(seconds(2));
  ASSERT_TRUE(vantro.logLines(std::regex("status 0 Monitoring game")).empty()) << vantro.logTail();

  // Options > Teach Vantro this game...
  vantro.command(ID_OPTIONS_TEACHGAME);
  ASSERT_TRUE(waitUntil(
      [&] {
        teach = ::FindWindowW(L"VantroTeach", L"Teach Vantro this game");
        return teach != nullptr && ::IsWindowVisible(teach);
      },
      seconds(10)))
      << "no teaching window";
  ::SetWindowPos(teach, nullptr, TEACH_LEFT, TEACH_TOP, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

  for (const Shot& shot : SHOTS) {
    showHost(shot.query);
    if (HasFatalFailure()) return;
    choose(shot.screen);
    if (HasFatalFailure()) return;
    if (shot.score != nullptr) {
      type(CTeachDlg::SCORE, shot.score);
      type(CTeachDlg::TOKENS, shot.tokens);
    }
    clickAndWaitForTheLook(CTeachDlg::TAKE);
    if (HasFatalFailure()) return;
    // Whatever was learned can be kept: the screen was taken, not refused.
    EXPECT_TRUE(::IsWindowEnabled(control(CTeachDlg::KEEP)))
        << shot.screen << " " << shot.query << ": " << message();
  }
  clickAndWaitForTheLook(CTeachDlg::KEEP);
  if (HasFatalFailure()) return;
  for (const char* file : {"157.bmp", "204.bmp", "digit-patterns.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(taught.templates() / file)) << file << ": " << message();
  }
  // The test read after Keep looked at the board the host shows.
  EXPECT_NE(message().find("Kept."), std::string::npos) << message();
  EXPECT_NE(message().find("Test read: the game found at"), std::string::npos) << message();
  // The window after Keep, with its test read of the game, for review.
  std::this_thread::sleep_for(milliseconds(300));
  saveForReview(teach, "teach-kept");
  click(IDCANCEL);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(waitUntil([&] { return !::IsWindow(teach); }, seconds(10)))
      << "the teaching window did not close";

  // Now Vantro sees the host and plays it: a whole game, counted with the host's own numbers.
  // The result screens shown while teaching may have been counted as games already.
  const LoggedStatistics before = vantro.lastStatistics().value_or(LoggedStatistics{});
  const auto countedBefore = vantro.logLines(std::regex(" statistics games=")).size();
  std::this_thread::sleep_for(seconds(1));  // the board shown at Keep is seen meanwhile
  const std::regex seen(" status 0 Monitoring game");
  const auto seenBefore = vantro.logLines(seen).size();
  showHost("seed=12");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(vantro.waitForLog(seen, seconds(60), seenBefore)) << vantro.logTail();
  startAutoPlay();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(host.waitForTitle(
      [](const std::string& title) {
        return PracticeHostProcess::fieldOf(title, "screen") == "result" &&
               PracticeHostProcess::fieldOf(title, "games") == "1";
      },
      GAME_LIMIT))
      << host.title() << "\n"
      << vantro.logTail();
  const long long score = hostNumber("score"), tokens = hostNumber("tokens");
  ASSERT_TRUE(vantro.waitForLog(std::regex(" statistics games="), seconds(30), countedBefore))
      << vantro.logTail();
  const LoggedStatistics expected{before.games + 1, std::max(before.hiscore, score),
                                  before.tokens + tokens};
  EXPECT_EQ(vantro.lastStatistics(), expected) << vantro.logTail();
  EXPECT_EQ(hostNumber("misses"), 0) << host.title();
  // Vantro's presses went to the game and nowhere else.
  for (const RecordedPress& press : recorder.presses()) {
    if (testsOwn(press)) continue;
    EXPECT_EQ(press.window, reinterpret_cast<HWND>(host.window()))
        << "a press at " << press.at.x << "," << press.at.y << " off the game";
  }
  EXPECT_TRUE(vantro.running());
}

}  // namespace
}  // namespace vantro::testing

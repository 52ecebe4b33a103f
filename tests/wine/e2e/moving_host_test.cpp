// The game as a browser game shows it, under Windows: vantro.exe beside vantro-practice.exe
// with its animations on presses only a settled board (no press while something moves, none
// that pops nothing) and counts each game as the host's final numbers say; with an
// advertisement, a banner and a "Still there?" box laid over the game it presses none of them
// and auto-play goes on once each is gone; and with the host drawn at 150 %, smoothed as a
// browser draws, every press lands on the game. The time per game, still and moving, is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "host_and_vantro.h"
#include "test_presses.h"

namespace vantro::testing {
namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr int VANTRO_LEFT = 1440, VANTRO_TOP = 60;  // beside a host at 150 % too
constexpr int ANCHOR_X = 352, ANCHOR_Y = 400;
constexpr auto GAME_LIMIT = seconds(180);
// The play-again press that brings an advertisement up comes just before the host shows it, and
// the host's title (what the test sees) follows its picture by up to a poll: only presses from
// this long into an overlay's time count against vantro.
constexpr ULONGLONG OVERLAY_GRACE_MS = 300;

std::string optionsText() {
  return "[SPEED]\nPlaySpeed:=1\n[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=0\nAlwaysOnTop:=0\n"
         "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\n[SOUND]\nPlaySoundOnStart2:=0\n";
}

// One showing of an overlay as the test saw the host's title say it: from when it was first
// named among the covered to when it was no longer (0 while it shows).
struct SeenOverlay {
  std::string kind;
  ULONGLONG start = 0, end = 0;
};

class MovingHostEndToEndTest : public HostAndVantroTest {
 protected:
  MovingHostEndToEndTest() : HostAndVantroTest(VANTRO_LEFT, VANTRO_TOP) {}

  void startPlaying(const std::string& query) {
    startBoth(query, optionsText(), std::regex("status 0 Monitoring game"));
    if (HasFatalFailure()) return;
    startAutoPlay();
  }

  // Reads the host's title afresh and notes which overlays came and went since the last read.
  void readHostAndOverlays() {
    readHost();
    const std::string covered = host.field("covered");
    const ULONGLONG now = ::GetTickCount64();
    for (SeenOverlay& seen : overlays) {
      if (seen.end == 0 && covered.find(seen.kind) == std::string::npos) seen.end = now;
    }
    for (const char* kind : {"ad", "banner", "still"}) {
      const bool showing = std::any_of(overlays.begin(), overlays.end(), [&](const SeenOverlay& s) {
        return s.kind == kind && s.end == 0;
      });
      if (!showing && covered.find(kind) != std::string::npos) overlays.push_back({kind, now, 0});
    }
  }

  // Waits as the shared waitUntil does, reading the host and its overlays before each look.
  bool waitUntil(const std::function<bool()>& done, Clock::duration limit) {
    return vantro::testing::waitUntil(
        [&] {
          readHostAndOverlays();
          return done();
        },
        limit);
  }

  // Follows the host to game `number`'s result, then checks vantro counted it as the host's
  // final numbers say; gives the seconds since `from`.
  double playToResult(long long number, Clock::time_point from) {
    const bool shown =
        waitUntil([&] { return host.field("screen") == "result" && hostNumber("games") >= number; },
                  GAME_LIMIT);
    EXPECT_TRUE(shown) << "game " << number << ": " << host.title() << "\n" << vantro.logTail();
    if (!shown) return 0;
    const double took = std::chrono::duration<double>(Clock::now() - from).count();
    EXPECT_EQ(hostNumber("games"), number) << host.title();
    // The host's numbers are final at the press that ended the game; its picture counts them up.
    const long long score = hostNumber("score"), tokens = hostNumber("tokens");
    expected = {number, std::max(expected.hiscore, score), expected.tokens + tokens};
    const bool counted = waitUntil(
        [&] { return std::ssize(vantro.logLines(std::regex(" statistics games="))) >= number; },
        seconds(30));
    EXPECT_TRUE(counted) << vantro.logTail();
    EXPECT_EQ(vantro.lastStatistics(), expected)
        << "after game " << number << ": " << host.title() << "\n"
        << vantro.logTail();
    return took;
  }

  // Where the game takes a press, on the screen at the host's scale: the sky panel with the
  // board and the items, and the play-again button.
  std::vector<ScreenRect> gameTargets() {
    const auto box = [&](int l, int t, int r, int b) {
      const DesktopPoint from = host.onScreen(ANCHOR_X + l, ANCHOR_Y + t);
      const DesktopPoint to = host.onScreen(ANCHOR_X + r + 1, ANCHOR_Y + b + 1);
      return ScreenRect{from.x, from.y, to.x, to.y};
    };
    return {box(-334, -386, -8, 56), box(-3, -14, 156, 18)};
  }

  // Vantro's presses the desktop took anywhere but on the host's game.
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

  // Presses the desktop took on an overlay while the host showed it.
  std::vector<std::string> pressesOnOverlays() {
    std::vector<std::string> on;
    for (const RecordedPress& press : recorder.presses()) {
      for (const SeenOverlay& seen : overlays) {
        const ScreenRect area = overlayArea(seen.kind);
        const bool during =
            press.tick >= seen.start + OVERLAY_GRACE_MS && (seen.end == 0 || press.tick < seen.end);
        if (during && area.holds(press.at)) {
          on.push_back(seen.kind + " at " + std::to_string(press.at.x) + "," +
                       std::to_string(press.at.y));
        }
      }
    }
    return on;
  }
  // The host's overlays on the screen: the banner over the board's three left columns (large
  // balloons), the others over the whole canvas.
  ScreenRect overlayArea(const std::string& kind) {
    if (kind != "banner") {
      const DesktopPoint to = host.onScreen(920, 520);
      const DesktopPoint from = host.onScreen(0, 0);
      return {from.x, from.y, to.x, to.y};
    }
    const DesktopPoint from = host.onScreen(ANCHOR_X - 334, ANCHOR_Y - 247 - 22 - 1);
    const DesktopPoint to =
        host.onScreen(ANCHOR_X - 297 + 2 * 45 + 22 + 2, ANCHOR_Y - 247 + 6 * 45 + 19 + 12);
    return {from.x, from.y, to.x, to.y};
  }

  LoggedStatistics expected;
  std::vector<SeenOverlay> overlays;
};

// The same seed still and moving: each game counted right, and with motion no press while
// something moves and none that pops nothing.
struct Run {
  const char* name;
  const char* query;
};

class MotionRunTest : public MovingHostEndToEndTest, public ::testing::WithParamInterface<Run> {};

TEST_P(MotionRunTest, PlaysTwoGamesPressingOnlySettledBoardsAndCountsThemRight) {
  startPlaying(GetParam().query);
  if (HasFatalFailure()) return;
  const bool moving = host.field("motion") == "1";
  const double first = playToResult(1, Clock::now());
  // The second game, result to result, leaves out finding the game and the first reads.
  const double second = playToResult(2, Clock::now());
  ASSERT_FALSE(HasFailure());
  std::printf("%s: first game %.1f s, second %.1f s (result to result), %zu presses, %s\n",
              GetParam().name, first, second, recorder.presses().size(), host.title().c_str());
  EXPECT_EQ(hostNumber("misses"), 0) << "presses that popped nothing: " << host.title();
  EXPECT_EQ(hostNumber("motionPresses"), 0) << "presses during an animation: " << host.title();
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_EQ(vantro.logLines(std::regex(" auto-play stopped")).size(), 0U) << vantro.logTail();
  if (moving) {
    // The result screen counted up, and vantro read it only once it stood still.
    EXPECT_GE(vantro.logLines(std::regex(" game over counted=1 ")).size(), 2U) << vantro.logTail();
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, MotionRunTest,
                         ::testing::Values(Run{"Still", "seed=7"},
                                           Run{"Moving", "seed=7&motion=1"}),
                         [](const auto& run) { return std::string(run.param.name); });

// An advertisement before the second game, a banner over the board's left columns and a
// "Still there?" box during the first: none of them pressed once shown (the host's count and the
// desktop's record agree), auto-play goes on after each, and both games counted right. Each shows 3
// s, shorter than a cover may last before auto-play stops, with gaps between them.
TEST_F(MovingHostEndToEndTest, NeverPressesAnOverlayAndPlaysOnOnceItIsGone) {
  startPlaying("seed=21&motion=1&ad=2&adtime=3000&adclose=1500&banner=9000,3000&still=16000,3000");
  if (HasFatalFailure()) return;
  const auto pressesSince = [&](std::size_t before) { return recorder.presses().size() > before; };
  for (const char* kind : {"banner", "still"}) {
    ASSERT_TRUE(waitUntil([&] { return host.field("covered") == kind; }, seconds(30)))
        << kind << " never showed: " << host.title();
    ASSERT_TRUE(waitUntil([&] { return host.field("covered").empty(); }, seconds(10)))
        << host.title();
    const std::size_t before = recorder.presses().size();
    ASSERT_TRUE(
        waitUntil([&] { return pressesSince(before) || hostNumber("games") >= 1; }, seconds(30)))
        << "auto-play going on after the " << kind << ": " << host.title() << "\n"
        << vantro.logTail();
  }
  playToResult(1, Clock::now());
  ASSERT_TRUE(waitUntil([&] { return host.field("covered") == "ad"; }, seconds(30)))
      << "no advertisement before the second game: " << host.title() << "\n"
      << vantro.logTail();
  playToResult(2, Clock::now());
  ASSERT_FALSE(HasFailure());

  std::printf("overlays: %s seen, %zu presses, %s on an overlay in its first %d ms, %s\n",
              host.field("overlays").c_str(), recorder.presses().size(),
              host.field("overlayPresses").c_str(), static_cast<int>(OVERLAY_GRACE_MS),
              host.title().c_str());
  EXPECT_EQ(host.field("overlays"), "banner+still+ad");
  // A press sent on a frame seen just before an overlay came may land on it in its first
  // moments; none may come later (the desktop's record is held to the same grace below).
  EXPECT_EQ(hostNumber("overlayPressesSettled"), 0) << "presses the host took on its overlays";
  EXPECT_EQ(joined(pressesOnOverlays()), "");
  EXPECT_FALSE(vantro.logLines(std::regex(" status 0 Game covered$")).empty())
      << "the state line never said the game was covered\n"
      << vantro.logTail();
  EXPECT_EQ(hostNumber("misses"), 0) << host.title();
  EXPECT_EQ(hostNumber("motionPresses"), 0) << host.title();
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_TRUE(vantro.autoPlayOn());
}

// The host drawn at 150 %, smoothed: a whole game played and counted, every press on the game.
TEST_F(MovingHostEndToEndTest, PlaysAWholeGameDrawnAt150Percent) {
  startPlaying("seed=8&scale=1.5");
  if (HasFatalFailure()) return;
  ASSERT_EQ(host.scale(), 1.5) << host.title();
  const double took = playToResult(1, Clock::now());
  ASSERT_FALSE(HasFailure());
  std::printf("at 150 %%: a game in %.1f s, %zu presses, %s\n", took, recorder.presses().size(),
              host.title().c_str());
  EXPECT_FALSE(vantro.logLines(std::regex(" status 0 Monitoring game \\(1(49|50|51) %\\)")).empty())
      << vantro.logTail();
  // Where each press landed, to tell a press near a cell's edge from one on a stale board.
  std::string landed;
  for (const RecordedPress& press : recorder.presses())
    landed += " " + std::to_string(press.at.x) + "," + std::to_string(press.at.y);
  EXPECT_EQ(hostNumber("misses"), 0) << host.title() << "\npresses:" << landed << "\n"
                                     << vantro.logTail(60);
  EXPECT_EQ(joined(pressesOffTheGame()), "");
  EXPECT_GT(recorder.presses().size(), 5U) << "too few presses to speak for them";
}

}  // namespace
}  // namespace vantro::testing

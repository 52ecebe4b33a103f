/*
 * Drives StreamWatchdog through timed looks at a screen stream and checks when it asks for a fresh
 * one. Every test first calls connected() to start the clock, then calls shouldReconnect() with a
 * time, a phase and a frame count, and may call pressed() to record a press that a new frame
 * should answer. The scenarios cover a stream that never shows a first frame, one that never
 * links, breaks, silence after a press, waits that double after fruitless attempts, and a clock
 * that wraps. The last test checks the notice text built from the renewal count and the phase
 * name.
 */
#include "platform/wayland/stream_watchdog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/wayland/wayland_desktop.h"

namespace vantro {
namespace {

// One look at the stream: the clock, its phase, its frames, and whether a fresh stream is due.
struct Look {
  // Milliseconds on a 32-bit clock, which may pass 0xFFFFFFFF and start again from zero, as the
  // wrap scenario shows.
  std::uint32_t at;
  StreamPhase phase;
  std::uint64_t frames;
  bool reconnect;
};

struct Scenario {
  const char* name;
  std::vector<Look> looks;
};

// One-letter aliases keep each look in the scenario tables on one short line.
constexpr auto C = StreamPhase::Connecting;
constexpr auto P = StreamPhase::Paused;
constexpr auto S = StreamPhase::Streaming;
constexpr auto B = StreamPhase::Broken;

// The first-frame wait counts from when streaming began, not from connecting: "streaming without a
// first frame" connects at 0 and streams at 1000, so it is replaced only at 1000 + FIRST. A break
// is replaced BROKEN_RETRY_MS after connecting, even when frames came.
TEST(StreamWatchdogTest, ReplacesOnlyStreamsThatGiveNoPictureOrBreak) {
  constexpr std::uint32_t FIRST = StreamWatchdog::FIRST_FRAME_WAIT_MS;
  constexpr std::uint32_t LINK = StreamWatchdog::LINK_WAIT_MS;
  const std::vector<Scenario> scenarios = {
      {"a first frame soon after streaming",
       {{100, C, 0, false},
        {400, P, 0, false},
        {500, S, 0, false},
        {700, S, 1, false},
        {60000, S, 1, false}}},
      {"streaming without a first frame",
       {{0, C, 0, false},
        {1000, S, 0, false},
        {1000 + FIRST - 1, S, 0, false},
        {1000 + FIRST, S, 0, true}}},
      {"never linked", {{0, C, 0, false}, {LINK - 1, P, 0, false}, {LINK, P, 0, true}}},
      {"a still screen after the first frame is no fault",
       {{0, S, 1, false}, {10 * LINK, S, 1, false}, {20 * LINK, P, 1, false}}},
      {"a break, even after frames, at once",
       {{0, S, 5, false}, {StreamWatchdog::BROKEN_RETRY_MS, B, 5, true}}},
      {"a break right after connecting waits a little",
       {{0, B, 0, false}, {StreamWatchdog::BROKEN_RETRY_MS, B, 0, true}}},
      {"the clock wrapping around",
       {{0xFFFFFF00U, S, 0, false}, {0xFFFFFF00U + FIRST, S, 0, true}}},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    StreamWatchdog watchdog;
    // Each scenario's clock starts at its own first look, so times in the table are absolute
    // readings of that clock.
    watchdog.connected(scenario.looks.front().at);
    for (const Look& look : scenario.looks) {
      SCOPED_TRACE(look.at);
      EXPECT_EQ(watchdog.shouldReconnect(look.at, look.phase, look.frames), look.reconnect);
    }
  }
}

// The press is made with the frame count at 4. If the count is still 4 at 1000 + SILENCE, the
// stream is replaced and lastWasSilent() reports it; if the count is 5, the press was answered.
TEST(StreamWatchdogTest, AStreamSilentAfterAPressIsReplacedOneThatAnsweredItIsNot) {
  constexpr std::uint32_t SILENCE = StreamWatchdog::SILENCE_AFTER_PRESS_MS;
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "a frame came after the press" : "no frame after the press");
    StreamWatchdog watchdog;
    watchdog.connected(0);
    EXPECT_FALSE(watchdog.shouldReconnect(100, S, 4));
    watchdog.pressed(1000, 4);
    EXPECT_FALSE(watchdog.shouldReconnect(1000 + SILENCE - 1, S, 4));
    const std::uint64_t frames = answered ? 5 : 4;
    EXPECT_EQ(watchdog.shouldReconnect(1000 + SILENCE, S, frames), !answered);
    EXPECT_EQ(watchdog.lastWasSilent(), !answered);
  }
  // A fresh stream forgets the press made on the old one.
  StreamWatchdog watchdog;
  watchdog.connected(0);
  watchdog.pressed(10, 3);
  // A new connected() drops the press recorded at 10 with count 3, so later looks with fewer
  // frames are not taken as silence.
  watchdog.connected(20);
  EXPECT_FALSE(watchdog.shouldReconnect(30, S, 1));
  EXPECT_FALSE(watchdog.shouldReconnect(20 + 4 * SILENCE, S, 1));
}

// Each dark stream waits factor × FIRST: the factors 1, 2, 4 and 8 double, then stay at 8. After
// these five, fruitlessAttempts() is 5 and none counted as broken.
TEST(StreamWatchdogTest, WaitsLongerAfterEachFruitlessAttemptAndForgetsThemOnAPicture) {
  constexpr std::uint32_t FIRST = StreamWatchdog::FIRST_FRAME_WAIT_MS;
  StreamWatchdog watchdog;
  std::uint32_t now = 0;
  // Streams that stream but stay dark: the waits double up to their cap.
  for (const std::uint32_t factor : {1U, 2U, 4U, 8U, 8U}) {
    SCOPED_TRACE(factor);
    watchdog.connected(now);
    EXPECT_FALSE(watchdog.shouldReconnect(now, S, 0));
    EXPECT_FALSE(watchdog.shouldReconnect(now + factor * FIRST - 1, S, 0));
    now += factor * FIRST;
    EXPECT_TRUE(watchdog.shouldReconnect(now, S, 0));
    EXPECT_FALSE(watchdog.lastWasBroken());
  }
  EXPECT_EQ(watchdog.fruitlessAttempts(), 5);
  // A stream that delivers resets the count; its own later break is retried at the first pace.
  watchdog.connected(now);
  EXPECT_FALSE(watchdog.shouldReconnect(now + 10, S, 1));
  EXPECT_EQ(watchdog.fruitlessAttempts(), 0);
  EXPECT_TRUE(watchdog.shouldReconnect(now + StreamWatchdog::BROKEN_RETRY_MS, B, 1));
  EXPECT_TRUE(watchdog.lastWasBroken());
}

// A count of 0 gives the waiting text and ignores the reason; counts of 1 or more give the reason,
// "time" or "times", and the phase name.
TEST(StreamWatchdogTest, StateLineSaysWhatIsAwaitedAndHowOftenTheStreamWasRenewed) {
  EXPECT_EQ(streamNoticeFor(0, "", "paused"),
            "Waiting for the first picture of the screen (stream paused)");
  EXPECT_EQ(streamNoticeFor(1, "No picture of the screen came", "streaming"),
            "No picture of the screen came: connected to it again (1 time, stream streaming)");
  EXPECT_EQ(streamNoticeFor(3, "The screen stream stopped", "asked for"),
            "The screen stream stopped: connected to it again (3 times, stream asked for)");
}

}  // namespace
}  // namespace vantro

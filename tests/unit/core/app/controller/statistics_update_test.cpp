/*
 * Tests updateStatistics, which takes one board snapshot, the statistics and a result screen. When
 * the play-again mark is set, it waits RESULT_SETTLE_MS through the screen, takes the picture
 * again and reads the tokens and score. It counts them only while gameOverArmed is set, and clears
 * the flag before the wait. A snapshot of the game in play with its window in front sets the flag
 * again. ScriptedResults records the waits and returns zero until the picture is retaken.
 */
#include "core/app/controller/statistics_update.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vantro {
namespace {

// A result screen whose numbers and window state the case sets.
class ScriptedResults final : public ResultScreen {
 public:
  bool isGameInForeground() override { return foreground; }
  // The hook runs inside the wait, so a test can call in again while an update is still in
  // progress.
  void waitPumping(std::uint32_t milliseconds) override {
    waits.push_back(milliseconds);
    if (duringWait) duringWait();
  }
  void retakePicture() override { pictureRetaken = true; }
  // Until the picture is taken again after the wait, the numbers still count up from zero.
  std::int32_t readTokensWon() override { return pictureRetaken ? tokens : 0; }
  std::int32_t readScore() override { return pictureRetaken ? score : 0; }
  bool playAgainAtLeft() override { return atLeft; }

  bool foreground = true;
  std::int32_t tokens = 0;
  std::int32_t score = 0;
  bool atLeft = false;
  bool pictureRetaken = false;
  std::vector<std::uint32_t> waits;
  std::function<void()> duringWait;
};

// Only the play-again position is set; every other position stays blank.
BoardSnapshot resultScreen() {
  BoardSnapshot s = BLANK_SNAPSHOT;
  s[POS_PLAY_AGAIN] = MARK_SET;
  return s;
}

// What a run of snapshots does to the statistics: 'R' a result screen, 'P' the game in play
// with its window in front, 'b' in play with another window in front.
struct Case {
  const char* name;
  const char* screens;
  std::int32_t tokens;
  std::int32_t score;
  bool atLeft;
  // Statistics are listed in this order: games played, high score, token total, armed. A default
  // Statistics starts armed, with zeros elsewhere.
  Statistics start;
  Statistics expected;
};

TEST(StatisticsUpdateTest, EachResultScreenCountsOnce) {
  const Statistics fresh;
  // Worked example: from {2, 900, 10, true}, tokens 5 and score 300 give {3, 900, 15, false}. One
  // game and 5 tokens are added, 300 stays below 900, and the flag is cleared. Negative readings
  // add nothing. With the button at the left, the tokens and high score are taken but no game is
  // added.
  const std::vector<Case> cases = {
      {"a game over", "R", 120, 5400, false, fresh, {1, 5400, 120, false}},
      {"ten ticks on the same result screen",
       "RRRRRRRRRR",
       120,
       5400,
       false,
       fresh,
       {1, 5400, 120, false}},
      {"no score read", "R", 30, 0, false, {2, 900, 10, true}, {3, 900, 40, false}},
      {"a lower score keeps the high score",
       "R",
       5,
       300,
       false,
       {2, 900, 10, true},
       {3, 900, 15, false}},
      {"negative readings count as zero",
       "R",
       -4,
       -100,
       false,
       {1, 50, 7, true},
       {2, 50, 7, false}},
      {"found by a play-again button at the left",
       "R",
       12,
       2000,
       true,
       fresh,
       {0, 2000, 12, false}},
      {"in play in front re-arms: two games", "RPR", 10, 100, false, fresh, {2, 100, 20, false}},
      {"in play behind another window: not counted again",
       "RbR",
       10,
       100,
       false,
       fresh,
       {1, 100, 10, false}},
      {"in play, nothing to count", "PPP", 10, 100, false, fresh, {0, 0, 0, true}},
  };
  for (const Case& c : cases) {
    Statistics stats = c.start;
    ScriptedResults screen;
    screen.tokens = c.tokens;
    screen.score = c.score;
    screen.atLeft = c.atLeft;
    for (const char* s = c.screens; *s != '\0'; ++s) {
      // Only 'b' puts the game window behind; 'R' and 'P' leave it in front.
      screen.foreground = *s != 'b';
      // Every letter other than 'R' passes the blank snapshot, which stands for the game in play.
      updateStatistics(*s == 'R' ? resultScreen() : BLANK_SNAPSHOT, stats, screen);
    }
    EXPECT_EQ(stats.gamesPlayed, c.expected.gamesPlayed) << c.name;
    EXPECT_EQ(stats.highScore, c.expected.highScore) << c.name;
    EXPECT_EQ(stats.tokenTotal, c.expected.tokenTotal) << c.name;
    EXPECT_EQ(stats.gameOverArmed, c.expected.gameOverArmed) << c.name;
  }
}

TEST(StatisticsUpdateTest, TheReadingComesBackOnlyWhenCounted) {
  Statistics stats;
  ScriptedResults screen;
  screen.tokens = 8;
  screen.score = 640;
  const auto first = updateStatistics(resultScreen(), stats, screen);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->tokens, 8);
  EXPECT_EQ(first->score, 640);
  EXPECT_TRUE(first->counted);
  // A counted screen waits exactly once, for RESULT_SETTLE_MS, before it reads.
  EXPECT_EQ(screen.waits, std::vector<std::uint32_t>{RESULT_SETTLE_MS});
  // The same result screen again returns nothing because the flag is cleared, and a snapshot of
  // the game in play returns nothing either.
  EXPECT_FALSE(updateStatistics(resultScreen(), stats, screen).has_value());
  EXPECT_FALSE(updateStatistics(BLANK_SNAPSHOT, stats, screen).has_value());
}

TEST(StatisticsUpdateTest, AnUpdateEnteredDuringTheSettlingWaitFindsNothingToCount) {
  Statistics stats;
  ScriptedResults screen;
  screen.tokens = 3;
  bool armedDuringWait = true;
  std::optional<GameOverReading> nested;
  bool entered = false;
  screen.duringWait = [&] {
    if (entered) return;
    entered = true;
    // The flag is already off inside the wait, so the nested call finds nothing to count and the
    // game is counted once.
    armedDuringWait = stats.gameOverArmed;
    nested = updateStatistics(resultScreen(), stats, screen);
  };
  updateStatistics(resultScreen(), stats, screen);
  EXPECT_FALSE(armedDuringWait);
  EXPECT_FALSE(nested.has_value());
  EXPECT_EQ(stats.gamesPlayed, 1);
  EXPECT_EQ(stats.tokenTotal, 3);
}

TEST(StatisticsUpdateTest, AShortSnapshotIsTheProgramsInvalidArgument) {
  Statistics stats;
  ScriptedResults screen;
  // A one-character snapshot is shorter than the board, and the update throws
  // std::invalid_argument.
  EXPECT_THROW(updateStatistics("X", stats, screen), std::invalid_argument);
}

}  // namespace
}  // namespace vantro

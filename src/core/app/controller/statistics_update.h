#pragma once

#include <cstdint>
#include <optional>

#include "core/app/controller/statistics.h"
#include "core/game/snapshot.h"

namespace vantro {

// What the statistics update asks of the game screen.
class ResultScreen {
 public:
  virtual ~ResultScreen() = default;
  virtual bool isGameInForeground() = 0;
  // Waits while the user interface keeps dispatching its events.
  virtual void waitPumping(std::uint32_t milliseconds) = 0;
  // Takes the game window's picture again; the number reads that follow read it.
  virtual void retakePicture() = 0;
  // 0 when nothing could be read.
  virtual std::int32_t readTokensWon() = 0;
  virtual std::int32_t readScore() = 0;
  // The game was found by a play-again button in the left third of the window: its result
  // screen is not one of the user's games.
  virtual bool playAgainAtLeft() = 0;
};

// The numbers of a counted result screen, as read (below zero already taken as zero).
struct GameOverReading {
  std::int32_t tokens = 0;
  std::int32_t score = 0;
  bool counted = false;  // gamesPlayed went up
};

// The result screen lets the end screen settle this long before its numbers are read.
inline constexpr std::uint32_t RESULT_SETTLE_MS = 500;

// Counts each game-over screen once: the reading when this snapshot's result screen was taken
// into the statistics, nothing otherwise. The armed flag is cleared before the settling wait,
// so an update entered again from inside that wait finds nothing to count.
std::optional<GameOverReading> updateStatistics(const BoardSnapshot& snapshot,
                                                Statistics& statistics, ResultScreen& screen);

}  // namespace vantro

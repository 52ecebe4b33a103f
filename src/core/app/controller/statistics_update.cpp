#include "core/app/controller/statistics_update.h"

#include <algorithm>

namespace vantro {
namespace {

struct SettledNumbers {
  std::int32_t tokens = 0;
  std::int32_t score = 0;
  friend bool operator==(const SettledNumbers&, const SettledNumbers&) = default;
};

// The numbers once they stopped changing. The picture of the read that found the result screen
// may show them still counting up, so each read takes a fresh one.
SettledNumbers readSettledNumbers(ResultScreen& screen) {
  std::optional<SettledNumbers> last;
  std::uint32_t unchanged = 0;
  for (std::uint32_t waited = 0;;) {
    screen.waitPumping(RESULT_READ_INTERVAL_MS);
    waited += RESULT_READ_INTERVAL_MS;
    screen.retakePicture();
    const SettledNumbers now{screen.readTokensWon(), screen.readScore()};
    unchanged = last && *last == now ? unchanged + RESULT_READ_INTERVAL_MS : 0;
    last = now;
    if (unchanged >= RESULT_STABLE_MS || waited >= RESULT_READ_LIMIT_MS) return now;
  }
}

}  // namespace

std::optional<GameOverReading> updateStatistics(const BoardSnapshot& snapshot,
                                                Statistics& statistics, ResultScreen& screen) {
  if (!isMarkerSet(snapshot, POS_PLAY_AGAIN)) {
    // Only a game seen in play with its window in front arms the next count.
    if (screen.isGameInForeground()) statistics.gameOverArmed = true;
    return std::nullopt;
  }
  if (!statistics.gameOverArmed) return std::nullopt;
  statistics.gameOverArmed = false;
  const SettledNumbers numbers = readSettledNumbers(screen);

  GameOverReading reading;
  reading.counted = !screen.playAgainAtLeft();
  if (reading.counted) ++statistics.gamesPlayed;
  reading.tokens = std::max(numbers.tokens, 0);
  reading.score = std::max(numbers.score, 0);
  statistics.highScore = std::max(statistics.highScore, reading.score);
  statistics.tokenTotal += reading.tokens;
  return reading;
}

}  // namespace vantro

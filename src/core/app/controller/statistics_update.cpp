#include "core/app/controller/statistics_update.h"

#include <algorithm>

namespace vantro {

std::optional<GameOverReading> updateStatistics(const BoardSnapshot& snapshot,
                                                Statistics& statistics, ResultScreen& screen) {
  if (!isMarkerSet(snapshot, POS_PLAY_AGAIN)) {
    // Only a game seen in play with its window in front arms the next count.
    if (screen.isGameInForeground()) statistics.gameOverArmed = true;
    return std::nullopt;
  }
  if (!statistics.gameOverArmed) return std::nullopt;
  statistics.gameOverArmed = false;
  screen.waitPumping(RESULT_SETTLE_MS);
  // The picture of the read that found the result screen shows the numbers still counting up.
  screen.retakePicture();

  GameOverReading reading;
  reading.counted = !screen.playAgainAtLeft();
  if (reading.counted) ++statistics.gamesPlayed;
  reading.tokens = std::max(screen.readTokensWon(), 0);
  reading.score = std::max(screen.readScore(), 0);
  statistics.highScore = std::max(statistics.highScore, reading.score);
  statistics.tokenTotal += reading.tokens;
  return reading;
}

}  // namespace vantro

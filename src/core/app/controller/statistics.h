#pragma once

#include <cstdint>

namespace vantro {

// The run's statistics; never saved. One instance lives for the whole run, owned by the
// application.
struct Statistics {
  std::int32_t gamesPlayed = 0;
  std::int32_t highScore = 0;
  std::int32_t tokenTotal = 0;
  // The next game-over screen is still to be counted. True at start, so the first result screen
  // seen counts even if its game was never seen in play.
  bool gameOverArmed = true;
};

}  // namespace vantro

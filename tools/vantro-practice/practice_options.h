#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "practice_geometry.h"

namespace vantro::practice {

// The page's two drawings of the game: the one Vantro carries pictures of, and the other one
// (`art=alt`), with the same geometry and tested colours, that Vantro has to be taught.
enum class Artwork { ORDINARY, ALT };

// When an overlay shows: `after` ms from the start, for `lasting` ms (0: until hidden), again
// every `every` ms (0: once).
struct CoverTimes {
  int after = 0;
  int lasting = 0;
  int every = 0;
};

// How a game starts: the page's query parameters that the host supports, with the page's
// defaults and limits. Unknown parameters are ignored, as the page ignores them.
struct PracticeOptions {
  std::uint32_t seed = 0;
  Layout layout = Layout::ORDINARY;
  BalloonSize size = BalloonSize::LARGE;
  Artwork art = Artwork::ORDINARY;
  int objects = 0;    // crates dealt onto each board
  int items = 0;      // sand bags
  std::string board;  // 49 of 0-5 and 'o'; else a dealt board
  bool startOnResult = false;
  std::optional<std::int64_t> score, tokens, games;
  // How the game moves: each animation's length in milliseconds, 0 leaving it out. Without
  // `motion` every change shows at once.
  bool motion = false;
  int burst = 200, rise = 300, slide = 300, fade = 300, count = 1500;
  // What is laid over the game: an advertisement before the listed games (1 is the first; every
  // game when `adAll`), shown for `adTime` ms (0: until closed) with its close button after
  // `adClose` ms; a banner over the board's `bannerColumns` left columns; a "Still there?" box.
  bool adAll = false;
  std::vector<std::int64_t> adGames;
  int adClose = 3000, adTime = 6000;
  std::optional<CoverTimes> banner, still;
  int bannerColumns = 3;
  // The host's own: how much larger than the canvas it draws, smoothed, as a browser at that
  // device scale does.
  double scale = 1.0;
  // The host's own: where its window's outer corner goes on the screen.
  std::optional<int> left, top;
};

// Reads "seed=7&layout=facebook&size=small" (a leading '?' allowed). `randomSeed` is the seed
// when the text names none.
PracticeOptions parseOptions(const std::string& query, std::uint32_t randomSeed);

}  // namespace vantro::practice

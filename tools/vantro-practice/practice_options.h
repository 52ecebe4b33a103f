#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "practice_geometry.h"

namespace vantro::practice {

// The page's two drawings of the game: the one Vantro carries pictures of, and the other one
// (`art=alt`), with the same geometry and tested colours, that Vantro has to be taught.
enum class Artwork { ORDINARY, ALT };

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
  // The host's own: where its window's outer corner goes on the screen.
  std::optional<int> left, top;
};

// Reads "seed=7&layout=facebook&size=small" (a leading '?' allowed). `randomSeed` is the seed
// when the text names none.
PracticeOptions parseOptions(const std::string& query, std::uint32_t randomSeed);

}  // namespace vantro::practice

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/screen/game_scale.h"
#include "core/teach/taught_patterns.h"

namespace vantro {

struct DigitLesson {
  bool accepted = false;
  std::string message;  // why not, or what was learned
  int patternsAdded = 0;
};

// Learns the digit glyphs of a result screen from the two numbers the user reads off it: cuts
// the score and the tokens wherever the readers look for them, pairs each glyph with its typed
// digit, adds a pattern for every glyph the readers do not yet read right, and reads both numbers
// back with the new patterns. On any refusal `patterns` is left as it was.
// A capture brought back from the scale `shownAt` has lost the digits' exact colours at their
// edges: the digits are then told from the panel by contrast, and the numbers must also read
// back as the readers will read them at that scale.
DigitLesson teachDigits(const Bitmap& capture, ScreenPoint anchor, bool facebook,
                        std::int64_t typedScore, std::int64_t typedTokens, TaughtPatterns& patterns,
                        const std::optional<GameScale>& shownAt = std::nullopt);

}  // namespace vantro

#include "core/ocr/parse_number.h"

#include <algorithm>
#include <limits>

namespace vantro {

std::int32_t parseNumber(std::string_view text) {
  constexpr std::int64_t LARGEST = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') continue;
    // Saturating keeps a long run of misread digits from overflowing.
    value = std::min(value * 10 + (ch - '0'), LARGEST);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace vantro

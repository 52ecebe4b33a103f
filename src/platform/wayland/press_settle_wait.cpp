#include "platform/wayland/press_settle_wait.h"

#include <algorithm>

namespace vantro {

std::uint32_t PressSettleWait::limitMs() const {
  if (count_ == 0) return MAX_MS;
  const std::uint32_t longest = *std::max_element(delays_.begin(), delays_.begin() + count_);
  return std::clamp(longest * 2, MIN_MS, MAX_MS);
}

void PressSettleWait::seen(std::uint32_t delayMs) {
  // Kept below MAX_MS so that doubling it cannot overflow.
  delays_[next_] = std::min(delayMs, MAX_MS);
  next_ = (next_ + 1) % REMEMBERED;
  count_ = std::min(count_ + 1, REMEMBERED);
}

}  // namespace vantro

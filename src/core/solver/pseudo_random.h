#pragma once

#include <cstdint>

namespace vantro {

// The classic C runtime generator: a linear congruential sequence yielding 0..32767. Each thread
// that draws owns one; the search seeds its own from the calendar time at every start.
class PseudoRandom {
 public:
  static constexpr std::int32_t MAX_VALUE = 32767;

  explicit PseudoRandom(std::uint32_t seed = 1) : state_(seed) {}

  void seed(std::uint32_t seed) { state_ = seed; }

  std::int32_t next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<std::int32_t>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_;
};

}  // namespace vantro

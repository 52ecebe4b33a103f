#pragma once

#include <cstdint>

namespace vantro::practice {

// The page's seeded generator, bit for bit: a seed deals the same boards and sand bags here as in
// the browser, so a host and a page started alike show the same game.
class PracticeRandom {
 public:
  explicit PracticeRandom(std::uint32_t seed) : state_(seed) {}

  // A uniform 32-bit value; the page divides it by 2^32.
  std::uint32_t next() {
    state_ += 0x6d2b79f5u;
    std::uint32_t t = state_;
    t = (t ^ (t >> 15)) * (t | 1u);
    t ^= t + (t ^ (t >> 7)) * (t | 61u);
    return t ^ (t >> 14);
  }
  // floor(next() / 2^32 * n), exactly as the page's double arithmetic gives it.
  std::int32_t below(std::int32_t n) {
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(next()) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::uint32_t state_;
};

}  // namespace vantro::practice

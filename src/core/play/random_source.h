#pragma once

#include <cstdint>
#include <random>

namespace vantro {

// Non-negative pseudo-random integers, as the C runtime's rand() gives them. Injected where the
// game screen picks random click points, so tests can fix the sequence.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A value in [0, 32767].
  virtual int next() = 0;
};

// A seeded generator for the running program.
class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
  int next() override { return static_cast<int>(engine_() % 32768U); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace vantro

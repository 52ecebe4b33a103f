#pragma once

#include <cstddef>
#include <vector>

#include "core/play/random_source.h"

namespace vantro {

// Replays a fixed list of values, round and round; 0 when the list is empty.
class FixedRandom final : public RandomSource {
 public:
  explicit FixedRandom(std::vector<int> values = {}) : values_(std::move(values)) {}
  int next() override {
    if (values_.empty()) return 0;
    return values_[index_++ % values_.size()];
  }

 private:
  std::vector<int> values_;
  std::size_t index_ = 0;
};

}  // namespace vantro

#pragma once

#include <cstdint>

namespace vantro {

// What the user asks of the solver: how many balloons it may leave (0, 5 or 10), which also sets
// its time budget, and whether it searches exactly or by random playouts.
struct SearchGoal {
  std::int32_t targetRemaining = 0;
  bool exact = true;

  friend bool operator==(const SearchGoal&, const SearchGoal&) = default;
};

}  // namespace vantro

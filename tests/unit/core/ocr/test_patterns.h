#pragma once

#include <cstdint>
#include <vector>

namespace vantro::test {

// The first pattern of each section, as the game's fonts give them; tests use their own table
// so that patterns added to the program's table later cannot change what a case expects.
inline const std::vector<std::int32_t> ONE_2001_PATTERN = {
    4, 1, 1, 0, 3, 2, 1, 0, 2, 3, 1, 0, 1, 1, 2, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0,
    4, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0, 4, 1, 1, 0, -1};
inline const std::vector<std::int32_t> ONE_2003_PATTERN = {5, 4, 5, 0,  5, 4, 5, 0,  5, 4, 5, 0, 5,
                                                           4, 5, 0, 5,  4, 5, 0, 5,  4, 5, 0, 1, 12,
                                                           1, 0, 1, 12, 1, 0, 1, 12, 1, 0, -1};

inline std::vector<std::int32_t> twoSectionTable() {
  std::vector<std::int32_t> table = {2001, 2, 1};
  table.insert(table.end(), ONE_2001_PATTERN.begin(), ONE_2001_PATTERN.end());
  table.insert(table.end(), {2000, 2003, 2, 0});
  table.insert(table.end(), ONE_2003_PATTERN.begin(), ONE_2003_PATTERN.end());
  table.push_back(2000);
  return table;
}

}  // namespace vantro::test

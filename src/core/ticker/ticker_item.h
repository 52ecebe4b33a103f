#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace vantro {

// One entry of the ticker file: a news line with the window of local time in which it is shown
// and the number of one-second ticks it stays.
struct TickerItem {
  // Broken-down local times as read from the file, daylight saving left for mktime to decide.
  // Out-of-range fields (a month of 13, a day of 0) are left for mktime to roll over when the
  // time is converted.
  std::tm start{};
  std::tm end{};
  std::int32_t count = 0;  // ticks numbered below it show the entry; 0 or less: never shown
  std::string category;    // compared case-sensitively with the wanted categories
  std::string text;        // the news line, 8-bit text as the file holds it
};

// The result of reading a ticker file.
struct TickerFile {
  std::vector<TickerItem> items;  // the complete records, in file order
  // False when a date-time line could not be split into date and time; the items are the
  // records completed before it.
  bool completed = true;
};

}  // namespace vantro

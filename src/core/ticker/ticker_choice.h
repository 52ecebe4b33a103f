#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "core/ticker/ticker_item.h"

namespace vantro {

// The longest line the strip shows, in bytes of the file's text: a few sentences of news. The
// line is scrolled and measured on every step, so a file with a huge line or thousands of
// entries would otherwise cost the strip in proportion to its size, for as long as it shows.
inline constexpr std::size_t MAX_TICKER_LINE_BYTES = 1024;

// An item of a wanted category, its times converted once.
struct TimedTickerItem {
  std::time_t start = 0;
  std::time_t end = 0;
  std::int32_t count = 0;
  std::string text;
};

// The items of the wanted categories, in file order, with their local times converted by mktime.
std::vector<TimedTickerItem> timedTickerItems(const std::vector<TickerItem>& items,
                                              std::span<const std::string> categories);

// The line the strip shows at tick `tickNumber` (0 at the start, then one more each second):
// the texts of the items, in file order, joined with " ... ", that
// - have a category equal to one of `categories` (whole texts, letter case counts),
// - have `now` (calendar seconds) within their start and end, both included, their local times
//   converted by mktime,
// - and have `tickNumber` below their count.
// Empty when no item qualifies. A line longer than MAX_TICKER_LINE_BYTES is cut there (never
// inside a UTF-8 character); the items that no longer fit wait for the ones before them to go.
std::string chooseTickerLine(const std::vector<TickerItem>& items,
                             std::span<const std::string> categories, std::int32_t tickNumber,
                             std::int64_t now);
std::string chooseTickerLine(const std::vector<TimedTickerItem>& items, std::int32_t tickNumber,
                             std::int64_t now);

}  // namespace vantro

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/ticker/ticker_item.h"

namespace vantro {

// The line the strip shows at tick `tickNumber` (0 at the start, then one more each second):
// the texts of the items, in file order, joined with " ... ", that
// - have a category equal to one of `categories` (whole texts, letter case counts),
// - have `now` (calendar seconds) within their start and end, both included, their local times
//   converted by mktime,
// - and have `tickNumber` below their count.
// Empty when no item qualifies.
std::string chooseTickerLine(const std::vector<TickerItem>& items,
                             std::span<const std::string> categories, std::int32_t tickNumber,
                             std::int64_t now);

}  // namespace vantro

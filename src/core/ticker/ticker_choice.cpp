#include "core/ticker/ticker_choice.h"

#include <algorithm>
#include <ctime>

namespace vantro {
namespace {

// mktime normalises its argument, so it works on a copy; the items stay as the file gave them
// and give the same absolute time every second.
std::time_t absoluteTime(const std::tm& local) {
  std::tm copy = local;
  return std::mktime(&copy);
}

}  // namespace

std::string chooseTickerLine(const std::vector<TickerItem>& items,
                             std::span<const std::string> categories, std::int32_t tickNumber,
                             std::int64_t now) {
  const auto nowTime = static_cast<std::time_t>(now);
  std::string line;
  for (const TickerItem& item : items) {
    const bool wanted =
        std::find(categories.begin(), categories.end(), item.category) != categories.end();
    if (!wanted || tickNumber >= item.count) continue;
    if (std::difftime(nowTime, absoluteTime(item.start)) < 0 ||
        std::difftime(absoluteTime(item.end), nowTime) < 0) {
      continue;
    }
    if (!line.empty()) line += " ... ";
    line += item.text;
  }
  return line;
}

}  // namespace vantro

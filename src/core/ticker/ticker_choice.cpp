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

// Cuts a line to `limit` bytes, backing off to the start of a UTF-8 character.
void cutLine(std::string& line, std::size_t limit) {
  if (line.size() <= limit) return;
  std::size_t cut = limit;
  for (int back = 0;
       back < 3 && cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0u) == 0x80u; ++back)
    --cut;
  line.resize(cut);
}

}  // namespace

std::vector<TimedTickerItem> timedTickerItems(const std::vector<TickerItem>& items,
                                              std::span<const std::string> categories) {
  std::vector<TimedTickerItem> timed;
  for (const TickerItem& item : items) {
    if (std::find(categories.begin(), categories.end(), item.category) == categories.end()) {
      continue;
    }
    timed.push_back({absoluteTime(item.start), absoluteTime(item.end), item.count, item.text});
  }
  return timed;
}

std::string chooseTickerLine(const std::vector<TimedTickerItem>& items, std::int32_t tickNumber,
                             std::int64_t now) {
  const auto nowTime = static_cast<std::time_t>(now);
  std::string line;
  for (const TimedTickerItem& item : items) {
    if (tickNumber >= item.count) continue;
    if (std::difftime(nowTime, item.start) < 0 || std::difftime(item.end, nowTime) < 0) continue;
    if (!line.empty()) line += " ... ";
    line += item.text;
    if (line.size() >= MAX_TICKER_LINE_BYTES) break;
  }
  cutLine(line, MAX_TICKER_LINE_BYTES);
  return line;
}

std::string chooseTickerLine(const std::vector<TickerItem>& items,
                             std::span<const std::string> categories, std::int32_t tickNumber,
                             std::int64_t now) {
  return chooseTickerLine(timedTickerItems(items, categories), tickNumber, now);
}

}  // namespace vantro

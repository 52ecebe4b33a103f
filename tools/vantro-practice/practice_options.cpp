#include "practice_options.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace vantro::practice {
namespace {

std::map<std::string, std::string> splitQuery(const std::string& query) {
  std::map<std::string, std::string> values;
  std::stringstream in(query.starts_with('?') ? query.substr(1) : query);
  std::string pair;
  while (std::getline(in, pair, '&')) {
    const auto equals = pair.find('=');
    if (equals == std::string::npos) continue;
    values[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return values;
}

// The page's parseInt: leading digits (after an optional minus) count, anything else is absent;
// the value is then held between the limits.
std::optional<std::int64_t> integer(const std::map<std::string, std::string>& values,
                                    const std::string& name, std::int64_t low, std::int64_t high) {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  const std::string& text = found->second;
  std::size_t at = text.starts_with('-') ? 1 : 0;
  std::int64_t value = 0;
  bool digits = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    digits = true;
    value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), high + 1);
  }
  if (!digits) return std::nullopt;
  if (text.starts_with('-')) value = -value;
  return std::clamp(value, low, high);
}

}  // namespace

PracticeOptions parseOptions(const std::string& query, std::uint32_t randomSeed) {
  const auto values = splitQuery(query);
  const auto text = [&](const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  };
  PracticeOptions options;
  options.seed =
      static_cast<std::uint32_t>(integer(values, "seed", 0, 4294967295LL).value_or(randomSeed));
  options.layout = text("layout") == "facebook" ? Layout::FACEBOOK : Layout::ORDINARY;
  options.size = text("size") == "small" ? BalloonSize::SMALL : BalloonSize::LARGE;
  options.art = text("art") == "alt" ? Artwork::ALT : Artwork::ORDINARY;
  options.objects = static_cast<int>(integer(values, "objects", 0, 20).value_or(0));
  options.items = static_cast<int>(integer(values, "items", 0, 5).value_or(0));
  options.board = text("board");
  options.startOnResult = text("screen") == "result";
  options.score = integer(values, "score", 0, 99999999);
  options.tokens = integer(values, "tokens", 0, 9999999);
  options.games = integer(values, "games", 0, 1000000);
  if (const auto left = integer(values, "left", -10000, 10000))
    options.left = static_cast<int>(*left);
  if (const auto top = integer(values, "top", -10000, 10000)) options.top = static_cast<int>(*top);
  return options;
}

}  // namespace vantro::practice

/*
 * Reads the page's query string into PracticeOptions the way the page reads it. The text is split
 * into name-value pairs once; each option is then looked up by name, parsed as the page's own
 * number functions would, held to its limits, and given its default when absent or unreadable.
 * Text options take effect only on an exact match, such as "facebook" or "small", and anything
 * else keeps the default.
 */
#include "practice_options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace vantro::practice {
namespace {

std::map<std::string, std::string> splitQuery(const std::string& query) {
  std::map<std::string, std::string> values;
  // Pairs without '=' are dropped, values are kept as written without decoding, and a name given
  // twice keeps its last value.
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
    // The running value stops at high + 1 so a long run of digits cannot overflow, and the clamp
    // then brings it back: score=99999999999 stops at 100000000 and is held at 99999999.
    value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), high + 1);
  }
  if (!digits) return std::nullopt;
  // The sign is applied after the digits, so with low 0 "-12abc" gives -12 and is held at 0; "-"
  // or "abc" alone gives no value and the caller's default applies.
  if (text.starts_with('-')) value = -value;
  return std::clamp(value, low, high);
}

int milliseconds(const std::map<std::string, std::string>& values, const std::string& name,
                 int fallback, int high) {
  // An explicit 0 turns an animation off, since addPhase drops it; a missing or unreadable value
  // gives the default.
  return static_cast<int>(integer(values, name, 0, high).value_or(fallback));
}

// The page's parseInt of one comma-separated value: leading digits, else 0; never negative.
int leadingNumber(const std::string& text) {
  std::size_t at = 0;
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) at = 1;
  std::int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), 100000000);
  }
  // A negative entry reads as 0 and a '+' is skipped: "12ms" is 12, "-4" is 0.
  return negative ? 0 : static_cast<int>(value);
}

std::optional<CoverTimes> coverTimes(const std::string& text) {
  // An empty value leaves the overlay off.
  if (text.empty()) return std::nullopt;
  std::vector<int> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(leadingNumber(part));
  // Missing parts are 0 and any past the third are dropped: "5000" is {5000, 0, 0}, shown after 5
  // s until hidden, once.
  parts.resize(3, 0);
  return CoverTimes{parts[0], parts[1], parts[2]};
}

std::vector<std::int64_t> gameNumbers(const std::string& text) {
  std::vector<std::int64_t> games;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    // Number(): the whole entry must be a whole number, and only positive ones count.
    if (part.empty() || part.size() > 9 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    const std::int64_t game = std::stoll(part);
    // Zero is skipped; duplicates are kept.
    if (game > 0) games.push_back(game);
  }
  return games;
}

// A device scale such as "1.5" or "125%"; held between half and three times.
double scaleOf(const std::string& text) {
  if (text.empty()) return 1.0;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // Text that begins with no number, or that reads as infinity or NaN, gives 1.0.
  if (end == text.c_str() || !std::isfinite(value)) return 1.0;
  // "125%" becomes 1.25, while "1.5" is taken as is.
  if (*end == '%') value /= 100.0;
  return std::clamp(value, 0.5, 3.0);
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
  options.motion = text("motion") == "1";
  options.burst = milliseconds(values, "burst", 200, 5000);
  options.rise = milliseconds(values, "rise", 300, 5000);
  options.slide = milliseconds(values, "slide", 300, 5000);
  options.fade = milliseconds(values, "fade", 300, 5000);
  options.count = milliseconds(values, "count", 1500, 10000);
  options.adAll = text("ad") == "all";
  // With ad=all the list stays empty, since every game is then meant.
  if (!options.adAll) options.adGames = gameNumbers(text("ad"));
  options.adClose = milliseconds(values, "adclose", 3000, 600000);
  options.adTime = milliseconds(values, "adtime", 6000, 600000);
  options.banner = coverTimes(text("banner"));
  options.bannerColumns = static_cast<int>(integer(values, "bannercols", 1, 7).value_or(3));
  options.still = coverTimes(text("still"));
  options.scale = scaleOf(text("scale"));
  // left and top are set only when given and stay empty otherwise.
  if (const auto left = integer(values, "left", -10000, 10000))
    options.left = static_cast<int>(*left);
  if (const auto top = integer(values, "top", -10000, 10000)) options.top = static_cast<int>(*top);
  return options;
}

}  // namespace vantro::practice

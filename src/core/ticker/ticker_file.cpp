#include "core/ticker/ticker_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace vantro {
namespace {

bool isCSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A decimal integer read the way "%d" and atoi read one: white space skipped, one optional sign,
// then at least one digit. Nothing, and `pos` unchanged, when there is no digit. Values beyond
// 32 bits are clamped, where the C functions leave them undefined.
std::optional<std::int32_t> readInt(std::string_view line, std::size_t& pos) {
  std::size_t at = pos;
  while (at < line.size() && isCSpace(line[at])) ++at;
  bool negative = false;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) {
    negative = line[at] == '-';
    ++at;
  }
  if (at >= line.size() || !isDigit(line[at])) return std::nullopt;
  constexpr std::int64_t LIMIT = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t value = 0;
  for (; at < line.size() && isDigit(line[at]); ++at) {
    if (value < LIMIT) value = value * 10 + (line[at] - '0');
  }
  if (value > LIMIT) value = LIMIT;
  if (!negative && value == LIMIT) value = LIMIT - 1;
  pos = at;
  return static_cast<std::int32_t>(negative ? -value : value);
}

// Reads "a<separator>b<separator>c..." as a scanf format of "%d" fields does: reading stops at the
// first field or separator that does not match; fields not reached stay 0.
template <std::size_t N>
void readFields(std::string_view line, std::size_t pos, char separator, std::int32_t (&fields)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) {
      if (pos >= line.size() || line[pos] != separator) return;
      ++pos;
    }
    const std::optional<std::int32_t> value = readInt(line, pos);
    if (!value) return;
    fields[i] = *value;
  }
}

// value - offset, stopping at the lowest int instead of overflowing on an absurd year.
int lessBy(std::int32_t value, std::int32_t offset) {
  constexpr std::int64_t LOWEST = std::numeric_limits<std::int32_t>::min();
  return static_cast<int>(std::max(std::int64_t{value} - offset, LOWEST));
}

// One date-time line into `time`; false when the line has neither a blank nor a "-" between
// date and time.
bool readDateTime(std::string_view line, std::tm& time) {
  std::int32_t date[3] = {0, 0, 0};  // month, day, year
  readFields(line, 0, '/', date);

  std::size_t at = line.find_first_of(" \t");
  if (at == std::string_view::npos) at = line.find('-');
  if (at == std::string_view::npos) return false;
  while (at < line.size() && (isBlank(line[at]) || line[at] == '-')) ++at;

  std::int32_t clock[2] = {0, 0};  // hour, minute
  readFields(line, at, ':', clock);
  const std::size_t m = line.find('M', at);
  // `at` is past the separator, so the "P" before an "M" found here is still on the line.
  const char meridiem = m != std::string_view::npos ? line[m - 1] : '\0';
  if (meridiem == 'P' && clock[0] >= 1 && clock[0] <= 11) clock[0] += 12;
  // On a twelve-hour clock 12 AM is midnight and 12 PM noon.
  if (meridiem == 'A' && clock[0] == 12) clock[0] = 0;

  time = std::tm{};
  time.tm_min = clock[1];
  time.tm_hour = clock[0];
  time.tm_mday = date[1];
  time.tm_mon = lessBy(date[0], 1);
  time.tm_year = lessBy(date[2], 1900);
  // The maker writes the local time of the day; taking it as standard time would start every
  // entry an hour late while daylight saving is in force, so mktime decides.
  time.tm_isdst = -1;
  return true;
}

}  // namespace

TickerFile parseTickerFile(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  TickerFile file;
  TickerItem item;
  int k = 0;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(begin, end - begin);
    begin = text.find_first_not_of("\r\n", end);
    if (begin == std::string_view::npos) begin = text.size();
    if (line.empty()) continue;

    ++k;
    switch (k) {
      case 1:
      case 2:
        if (!readDateTime(line, k == 1 ? item.start : item.end)) {
          file.completed = false;
          return file;
        }
        break;
      case 3: {
        std::size_t pos = 0;
        item.count = readInt(line, pos).value_or(0);
        break;
      }
      case 4:
        item.category = std::string(line);
        break;
      default:
        item.text = std::string(line);
        file.items.push_back(std::move(item));
        item = TickerItem{};
        k = 0;
        break;
    }
  }
  return file;
}

}  // namespace vantro

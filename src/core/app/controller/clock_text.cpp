#include "core/app/controller/clock_text.h"

#include <cmath>
#include <cstdio>

namespace vantro {
namespace {

constexpr double SECONDS_PER_DAY = 86400.0;
// Days from 30 December 1899 to 1 January 1970.
constexpr double UNIX_EPOCH_DAYS = 25569.0;

}  // namespace

DateTime dateTimeOfCalendarSeconds(std::int64_t seconds) {
  return {UNIX_EPOCH_DAYS + static_cast<double>(seconds) / SECONDS_PER_DAY, true};
}

std::string elapsedClockText(const DateTime& start, const DateTime& now) {
  const double spanDays = now.days - start.days;
  // Rounded to the second: the day fraction of whole seconds is not exact in binary.
  auto seconds = static_cast<std::int64_t>(std::llround(spanDays * SECONDS_PER_DAY));
  if (seconds < 0) seconds = 0;
  const std::int64_t timeOfDay = seconds % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(timeOfDay / 3600),
                static_cast<int>(timeOfDay / 60 % 60), static_cast<int>(timeOfDay % 60));
  return text;
}

}  // namespace vantro

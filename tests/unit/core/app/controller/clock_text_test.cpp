/*
 * Checks elapsed time shown as a time of day, and calendar seconds turned into a day count with a
 * fraction.
 */
#include "core/app/controller/clock_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

TEST(ClockTextTest, ElapsedTimeReadAsATimeOfDay) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // A full day wraps back to 00:00:00, 90000 s shows 01:00:00, and an end before the start shows
  // 00:00:00.
  const std::vector<Case> cases = {
      {0, "00:00:00"},     {5, "00:00:05"},     {59, "00:00:59"},
      {60, "00:01:00"},    {3723, "01:02:03"},  {86399, "23:59:59"},
      {86400, "00:00:00"}, {90000, "01:00:00"}, {-30, "00:00:00"},
  };
  const std::int64_t start = 1'700'000'123;
  for (const Case& c : cases) {
    EXPECT_EQ(elapsedClockText(dateTimeOfCalendarSeconds(start),
                               dateTimeOfCalendarSeconds(start + c.seconds)),
              c.text)
        << c.seconds;
  }
}

TEST(ClockTextTest, CalendarSecondsAsDaysSince1899) {
  // Half a day, 43200 seconds, adds 0.5 to the 25569 days at second zero.
  EXPECT_DOUBLE_EQ(dateTimeOfCalendarSeconds(0).days, 25569.0);
  EXPECT_DOUBLE_EQ(dateTimeOfCalendarSeconds(43200).days, 25569.5);
  EXPECT_TRUE(dateTimeOfCalendarSeconds(0).valid);
}

}  // namespace
}  // namespace vantro

#pragma once

#include <cstdint>
#include <string>

#include "core/app/controller/controller_state.h"

namespace vantro {

// The date-time of a calendar second (seconds since 1970-01-01).
DateTime dateTimeOfCalendarSeconds(std::int64_t seconds);

// The elapsed auto-play time as the clock slot shows it: "%H:%M:%S" of the span read as a time
// of day, so a span of a day or more wraps. A span below zero (the calendar was set back) shows
// as 00:00:00.
std::string elapsedClockText(const DateTime& start, const DateTime& now);

}  // namespace vantro

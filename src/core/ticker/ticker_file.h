#pragma once

#include <string_view>

#include "core/ticker/ticker_item.h"

namespace vantro {

// Reads the ticker file's text into records of five lines: start date-time, end date-time,
// display count, category, news text.
//
// - The text ends at its first NUL byte. Lines are separated by any run of CR and LF bytes;
//   empty lines do not count.
// - A date-time line holds "month/day/year", then one or more blanks or "-", then "hour:minute",
//   optionally followed by "PM", which moves an hour of 1 to 11 into the afternoon
//   ("12/24/2019 6:30 PM" and "12/24/2019-18:30" are the same time), or "AM", which makes an
//   hour of 12 midnight. The time is local, daylight saving as the C library has it there. Numbers
//   are read as "%d" reads them; a field that cannot be read is 0. A date-time line with neither a
//   blank nor a
//   "-" ends the reading: the records completed before it are returned, marked not completed.
// - The count is the line's leading decimal integer, as atoi reads it; no digits read as 0.
// - Lines after the last complete record are ignored.
// Numbers beyond 32 bits are clamped. Never fails; linear in the length of the text.
TickerFile parseTickerFile(std::string_view text);

}  // namespace vantro

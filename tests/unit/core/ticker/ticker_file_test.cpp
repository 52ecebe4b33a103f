/*
 * These tests pin parseTickerFile. It drops empty lines, whether they end in LF, CR or CR LF,
 * stops at the first NUL byte and takes the remaining lines five at a time: start, end, count,
 * category, text. Date-time lines go into std::tm with fields as written and tm_isdst -1, leaving
 * normalisation and daylight saving to mktime, while the count is read like atoi but clamped to 32
 * bits. A date-time line with no blank or dash ends the reading and clears `completed`; LocalZone
 * switches TZ so that the mktime of read times can be checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/ticker/ticker_file.h"

namespace vantro {
namespace {

using namespace std::string_literals;

// The fields of a broken-down time the file sets: year, month (1..12 as written), day, hour,
// minute.
struct DateTime {
  // The month is written 1..12 while tm_mon holds 0..11, and the year is the full year while
  // tm_year holds year - 1900.
  int year, month, day, hour, minute;
};

// Seconds are never written in the file, so tm_sec is always expected to be 0.
void expectTime(const std::tm& time, const DateTime& expected) {
  EXPECT_EQ(time.tm_year + 1900, expected.year);
  EXPECT_EQ(time.tm_mon + 1, expected.month);
  EXPECT_EQ(time.tm_mday, expected.day);
  EXPECT_EQ(time.tm_hour, expected.hour);
  EXPECT_EQ(time.tm_min, expected.minute);
  EXPECT_EQ(time.tm_sec, 0);
  EXPECT_EQ(time.tm_isdst, -1) << "daylight saving is left to mktime";
}

// A record whose end date-time line is `endLine`, the rest fixed.
std::string recordEndingAt(const std::string& endLine) {
  // Only the end line varies; the start, count 3, category ALL and text are fixed, so each case
  // yields exactly one record.
  return "1/2/2019 1:00\n" + endLine + "\n3\nALL\nnews\n";
}

struct DateTimeCase {
  const char* what;
  std::string line;
  DateTime expected;
};

// PM adds 12 only to hours 1..11, so 6 PM gives 18 while 0, 12 and 13 stay as they are, and 12 AM
// gives 0. Only upper-case AM and PM count. A year is kept with all its digits and never widened.
// For year -2147483648, subtracting 1900 would fall below the lowest int, so tm_year stays at
// INT_MIN. Parts that cannot be read become 0, and a date cut short keeps the month and day it
// read.
TEST(TickerFileTest, ReadsDateTimeLines) {
  const std::vector<DateTimeCase> cases = {
      {"PM moves the hour into the afternoon", "12/24/2019 6:30 PM", {2019, 12, 24, 18, 30}},
      {"a dash separates like a blank", "12/24/2019-18:30", {2019, 12, 24, 18, 30}},
      {"12 PM stays noon", "12/24/2019 12:15 PM", {2019, 12, 24, 12, 15}},
      {"AM leaves the hour", "12/24/2019 6:30 AM", {2019, 12, 24, 6, 30}},
      {"12 AM is midnight", "12/24/2019 12:15 AM", {2019, 12, 24, 0, 15}},
      {"12 AM without a blank before it", "12/24/2019 12:00AM", {2019, 12, 24, 0, 0}},
      {"12 without AM or PM is noon", "12/24/2019 12:15", {2019, 12, 24, 12, 15}},
      {"PM without a blank before it", "12/24/2019 6:30PM", {2019, 12, 24, 18, 30}},
      {"lower-case pm is not PM", "12/24/2019 6:30 pm", {2019, 12, 24, 6, 30}},
      {"hour 0 with PM stays 0", "12/24/2019 0:05 PM", {2019, 12, 24, 0, 5}},
      {"hour 13 with PM stays 13", "12/24/2019 13:05 PM", {2019, 12, 24, 13, 5}},
      {"a run of blanks and dashes", "12/24/2019 - -\t6:30 PM", {2019, 12, 24, 18, 30}},
      {"the year with all its digits", "1/2/12345 1:02", {12345, 1, 2, 1, 2}},
      {"two-digit year is taken as written", "1/2/19 1:02", {19, 1, 2, 1, 2}},
      {"out-of-range fields are kept for mktime", "13/0/2019 25:61", {2019, 13, 0, 25, 61}},
      {"lowest year stops at the lowest int",
       "1/1/-2147483648 1:00",
       {std::numeric_limits<int>::min() + 1900, 1, 1, 1, 0}},
      {"unreadable date reads as zeros", "soon 6:30", {0, 0, 0, 6, 30}},
      {"date cut short keeps what was read", "12/24 6:30", {0, 12, 24, 6, 30}},
      {"unreadable time reads as zeros", "12/24/2019 noon", {2019, 12, 24, 0, 0}},
      {"time without minutes", "12/24/2019 7 PM", {2019, 12, 24, 19, 0}},
  };
  for (const DateTimeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TickerFile file = parseTickerFile(recordEndingAt(c.line));
    // Each line here has a blank or dash after its date, so it never ends the reading.
    ASSERT_EQ(file.items.size(), 1u);
    EXPECT_TRUE(file.completed);
    expectTime(file.items[0].end, c.expected);
  }
}

// Sets the process's local time zone for one test and puts the previous one back.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    // The string getenv returns may be overwritten by the next change to TZ, so it is copied into
    // saved_ before set runs.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    set(zone);
  }
  // If TZ was unset before, it is removed again rather than left empty (on Windows an empty value
  // is passed instead).
  ~LocalZone() { set(saved_ ? saved_->c_str() : nullptr); }
  LocalZone(const LocalZone&) = delete;
  LocalZone& operator=(const LocalZone&) = delete;

 private:
  // tzset runs after each change so that localtime and mktime see the new zone at once.
  static void set(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone ? zone : "");
    _tzset();
#else
    if (zone) {
      ::setenv("TZ", zone, 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
#endif
  }
  // Empty when TZ was not set at all.
  std::optional<std::string> saved_;
};

TEST(TickerFileTest, TimesAreLocalWithDaylightSavingInSummer) {
#ifdef _WIN32
  // The C runtime of the Windows build, under Wine, applies no summer time to a TZ setting, so
  // there is nothing to check; the system's own zone decides there.
  GTEST_SKIP() << "the Windows C runtime applies no summer time to TZ";
#endif
  // Central European time, with its summer time.
  const LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Case {
    const char* line;
    std::time_t expected;  // seconds since 1970 UTC
  };
  const std::vector<Case> cases = {
      {"7/15/2024 6:00 PM", 1721059200},   // 16:00 UTC in summer
      {"1/15/2024 6:00 PM", 1705338000},   // 17:00 UTC in winter
      {"7/15/2024 12:30 AM", 1720996200},  // half past midnight, 22:30 UTC the day before
      {"7/15/2024 12:30 PM", 1721039400},  // half past noon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TickerFile file = parseTickerFile(recordEndingAt(c.line));
    ASSERT_EQ(file.items.size(), 1u);
    // A copy, because mktime rewrites the struct it is given.
    std::tm end = file.items[0].end;
    EXPECT_EQ(std::mktime(&end), c.expected);
  }
}

struct CountCase {
  const char* what;
  std::string line;
  std::int32_t expected;
};

TEST(TickerFileTest, ReadsTheCountAsAtoiDoes) {
  // The count keeps atoi's handling of blanks, signs and trailing text, so a line with no digits
  // gives 0. A value beyond 32 bits saturates at the int32 limits rather than wrapping.
  const std::vector<CountCase> cases = {
      {"plain", "3", 3},
      {"leading blanks and trailing junk", "  12 seconds", 12},
      {"sign", "-4", -4},
      {"plus sign", "+4", 4},
      {"no digits", "many", 0},
      {"sign without digits", "-x", 0},
      {"beyond 32 bits is clamped", "99999999999999999999", std::numeric_limits<int32_t>::max()},
      {"far below is clamped", "-99999999999999999999", std::numeric_limits<int32_t>::min()},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The text line has no line break after it and still completes the record.
    const TickerFile file = parseTickerFile("1/2/2019 1:00\n1/3/2019 1:00\n" + c.line + "\nALL\nx");
    ASSERT_EQ(file.items.size(), 1u);
    EXPECT_EQ(file.items[0].count, c.expected);
  }
}

// What a whole file reads as: the categories and texts of its records, and the completed flag.
struct FileCase {
  const char* what;
  std::string text;
  // A flat list, two entries per record, so a whole file compares in one EXPECT_EQ.
  std::vector<std::string> categoriesAndTexts;  // category, text, category, text, ...
  bool completed;
};

TEST(TickerFileTest, SplitsFilesIntoRecordsOfFiveLines) {
  const std::string a = "1/1/2019 1:00\n1/2/2019 1:00\n5\nALL\nfirst news\n";
  const std::string b = "1/1/2019 1:00\n1/2/2019 1:00\n5\nPOGO\nsecond news\n";
  // Empty lines are dropped before grouping, and a trailing group of fewer than five lines is
  // ignored with `completed` still true. Category and text keep their blanks. A NUL ends the text
  // with `completed` true, so a record it splits is lost. A date-time line with no blank or dash,
  // as a start or end line, sets `completed` false and drops every later record, even a complete
  // one.
  const std::vector<FileCase> cases = {
      {"two records", a + b, {"ALL", "first news", "POGO", "second news"}, true},
      {"empty file", "", {}, true},
      {"CR LF line ends",
       "1/1/2019 1:00\r\n1/2/2019 1:00\r\n5\r\nALL\r\nfirst news\r\n",
       {"ALL", "first news"},
       true},
      {"CR line ends",
       "1/1/2019 1:00\r1/2/2019 1:00\r5\rALL\rfirst news\r",
       {"ALL", "first news"},
       true},
      {"empty lines do not count",
       "\n\n1/1/2019 1:00\n\r\n\r1/2/2019 1:00\n5\n\nALL\n\n\nfirst news\n\n",
       {"ALL", "first news"},
       true},
      {"no line break at the end", a.substr(0, a.size() - 1), {"ALL", "first news"}, true},
      {"leftover lines are ignored",
       a + "1/1/2019 1:00\n1/2/2019 1:00\n5\nALL\n",
       {"ALL", "first news"},
       true},
      {"category and text kept whole, blanks and all",
       "1/1/2019 1:00\n1/2/2019 1:00\n5\n POGO \n  two  words \n",
       {" POGO ", "  two  words "},
       true},
      {"the text ends at a NUL byte", a + "\0"s + b, {"ALL", "first news"}, true},
      {"a NUL byte inside a record leaves it incomplete",
       a + b.substr(0, 14) + "\0"s + b.substr(14),
       {"ALL", "first news"},
       true},
      {"a date-time line without blank or dash ends the reading",
       a + "1/1/2019\n1/2/2019 1:00\n5\nPOGO\nsecond news\n" + b,
       {"ALL", "first news"},
       false},
      {"an end date-time line without separator too",
       a + "1/1/2019 1:00\n1/2/2019\n5\nX\ny\n",
       {"ALL", "first news"},
       false},
      {"a first line without separator gives nothing", "garbage\n" + a, {}, false},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TickerFile file = parseTickerFile(c.text);
    std::vector<std::string> read;
    for (const TickerItem& item : file.items) {
      read.push_back(item.category);
      read.push_back(item.text);
    }
    EXPECT_EQ(read, c.categoriesAndTexts);
    EXPECT_EQ(file.completed, c.completed);
  }
}

TEST(TickerFileTest, ReadsEveryFieldOfARecord) {
  const TickerFile file =
      parseTickerFile("12/24/2019 6:30 PM\n12/31/2019-23:59\n3\nPUZZLE\nMerry Christmas!");
  ASSERT_EQ(file.items.size(), 1u);
  const TickerItem& item = file.items[0];
  expectTime(item.start, {2019, 12, 24, 18, 30});
  expectTime(item.end, {2019, 12, 31, 23, 59});
  EXPECT_EQ(item.count, 3);
  EXPECT_EQ(item.category, "PUZZLE");
  EXPECT_EQ(item.text, "Merry Christmas!");
}

}  // namespace
}  // namespace vantro

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantro {

// What a bug report file says. Texts are UTF-8.
struct BugReportFacts {
  std::string version;               // Vantro's version
  std::string origin;                // where the user opened the report from
  std::string written;               // when the report was saved, ISO 8601 in UTC
  std::vector<std::string> desktop;  // lines that describe the desktop
  std::uint64_t gameWindow = 0;
  std::string pictureNote;  // the picture's file name, or why there is none
  std::string description;  // the user's own words
};

// The report file's text: a header of facts, then the user's description as typed.
std::string bugReportText(const BugReportFacts& facts);

}  // namespace vantro

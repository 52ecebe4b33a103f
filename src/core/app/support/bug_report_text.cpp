/*
 * Turns a bug report's facts into the file's text: one header line per fact, then the description
 * as typed, the whole ending in a newline.
 */
#include "core/app/support/bug_report_text.h"

#include <cstdio>

namespace vantro {

std::string bugReportText(const BugReportFacts& facts) {
  std::string window = "none known";
  if (facts.gameWindow != 0) {
    char hex[24];
    // A window id of 4096 is written as 0x1000. Twenty-four bytes hold any 64-bit value with its
    // prefix and terminator.
    std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(facts.gameWindow));
    window = hex;
  }
  std::string text = "Vantro bug report\n";
  text += "Version: Vantro " + facts.version + "\n";
  text += "Opened from: " + facts.origin + "\n";
  text += "Written: " + facts.written + "\n";
  for (const std::string& line : facts.desktop) text += line + "\n";
  text += "Game window: " + window + "\n";
  text += "Picture of the game window: " + facts.pictureNote + "\n";
  text += "\nWhat happened:\n";
  text += facts.description;
  if (text.back() != '\n') text += '\n';
  return text;
}

}  // namespace vantro

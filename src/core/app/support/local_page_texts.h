#pragma once

#include <string>

namespace vantro {

// What the user is told when a page shipped with Vantro cannot be shown, the same in every
// front end.
inline constexpr const char* INSTRUCTIONS_TITLE = "Instructions";

inline std::string instructionsMissingText(const std::string& expected) {
  return "Vantro's instructions were not found. They belong in\n" + expected;
}

// The page was found, but no browser could be started to show it.
inline std::string noBrowserText(const std::string& page) {
  return "No web browser could be started to show " + page + ".";
}

}  // namespace vantro

#pragma once

#include <array>
#include <cstdint>
#include <string>

// The captions and lists of the options dialog.
namespace vantro::options_texts {

inline constexpr char CAPTION[] = "Program options";

// Play Time entries by choice index; the last one sets no limit.
inline constexpr std::array<const char*, 7> PLAY_TIME_ENTRIES = {
    "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
inline constexpr int NEVER_STOP_INDEX = 6;

// "Try for" entries by choice index, already in sorted order.
inline constexpr std::array<const char*, 3> TRY_FOR_ENTRIES = {"0", "5 or less", "any number of"};

inline constexpr int SPEED_MIN = 1;
inline constexpr int SPEED_MAX = 10;
inline constexpr int SPEED_DEFAULT = 4;

// The caption of the Play Speed group, naming the slider's position.
inline std::string speedText(std::int32_t position) {
  return "Play Speed        " + std::to_string(position) + "  ";
}

}  // namespace vantro::options_texts

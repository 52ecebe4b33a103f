#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/config/options.h"

// The texts of the options form that every options dialog shows the same way.
namespace vantro::options_texts {

inline constexpr char CAPTION[] = "Program options";

// Play Time entries by choice index; the last one, at PLAY_TIME_NEVER_STOP, sets no limit.
inline constexpr std::array<const char*, 7> PLAY_TIME_ENTRIES = {
    "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
static_assert(PLAY_TIME_ENTRIES.size() == PLAY_TIME_NEVER_STOP + 1);

// "Try for" entries by choice index, already in sorted order.
inline constexpr std::array<const char*, 3> TRY_FOR_ENTRIES = {"0", "5 or less", "any number of"};
static_assert(TRY_FOR_ENTRIES.size() == TRY_FOR_TARGETS.size());

// What "Perfect play" does, beside its check box.
inline constexpr char EXACT_SOLVE_DESCRIPTION[] =
    "Search every possible game instead of sampling random ones: the best result, most games "
    "in well under a second";

// The caption of the Play Speed group, naming the slider's position.
inline std::string speedText(std::int32_t position) {
  return "Play Speed        " + std::to_string(position) + "  ";
}

}  // namespace vantro::options_texts

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vantro {

// The user's options. Field names are the names of their keys in the configuration file.
// One instance lives for the whole run, owned by the application.
struct Options {
  std::int32_t PlaySpeed = 4;   // 1 fastest .. 10 slowest; pause between moves = PlaySpeed * 301 ms
  bool AlwaysHint = true;       // hint shown on every monitor step
  bool MinimizeToTray = false;  // minimising hides the window into the tray
  bool AlwaysOnTop = true;      // main window kept on top
  bool AlwaysPlayAgain = true;  // auto-play clicks the play-again button
  std::int32_t PlayTime = 6;    // 0..5: 1, 2, 4, 8, 16, 24 hours; 6: never stop
  bool PlaySoundOnStart2 = false;  // play SoundFile at start-up
  std::string SoundFile = "Quillet.wav";
  bool alwayspow = false;        // kept in the file; nothing depends on it
  std::int32_t numbersolve = 0;  // "Try for": 0 -> 0, 1 -> 5, 2 -> 10 balloons left
  bool exactsolve = false;       // search with the exact solver instead of random playouts

  bool operator==(const Options&) const = default;
};

// The "Try for" choices ("0", "5 or less", "any number of") by their index in `numbersolve`: the
// number of balloons the solver is content to leave.
inline constexpr std::array<std::int32_t, 3> TRY_FOR_TARGETS = {0, 5, 10};

// The number of balloons the solver is content to leave for a "Try for" choice index; 0 for an
// index out of range.
inline constexpr std::int32_t targetRemainingFor(std::int32_t numbersolve) {
  if (numbersolve < 0 || numbersolve >= static_cast<std::int32_t>(TRY_FOR_TARGETS.size())) {
    return 0;
  }
  return TRY_FOR_TARGETS[static_cast<std::size_t>(numbersolve)];
}

// The "Try for" choice index of a number of balloons to leave; 0 for a number no choice offers.
inline constexpr std::int32_t numbersolveFor(std::int32_t target) {
  for (std::size_t index = 0; index < TRY_FOR_TARGETS.size(); ++index) {
    if (TRY_FOR_TARGETS[index] == target) return static_cast<std::int32_t>(index);
  }
  return 0;
}

}  // namespace vantro

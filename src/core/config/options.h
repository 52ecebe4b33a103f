#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vantro {

// The play speed's range and default: the pause between auto-play moves is PlaySpeed * 301 ms.
inline constexpr std::int32_t PLAY_SPEED_MIN = 1;
inline constexpr std::int32_t PLAY_SPEED_MAX = 10;
inline constexpr std::int32_t PLAY_SPEED_DEFAULT = 4;

// The Play Time choice that sets no limit ("Never Stop"); the choices below it are limits.
inline constexpr std::int32_t PLAY_TIME_NEVER_STOP = 6;

// The user's options. Field names are the names of their keys in the configuration file.
// One instance lives for the whole run, owned by the application.
struct Options {
  std::int32_t PlaySpeed = PLAY_SPEED_DEFAULT;   // 1 fastest .. 10 slowest
  bool AlwaysHint = true;                        // hint shown on every monitor step
  bool MinimizeToTray = false;                   // minimising hides the window into the tray
  bool AlwaysOnTop = true;                       // main window kept on top
  bool AlwaysPlayAgain = true;                   // auto-play clicks the play-again button
  std::int32_t PlayTime = PLAY_TIME_NEVER_STOP;  // 0..5: 1, 2, 4, 8, 16, 24 hours
  bool PlaySoundOnStart2 = false;                // play SoundFile at start-up
  std::string SoundFile = "Quillet.wav";
  bool alwayspow = false;        // kept in the file; nothing depends on it
  std::int32_t numbersolve = 0;  // "Try for": 0 -> 0, 1 -> 5, 2 -> 10 balloons left
  // The exact solver finds the optimum of a board in a fraction of a second, where the playout
  // search spends its whole budget on boards that cannot be cleared and misses some optima.
  bool exactsolve = true;  // search with the exact solver instead of random playouts

  bool operator==(const Options&) const = default;
};

// A time limit only makes sense if auto-play keeps starting new games: any Play Time below
// "Never Stop" (no choice, -1, included) needs "Always play again".
inline constexpr bool playTimeNeedsPlayAgain(std::int32_t playTime) {
  return playTime < PLAY_TIME_NEVER_STOP;
}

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

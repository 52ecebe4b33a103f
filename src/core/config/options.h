#pragma once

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

// The number of balloons the solver is content to leave for a "Try for" choice index.
inline std::int32_t targetRemainingFor(std::int32_t numbersolve) {
  switch (numbersolve) {
    case 1:
      return 5;
    case 2:
      return 10;
    default:
      return 0;
  }
}

}  // namespace vantro

#pragma once

#include <string>

namespace vantro {

// Where the ticker file lives on Vantro's web site.
inline constexpr const char* DEFAULT_TICKER_URL = "https://vantro.app/tickertext/ticker.txt";

// The ticker as the command line and the start-up keyboard leave it.
struct TickerOptions {
  std::string url = DEFAULT_TICKER_URL;
  bool enabled = true;  // off: nothing is downloaded and no strip is made

  bool operator==(const TickerOptions&) const = default;
};

// Holding Control down at start-up turns the news ticker off for this run.
inline TickerOptions tickerOptionsAtStartup(TickerOptions fromCommandLine, bool controlHeld) {
  if (controlHeld) fromCommandLine.enabled = false;
  return fromCommandLine;
}

}  // namespace vantro

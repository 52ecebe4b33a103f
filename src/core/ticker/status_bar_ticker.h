#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ticker/ticker_downloader.h"
#include "core/ticker/ticker_item.h"
#include "core/ticker/ticker_options.h"

namespace vantro {

// The categories of news this program shows, in this order.
inline const std::vector<std::string> TICKER_CATEGORIES = {"ALL", "POPFU", "PUZZLE", "POGO"};
// Colours with red in the lowest byte: white text on pure red.
inline constexpr std::uint32_t TICKER_TEXT_COLOUR = 0xFFFFFF;
inline constexpr std::uint32_t TICKER_BACK_COLOUR = 0x0000FF;
// The reason left when the file arrived but holds no complete record.
inline constexpr const char* TICKER_FILE_EMPTY = "Ticker file is empty";

// The news ticker's settings and its last failure. The main window fills it once at start-up;
// nothing in the program reads the status text, it is there for whoever looks into a ticker
// that never showed.
struct StatusBarTicker {
  std::string url;
  std::vector<std::string> categories;
  std::uint32_t textColour = 0;
  std::uint32_t backColour = 0;
  std::string statusText;

  // Stores the settings and clears the status text.
  void configure(std::string address, std::vector<std::string> wanted, std::uint32_t text,
                 std::uint32_t back);

  // The records of a finished download; nothing, with the reason in the status text, when the
  // download failed or the file holds no complete record.
  std::vector<TickerItem> readDownload(const TickerDownload& download);
};

// Configures the ticker as start-up does: the options' address, TICKER_CATEGORIES and the
// ticker colours. False, and the ticker left alone, when the options turn it off; the caller
// then starts no download.
bool configureTickerAtStartup(StatusBarTicker& ticker, const TickerOptions& options);

// Where the strip sits in a main window whose client area is `clientWidth` by `clientHeight`
// pixels: the room kept for it at the right end of the status strip.
struct TickerStripPlace {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};
TickerStripPlace tickerStripPlace(std::int32_t clientWidth, std::int32_t clientHeight);

}  // namespace vantro

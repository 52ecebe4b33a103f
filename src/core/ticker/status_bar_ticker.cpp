/*
 * Holds the news ticker's settings and turns a finished download into its records.
 * configureTickerAtStartup fills the settings only when the options leave the ticker on, and
 * readDownload parses the download's bytes, keeping in statusText the reason when no record comes
 * out.
 */
#include "core/ticker/status_bar_ticker.h"

#include "core/ticker/ticker_file.h"

namespace vantro {

void StatusBarTicker::configure(std::string address, std::vector<std::string> wanted,
                                std::uint32_t text, std::uint32_t back) {
  url = std::move(address);
  categories = std::move(wanted);
  textColour = text;
  backColour = back;
  statusText.clear();
}

std::vector<TickerItem> StatusBarTicker::readDownload(const TickerDownload& download) {
  if (!download.succeeded) {
    // A failure that gives no reason still leaves TICKER_DOWNLOAD_FAILED, so the status text is
    // never empty after a failed download.
    statusText = download.failure.empty() ? TICKER_DOWNLOAD_FAILED : download.failure;
    return {};
  }
  TickerFile file = parseTickerFile(download.bytes);
  if (file.items.empty()) statusText = TICKER_FILE_EMPTY;
  return std::move(file.items);
}

bool configureTickerAtStartup(StatusBarTicker& ticker, const TickerOptions& options) {
  if (!options.enabled) return false;
  ticker.configure(options.url, TICKER_CATEGORIES, TICKER_TEXT_COLOUR, TICKER_BACK_COLOUR);
  return true;
}

TickerStripPlace tickerStripPlace(std::int32_t clientWidth, std::int32_t clientHeight) {
  // The strip is 71 by 14 pixels, 75 pixels in from the right edge and 17 up from the bottom: an
  // 800 by 600 client area puts it at (725, 583).
  return {clientWidth - 75, clientHeight - 17, 71, 14};
}

}  // namespace vantro

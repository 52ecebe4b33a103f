#pragma once

#include <functional>
#include <string>

namespace vantro {

// The failure a downloader reports for anything that kept the file from arriving whole: no
// network, an error status, a time or size limit reached, an address it does not fetch.
inline constexpr const char* TICKER_DOWNLOAD_FAILED = "Failed to download ticker file";

// What a download gives: the file's bytes, or the reason it failed.
struct TickerDownload {
  bool succeeded = false;
  std::string bytes;    // the whole file, held in memory; empty on failure
  std::string failure;  // TICKER_DOWNLOAD_FAILED on failure; empty on success
};

// Fetches the ticker file into memory. Each front end brings its own (Qt Network on Linux).
class TickerDownloader {
 public:
  using Completion = std::function<void(TickerDownload)>;

  virtual ~TickerDownloader() = default;
  // Starts fetching `url` without blocking. `completion` runs exactly once, later, on the
  // calling thread's event loop, unless the downloader is destroyed first.
  virtual void start(const std::string& url, Completion completion) = 0;
};

}  // namespace vantro

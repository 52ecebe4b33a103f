#pragma once

#include <QNetworkAccessManager>
#include <QtGlobal>
#include <chrono>
#include <string>

#include "core/ticker/ticker_downloader.h"

namespace vantro {

// Fetches the ticker file over HTTP or HTTPS into memory with Qt Network, on the thread's event
// loop, never touching the disk. Any other kind of address fails without a request. A download
// that takes longer than the time limit or grows beyond the size limit is cut off and fails.
class QtTickerDownloader final : public TickerDownloader {
 public:
  struct Limits {
    std::chrono::milliseconds time{30'000};
    qint64 bytes = 256 * 1024;  // a ticker file holds a few short news lines
  };

  QtTickerDownloader() = default;
  explicit QtTickerDownloader(Limits limits) : limits_(limits) {}

  // Destroying the downloader cancels what is still running; its completions never run.
  void start(const std::string& url, Completion completion) override;

 private:
  Limits limits_;
  QNetworkAccessManager network_;
};

}  // namespace vantro

#pragma once

#include <windows.h>

#include <atomic>
#include <map>
#include <memory>

#include "core/ticker/ticker_downloader.h"

namespace vantro {

// Fetches the ticker file with WinHTTP into memory, on a thread of its own, and hands the result
// back on the thread that started it (through a message-only window of that thread's event
// loop). No file is written. Each step of the transfer has a time limit and the whole transfer
// a size and time limit, so a refused, silent or endless connection ends as a failure; the
// whole-transfer limit is also kept on the caller's side, so a transfer the system does not time
// out (a silent server under Wine) cannot keep the strip waiting.
class WinHttpTickerDownloader final : public TickerDownloader {
 public:
  struct Limits {
    DWORD stepTimeoutMs = 10000;   // resolve, connect, send, and each wait for data
    DWORD totalTimeoutMs = 30000;  // the whole transfer
    std::size_t maxBytes = 256 * 1024;
  };

  WinHttpTickerDownloader();
  explicit WinHttpTickerDownloader(Limits limits);
  ~WinHttpTickerDownloader() override;
  WinHttpTickerDownloader(const WinHttpTickerDownloader&) = delete;
  WinHttpTickerDownloader& operator=(const WinHttpTickerDownloader&) = delete;

  void start(const std::string& url, Completion completion) override;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Hands the result of transfer `id` to its completion, unless that has been done already.
  void finish(UINT_PTR id, TickerDownload download);

  Limits limits_;
  std::map<UINT_PTR, Completion> pending_;
  UINT_PTR lastId_ = 0;
  HWND window_ = nullptr;
  // Shared with the transfer's thread, which may outlive the downloader.
  std::shared_ptr<std::atomic<HWND>> receiver_;
};

// The transfer itself, blocking: what the thread runs.
TickerDownload downloadTickerFile(const std::string& url,
                                  const WinHttpTickerDownloader::Limits& limits);

}  // namespace vantro

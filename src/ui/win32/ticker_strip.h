#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "core/platform/clock.h"
#include "core/ticker/status_bar_ticker.h"
#include "core/ticker/ticker_downloader.h"
#include "core/ticker/ticker_item.h"
#include "core/ticker/ticker_run.h"

namespace vantro {

// The one-line news strip at the bottom right of the main window: a child window that stays
// hidden until the downloaded file yields a line, scrolls a line too long for it one character
// every 150 ms, chooses its line again every second, and hides for good once no entry is left.
// It lives on the user-interface thread; only the download runs elsewhere.
class TickerStrip {
 public:
  // `ticker` (configured) and `clock` must outlive the strip.
  TickerStrip(StatusBarTicker& ticker, Clock& clock, HWND parent);
  TickerStrip(const TickerStrip&) = delete;
  TickerStrip& operator=(const TickerStrip&) = delete;
  ~TickerStrip();

  HWND handle() const { return window_; }
  // Puts the strip where the main window keeps room for it.
  void placeIn(int clientWidth, int clientHeight);
  // Downloads the file and runs its records; a failure leaves its reason in the ticker's status
  // text and the strip never shows. The downloader must outlive the download.
  void start(TickerDownloader& downloader);
  void run(std::vector<TickerItem> items);
  void scrollTick();
  void secondTick();

  std::wstring drawnText() const { return drawn_; }
  // The download came back (with or without news), or the run ended.
  bool finished() const { return finished_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void paint();
  void paintStep();
  std::size_t fittingCharacters() const;

  StatusBarTicker& ticker_;
  Clock& clock_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  std::unique_ptr<TickerRun> run_;
  std::wstring drawn_;
  bool finished_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vantro

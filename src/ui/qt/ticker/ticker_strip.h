#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/platform/clock.h"
#include "core/ticker/status_bar_ticker.h"
#include "core/ticker/ticker_downloader.h"
#include "core/ticker/ticker_item.h"
#include "core/ticker/ticker_run.h"

namespace vantro {

// The one-line news strip at the bottom right of the main window. It stays hidden until the
// downloaded file yields a line to show, scrolls a line too long for it one character every
// 150 ms, chooses its line again every second, and hides for good once no entry is left. It
// lives on the user-interface thread like every widget; the download runs without blocking it
// and nothing else waits for the strip. The news is drawn as plain text, never as markup.
class TickerStrip final : public QWidget {
  Q_OBJECT

 public:
  // `ticker` (configured) and `clock` must outlive the strip.
  TickerStrip(StatusBarTicker& ticker, Clock& clock, QWidget* parent = nullptr);
  ~TickerStrip() override;

  // Puts the strip where the main window keeps room for it, given the window's client size.
  void placeIn(QSize clientSize);

  // Downloads the ticker's file; when it holds records, runs them. A failure leaves its reason
  // in the ticker's status text, and the strip never shows. The downloader must outlive the
  // download.
  void start(TickerDownloader& downloader);
  // Shows the records of a file: what start does once the file has arrived.
  void run(std::vector<TickerItem> items);

  // The work of the 150 ms and 1000 ms timers, callable directly by tests.
  void scrollTick();
  void secondTick();

  // The text drawn at the moment.
  QString drawnText() const { return drawn_; }
  QSize sizeHint() const override;

 signals:
  // The strip is done for this run: the download failed, or no entry is left.
  void ended();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::size_t fittingCharacters() const;
  void paintStep();

  StatusBarTicker& ticker_;
  Clock& clock_;
  std::unique_ptr<TickerRun> run_;
  QTimer scrollTimer_;
  QTimer secondTimer_;
  QString drawn_;
};

}  // namespace vantro

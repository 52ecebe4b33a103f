/*
 * Drives the news strip widget. start hands the ticker's url to a downloader, and its callback
 * turns the download into items through the ticker and passes them to run. run builds a TickerRun
 * over the items and starts two timers. The scroll timer recomputes the visible part of the line,
 * and the second timer advances the run: it shows the strip once the run is shown, and stops and
 * hides everything once the run has ended. paintEvent only draws the text cached by paintStep.
 */
#include "ui/qt/ticker/ticker_strip.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <utility>

namespace vantro {
namespace {

constexpr int SCROLL_INTERVAL_MS = 150;
constexpr int SECOND_INTERVAL_MS = 1000;

// Ticker colours keep red in the lowest byte.
QColor colourFrom(std::uint32_t value) {
  // Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33, and the highest byte is ignored.
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

QString toQString(const std::u32string& text) {
  // Passing the length converts the whole string rather than stopping at a first zero.
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TickerStrip::TickerStrip(StatusBarTicker& ticker, Clock& clock, QWidget* parent)
    : QWidget(parent), ticker_(ticker), clock_(clock), scrollTimer_(this), secondTimer_(this) {
  // The strip stays hidden until a run reports that it is shown; run or secondTick then shows it.
  hide();
  scrollTimer_.setInterval(SCROLL_INTERVAL_MS);
  secondTimer_.setInterval(SECOND_INTERVAL_MS);
  // Only run starts these timers, so neither tick fires before a download has produced items.
  connect(&scrollTimer_, &QTimer::timeout, this, &TickerStrip::scrollTick);
  connect(&secondTimer_, &QTimer::timeout, this, &TickerStrip::secondTick);
}

TickerStrip::~TickerStrip() = default;

void TickerStrip::placeIn(QSize clientSize) {
  const TickerStripPlace place = tickerStripPlace(clientSize.width(), clientSize.height());
  setGeometry(place.x, place.y, place.width, place.height);
}

QSize TickerStrip::sizeHint() const {
  const TickerStripPlace place = tickerStripPlace(0, 0);
  return {place.width, place.height};
}

void TickerStrip::start(TickerDownloader& downloader) {
  // The QPointer drops the result when the strip was destroyed before the download finished.
  downloader.start(ticker_.url, [strip = QPointer<TickerStrip>(this)](TickerDownload download) {
    if (!strip) return;
    std::vector<TickerItem> items = strip->ticker_.readDownload(download);
    // No items ends the strip without starting the timers, so it never shows.
    if (items.empty()) {
      emit strip->ended();
      return;
    }
    strip->run(std::move(items));
  });
}

void TickerStrip::run(std::vector<TickerItem> items) {
  // A later call replaces the previous run, and the timers restart.
  run_ = std::make_unique<TickerRun>(std::move(items), ticker_.categories, clock_);
  // A run that is not shown yet leaves the strip hidden. The second timer is still started, so
  // secondTick can show it later.
  if (run_->isShown()) {
    paintStep();
    show();
  }
  scrollTimer_.start();
  secondTimer_.start();
}

void TickerStrip::scrollTick() {
  // While hidden, scroll ticks do nothing.
  if (!run_ || !run_->isShown()) return;
  paintStep();
}

void TickerStrip::secondTick() {
  // Once the run has ended, later ticks return here, so ended is emitted only on the tick that
  // ends the run.
  if (!run_ || run_->hasEnded()) return;
  run_->secondTick();
  if (run_->hasEnded()) {
    scrollTimer_.stop();
    secondTimer_.stop();
    hide();
    emit ended();
    return;
  }
  // The text is painted before show, so the strip never appears with stale or empty text.
  if (run_->isShown() && isHidden()) {
    paintStep();
    show();
  }
}

// The line moves on in step with the scroll timer rather than with every paint event: Qt also
// repaints a child when its parent repaints the area beneath it, which would speed it up.
void TickerStrip::paintStep() {
  // paintText receives how many characters of the current line fit the present width.
  drawn_ = toQString(run_->paintText(fittingCharacters()));
  update();
}

std::size_t TickerStrip::fittingCharacters() const {
  const std::u32string& line = run_->currentLine();
  const QFontMetrics metrics(font());
  // The widths of ever longer starts of the line only grow: search for the longest that fits.
  std::size_t low = 0;
  std::size_t high = line.size();
  while (low < high) {
    // Rounding up makes low = middle always progress. Example: 10 characters of which 6 fit:
    // middle 5 fits (low 5), 8 fails (high 7), 6 fits (low 6), 7 fails (high 6), so the result is
    // 6. An empty line gives 0.
    const std::size_t middle = (low + high + 1) / 2;
    const QString start = QString::fromUcs4(line.data(), static_cast<qsizetype>(middle));
    if (metrics.horizontalAdvance(start) <= width()) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

void TickerStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole strip is filled first, so no earlier text shows through.
  painter.fillRect(rect(), colourFrom(ticker_.backColour));
  painter.setPen(colourFrom(ticker_.textColour));
  // TextSingleLine keeps any line break from wrapping the text onto a second line.
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, drawn_);
}

}  // namespace vantro

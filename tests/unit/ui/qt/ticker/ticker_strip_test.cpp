/*
 * Tests the ticker strip placed in a window of the skin's size. It uses a fake clock so that
 * `secondTick` drives the entries' time, and calls `scrollTick` directly to step the scrolling.
 * Items come either straight through `run`, through a scripted downloader whose stored completion
 * the test fires, or through a real downloader talking to a loopback server. The checks cover
 * geometry, timers, painting, scrolling and wrapping, ending, and the status text left in the
 * shared `StatusBarTicker`.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/ticker/status_bar_ticker.h"
#include "loopback_http_server.h"
#include "platform/fake/fake_clock.h"
#include "ui/qt/ticker/qt_ticker_downloader.h"
#include "ui/qt/ticker/ticker_strip.h"

namespace vantro {
namespace {

using namespace std::chrono_literals;

// Every entry's time window is set relative to this moment, which the fake clock starts at.
constexpr std::int64_t START = 1'700'000'000;

// std::localtime returns a pointer to shared static storage; dereferencing it copies the value
// before the next call overwrites it.
std::tm localAt(std::int64_t seconds) {
  const auto moment = static_cast<std::time_t>(seconds);
  return *std::localtime(&moment);
}

// The entry starts `from` seconds relative to START (a minute before it by default) and ends an
// hour after START. Passing 600 therefore gives an entry that has not started yet.
TickerItem entry(std::string text, std::int32_t count, std::int64_t from = -60) {
  return {localAt(START + from), localAt(START + 3600), count, "ALL", std::move(text)};
}

// A downloader that hands back whatever the test says, when the test says.
class ScriptedDownloader final : public TickerDownloader {
 public:
  // Only records the address and keeps the completion; nothing happens until the test calls
  // `pending` itself.
  void start(const std::string& url, Completion completion) override {
    requestedUrl = url;
    pending = std::move(completion);
  }
  std::string requestedUrl;
  Completion pending;
};

// The strip in a main window of the skin's size, as the application places it.
class TickerStripTest : public ::testing::Test {
 protected:
  // The strip is a child of `window`, so the window's destructor deletes it unless a test deletes
  // it first.
  TickerStripTest() {
    configureTickerAtStartup(ticker, {"http://127.0.0.1:9/tickertext/ticker.txt", true});
    window.resize(227, 328);
    strip = new TickerStrip(ticker, clock, &window);
    strip->placeIn(window.size());
    window.show();
  }

  // Advances the fake clock by 1000 ms before the tick, so each call is one second of entry time.
  void second() {
    clock.advance(1000);
    strip->secondTick();
  }

  FakeClock clock{0, START};
  StatusBarTicker ticker;
  QWidget window;
  TickerStrip* strip = nullptr;
};

// Exactly two timers are expected, one every 150 ms and one every 1000 ms, and both must be
// running once `run` is called.
TEST_F(TickerStripTest, CoversTheRoomKeptForItAndRunsBothTimers) {
  EXPECT_EQ(strip->geometry(), QRect(152, 311, 71, 14));
  strip->run({entry("news", 5)});
  std::vector<int> intervals;
  for (const QTimer* timer : strip->findChildren<QTimer*>()) {
    EXPECT_TRUE(timer->isActive());
    intervals.push_back(timer->interval());
  }
  std::sort(intervals.begin(), intervals.end());
  EXPECT_EQ(intervals, (std::vector<int>{150, 1000}));
}

// Widening the strip to 400 pixels makes the short text fit, so scroll ticks must leave it where
// it is. The markup is drawn as literal characters.
TEST_F(TickerStripTest, ShortLineShowsAtOnceAsPlainTextAndStandsStill) {
  EXPECT_FALSE(strip->isVisible());
  strip->run({entry("<b>1</b>", 5)});
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->drawnText(), "<b>1</b>");
  strip->resize(400, 14);
  strip->scrollTick();
  strip->scrollTick();
  EXPECT_EQ(strip->drawnText(), "<b>1</b>");
}

// Only the top-left pixel is checked as pure red. Text is counted loosely, as any pixel with green
// and blue above 200, because antialiasing blends the glyph edges into the red.
TEST_F(TickerStripTest, PaintsWhiteTextOnRed) {
  strip->run({entry("WWWWWWWWWWWWWWWW", 5)});
  const QImage image = strip->grab().toImage();
  ASSERT_EQ(image.size(), QSize(71, 14));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
  int white = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.green() > 200 && pixel.blue() > 200) ++white;
    }
  }
  EXPECT_GT(white, 10);
}

// After `step` ticks the first `step` characters are gone. Once the rest no longer fills the
// strip, " ... " and the whole line follow it. At step 60 of this 69-character line, for example,
// the text drawn is the last 9 characters, then " ... ", then the line.
TEST_F(TickerStripTest, LongLineMovesOneCharacterPerScrollTickAndWraps) {
  const QString line = "Vantro news: new puzzles every week, with prizes for the best scores";
  strip->run({entry(line.toStdString(), 100)});
  EXPECT_EQ(strip->drawnText(), line);
  bool wrapped = false;
  for (qsizetype step = 1; step < line.size(); ++step) {
    strip->scrollTick();
    const QString drawn = strip->drawnText();
    ASSERT_TRUE(drawn.startsWith(line.mid(step))) << step;
    if (drawn.size() > line.size() - step) {
      EXPECT_EQ(drawn, line.mid(step) + " ... " + line) << step;
      wrapped = true;
    }
  }
  EXPECT_TRUE(wrapped);
  // This is tick number line.size(), which brings back the whole line from its start.
  strip->scrollTick();
  EXPECT_EQ(strip->drawnText(), line);
}

// With a count of 2 the strip stays through ticks 0 and 1 and hides at tick 2. At that point it
// emits `ended` once and stops both timers, so a further second neither shows it nor emits again.
TEST_F(TickerStripTest, HidesForGoodWhenTheLastEntryRunsOut) {
  QSignalSpy ended(strip, &TickerStrip::ended);
  strip->run({entry("news", 2)});
  second();  // tick 0
  second();  // tick 1
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(ended.count(), 0);
  second();  // tick 2
  EXPECT_FALSE(strip->isVisible());
  EXPECT_EQ(ended.count(), 1);
  for (const QTimer* timer : strip->findChildren<QTimer*>()) EXPECT_FALSE(timer->isActive());
  second();
  EXPECT_EQ(ended.count(), 1);
}

// The only entry starts ten minutes from now, so the strip is never shown, and the first second
// tick already reports the end.
TEST_F(TickerStripTest, NothingToShowNeverShows) {
  QSignalSpy ended(strip, &TickerStrip::ended);
  strip->run({entry("not yet", 5, 600)});
  EXPECT_FALSE(strip->isVisible());
  second();
  EXPECT_FALSE(strip->isVisible());
  EXPECT_EQ(ended.count(), 1);
}

// Firing the stored completion stands in for the network. A failed download must leave its text in
// the ticker's status, keep the strip hidden and end it once.
TEST_F(TickerStripTest, FailedDownloadLeavesTheReasonAndNoStrip) {
  QSignalSpy ended(strip, &TickerStrip::ended);
  ScriptedDownloader downloader;
  strip->start(downloader);
  EXPECT_EQ(downloader.requestedUrl, "http://127.0.0.1:9/tickertext/ticker.txt");
  downloader.pending({false, "", TICKER_DOWNLOAD_FAILED});
  EXPECT_EQ(ticker.statusText, "Failed to download ticker file");
  EXPECT_FALSE(strip->isVisible());
  EXPECT_EQ(ended.count(), 1);
}

// A successful download whose text is a single line holds no record, and that is reported as an
// empty file.
TEST_F(TickerStripTest, FileWithoutRecordsLeavesTheReasonAndNoStrip) {
  ScriptedDownloader downloader;
  strip->start(downloader);
  downloader.pending({true, "just one line\n", ""});
  EXPECT_EQ(ticker.statusText, "Ticker file is empty");
  EXPECT_FALSE(strip->isVisible());
}

// The completion is still held by the downloader after the strip is deleted. Calling it must not
// reach the ticker, so the status stays empty.
TEST_F(TickerStripTest, DownloadArrivingAfterTheStripIsGoneIsDropped) {
  ScriptedDownloader downloader;
  strip->start(downloader);
  delete strip;
  downloader.pending({false, "", TICKER_DOWNLOAD_FAILED});
  EXPECT_EQ(ticker.statusText, "");
}

// Builds a file whose window runs from an hour before START to an hour after it, in the same date
// format as the file the downloader test uses. The strip must show it through a real download.
TEST_F(TickerStripTest, ShowsTheNewsFromALoopbackServer) {
  std::tm start = localAt(START - 3600);
  std::tm end = localAt(START + 3600);
  char file[200];
  std::strftime(file, sizeof file, "%m/%d/%Y %H:%M\n", &start);
  std::string text = file;
  std::strftime(file, sizeof file, "%m/%d/%Y %H:%M\n", &end);
  text += std::string(file) + "5\nPOGO\nHello from the loopback server\n";
  test::LoopbackHttpServer server(test::httpResponse(200, QByteArray::fromStdString(text)));
  ticker.url = server.url().toStdString();
  QtTickerDownloader downloader({10s, 64 * 1024});
  strip->start(downloader);
  // The download runs on the event loop, so the test waits for the strip to appear rather than
  // checking at once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 20'000));
  EXPECT_TRUE(strip->drawnText().startsWith("Hello"));
  EXPECT_EQ(ticker.statusText, "");
}

}  // namespace
}  // namespace vantro

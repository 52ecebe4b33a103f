/*
 * Checks the downloader against a loopback HTTP server and against addresses it cannot fetch. Each
 * case runs one download through the `download` helper, which waits for the completion and counts
 * how often it is called. The helper then checks what came back: success, the bytes kept in
 * memory, and the single failure text. The cases cover status codes, the size limit, the time
 * limit, unusable addresses, a TLS address and cancelling by destroying the downloader.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loopback_http_server.h"
#include "ui/qt/ticker/qt_ticker_downloader.h"

namespace vantro {
namespace {

using namespace std::chrono_literals;
using test::httpResponse;
using test::LoopbackHttpServer;

// Small enough that a 4-times-larger body crosses it quickly, whether or not the reply states its
// length.
constexpr qint64 SIZE_LIMIT = 1024;
// A well-formed ticker file with CRLF line ends; the downloader must hand it back byte for byte.
const QByteArray FILE_TEXT = "12/24/2019 6:30 PM\r\n12/31/2019 6:30 PM\r\n3\r\nALL\r\nnews\r\n";

// Runs one download to its end. The wait only guards against a hang; every case ends sooner.
std::optional<TickerDownload> download(QtTickerDownloader& downloader, const QString& url) {
  // Stays empty if no completion ever arrives, and the callers assert on that.
  std::optional<TickerDownload> result;
  // Counting the calls, not just setting a flag, lets a second completion show up as a failure.
  int completions = 0;
  // The lambda captures locals by reference, so the helper must not return before the completion
  // has run; qWaitFor below makes sure of that.
  downloader.start(url.toStdString(), [&](TickerDownload d) {
    ++completions;
    result = std::move(d);
  });
  // qWaitFor spins the Qt event loop, which the network reply needs in order to progress at all.
  EXPECT_TRUE(QTest::qWaitFor([&] { return completions > 0; }, 20'000));
  // A short wait after the first completion gives a stray second call time to arrive before the
  // count is checked.
  QTest::qWait(50);  // nothing more may arrive
  EXPECT_EQ(completions, 1);
  return result;
}

// One server reply and what the download must make of it: success, and the exact bytes kept (empty
// on failure).
struct ServerCase {
  const char* what;
  QByteArray response;
  bool succeeded;
  QByteArray bytes;
};

// `atLimit` is exactly 1024 bytes and must pass, so the limit allows a file of exactly that size.
// `oversized` is 4096 bytes and must fail both with a Content-Length and without one, so the limit
// is also enforced while the body streams in.
TEST(QtTickerDownloaderTest, FetchesTheFileIntoMemoryOrFails) {
  const QByteArray atLimit(SIZE_LIMIT, 'x');
  const QByteArray oversized(4 * SIZE_LIMIT, 'x');
  const std::vector<ServerCase> cases = {
      {"a good file", httpResponse(200, FILE_TEXT), true, FILE_TEXT},
      {"a file without a length", httpResponse(200, FILE_TEXT, false), true, FILE_TEXT},
      {"an empty file", httpResponse(200, ""), true, ""},
      {"a file exactly at the size limit", httpResponse(200, atLimit), true, atLimit},
      {"not found", httpResponse(404, "no such file"), false, ""},
      {"server error", httpResponse(500, FILE_TEXT), false, ""},
      {"a file announced too big", httpResponse(200, oversized), false, ""},
      {"a file too big without a length", httpResponse(200, oversized, false), false, ""},
      {"a reply that is not HTTP", "garbage\r\n\r\n", false, ""},
  };
  // A fresh server and downloader for each case, so nothing from one reply carries into the next.
  for (const ServerCase& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackHttpServer server(c.response);
    ASSERT_TRUE(server.isListening());
    QtTickerDownloader downloader({10s, SIZE_LIMIT});
    const std::optional<TickerDownload> result = download(downloader, server.url());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->succeeded, c.succeeded);
    EXPECT_EQ(result->bytes, c.bytes.toStdString());
    // On success the failure text must be empty, not just ignored.
    EXPECT_EQ(result->failure, c.succeeded ? "" : "Failed to download ticker file");
  }
}

// An empty response makes the server read the request and never answer, so only the 300 ms limit
// can end the download.
TEST(QtTickerDownloaderTest, ServerThatNeverAnswersFailsAtTheTimeLimit) {
  LoopbackHttpServer server("");
  QtTickerDownloader downloader({300ms, SIZE_LIMIT});
  const std::optional<TickerDownload> result = download(downloader, server.url());
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->succeeded);
  EXPECT_EQ(result->failure, "Failed to download ticker file");
}

// Each address must fail through the completion, once, rather than hang or throw. That covers a
// closed port, a non-HTTP scheme, a missing host, an empty string and plain text.
TEST(QtTickerDownloaderTest, AddressesItDoesNotFetchFail) {
  const std::vector<QString> addresses = {
      test::closedPortUrl(),            // no server
      "file:///etc/hostname",           // only the web is asked
      "ftp://127.0.0.1/ticker.txt",     //
      "http:///tickertext/ticker.txt",  // no host
      "",                               //
      "not an address at all",          //
  };
  // Each address gets its own downloader, so one failure cannot affect the next.
  for (const QString& address : addresses) {
    SCOPED_TRACE(address.toStdString());
    QtTickerDownloader downloader({10s, SIZE_LIMIT});
    const std::optional<TickerDownload> result = download(downloader, address);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->succeeded);
    EXPECT_EQ(result->failure, "Failed to download ticker file");
  }
}

TEST(QtTickerDownloaderTest, HttpsAddressTalksTls) {
  // The server hands the file to a plain HTTP client at once; a TLS client's handshake gets no
  // answer it can use, so the download fails by the time limit at the latest.
  LoopbackHttpServer server(httpResponse(200, FILE_TEXT));
  // `url()` begins with "http", so replacing the first four characters with "https" keeps host,
  // port and path the same.
  QString address = server.url();
  address.replace(0, 4, "https");
  QtTickerDownloader downloader({1s, SIZE_LIMIT});
  const std::optional<TickerDownload> result = download(downloader, address);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->succeeded);
}

// The server never answers, so the download is still in flight when the downloader is destroyed.
// The completion must then never run, even after the event loop has had another 100 ms.
TEST(QtTickerDownloaderTest, DestroyingTheDownloaderCancelsItsDownload) {
  LoopbackHttpServer server("");
  bool completed = false;
  auto downloader = std::make_unique<QtTickerDownloader>();
  downloader->start(server.url().toStdString(), [&](TickerDownload) { completed = true; });
  QTest::qWait(100);
  downloader.reset();
  QTest::qWait(100);
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace vantro

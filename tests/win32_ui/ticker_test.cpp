// The news strip fed over HTTP from a loopback server: a long line shows and scrolls; a refused
// connection, a server that never answers and one that never stops all end without a strip and
// without hanging the window.
#include <windows.h>
#include <winsock2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/platform/clock.h"
#include "core/ticker/status_bar_ticker.h"
#include "ui/win32/ticker_strip.h"
#include "ui/win32/winhttp_ticker_downloader.h"
#include "window_test_support.h"

namespace vantro {
namespace {

// Each mode answers differently: File sends a whole response with its Content-Length, Silence
// reads the request and then never answers until the server stops, and Endless sends headers
// without a length followed by 4096-byte chunks that do not end.
enum class Serving { File, Silence, Endless };

// One connection at a time on 127.0.0.1, answered as `serving` says.
class LoopbackServer {
 public:
  // The address is bound with port zero, so the system picks a free loopback port, and getsockname
  // reads that port back into port_. The thread starts only after listen, so its first accept
  // finds a listening socket.
  LoopbackServer(Serving serving, std::string body) : serving_(serving), body_(std::move(body)) {
    WSADATA data{};
    ::WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ::ntohs(address.sin_port);
    ::listen(listener_, 4);
    thread_ = std::thread([this] { serve(); });
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  // stop_ is set before the listener closes, so the Silence and Endless loops see it and return.
  // Closing the listener makes a blocked accept return INVALID_SOCKET, which lets join finish.
  ~LoopbackServer() {
    stop_ = true;
    ::closesocket(listener_);
    thread_.join();
    ::WSACleanup();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ticker.txt"; }

 private:
  // Connections are handled one after another on this single thread. The request is read once and
  // its content is never looked at.
  void serve() {
    while (!stop_) {
      const SOCKET client = ::accept(listener_, nullptr, nullptr);
      if (client == INVALID_SOCKET) return;
      char request[2048];
      ::recv(client, request, sizeof request, 0);
      if (serving_ == Serving::File) {
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
            "\r\nConnection: close\r\n\r\n" + body_;
        ::send(client, reply.data(), static_cast<int>(reply.size()), 0);
      } else if (serving_ == Serving::Endless) {
        const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        ::send(client, head.data(), static_cast<int>(head.size()), 0);
        const std::string chunk(4096, 'x');
        // The loop ends when send stops succeeding, for example once the client has closed its
        // end, or when the destructor sets stop_.
        while (!stop_ && ::send(client, chunk.data(), static_cast<int>(chunk.size()), 0) > 0) {
        }
      } else {
        while (!stop_) ::Sleep(20);
      }
      ::closesocket(client);
    }
  }

  Serving serving_;
  std::string body_;
  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A port on which nothing listens.
std::string refusedUrl() {
  // The port comes from a socket bound to port zero that is closed without ever listening, so a
  // connection to it is refused.
  WSADATA data{};
  ::WSAStartup(MAKEWORD(2, 2), &data);
  const SOCKET probe = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  int length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::closesocket(probe);
  ::WSACleanup();
  return "http://127.0.0.1:" + std::to_string(::ntohs(address.sin_port)) + "/ticker.txt";
}

class TickerStripTest : public ::testing::Test {
 protected:
  // The 227 by 328 size of this parent is the size the first test passes to tickerStripPlace.
  void SetUp() override {
    parent = ::CreateWindowExW(0, L"STATIC", L"host", WS_POPUP | WS_VISIBLE, 300, 300, 227, 328,
                               nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
  }
  void TearDown() override { ::DestroyWindow(parent); }

  // Runs the strip over `url` until its download came back; the milliseconds that took.
  DWORD runUntilFinished(TickerStrip& strip, const std::string& url) {
    ticker.configure(url, TICKER_CATEGORIES, TICKER_TEXT_COLOUR, TICKER_BACK_COLOUR);
    const DWORD started = ::GetTickCount();
    strip.start(downloader);
    while (!strip.finished() && ::GetTickCount() - started < 15000) pumpFor(20);
    return ::GetTickCount() - started;
  }

  HWND parent = nullptr;
  StatusBarTicker ticker;
  SystemClock clock;
  WinHttpTickerDownloader downloader{{1500, 3000, 64 * 1024}};
};

TEST_F(TickerStripTest, ShowsAndScrollsTheServedLine) {
  const std::string line =
      "Vantro news: a line far too long for the little strip, so it has to scroll along";
  LoopbackServer server(Serving::File, "1/1/2000 0:00\n12/31/2099 23:59\n60\nALL\n" + line + "\n");
  TickerStrip strip(ticker, clock, parent);
  runUntilFinished(strip, server.url());
  ASSERT_TRUE(strip.finished());
  EXPECT_TRUE(::IsWindowVisible(strip.handle())) << ticker.statusText;
  const std::wstring first = strip.drawnText();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first.substr(0, 6), L"Vantro");
  // Half a second of pumping must change the drawn text, which is what shows the line scrolls
  // rather than sits still.
  pumpFor(500);
  EXPECT_NE(strip.drawnText(), first);
  RECT place{};
  ::GetWindowRect(strip.handle(), &place);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  // The strip's screen rectangle was mapped into the parent's client coordinates above, so it can
  // be compared with the place computed for the parent's size.
  const TickerStripPlace expected = tickerStripPlace(227, 328);
  EXPECT_EQ(place.left, expected.x);
  EXPECT_EQ(place.top, expected.y);
}

TEST_F(TickerStripTest, ShowsNothingWithoutHangingForABadServer) {
  LoopbackServer silent(Serving::Silence, "");
  LoopbackServer endless(Serving::Endless, "");
  // Each URL gets a fresh strip, but the ticker is shared, so statusText must be set again by each
  // failure.
  for (const std::string& url : {refusedUrl(), silent.url(), endless.url()}) {
    TickerStrip strip(ticker, clock, parent);
    const DWORD took = runUntilFinished(strip, url);
    EXPECT_TRUE(strip.finished()) << url;
    EXPECT_LT(took, 10000u) << url;
    EXPECT_FALSE(::IsWindowVisible(strip.handle())) << url;
    EXPECT_EQ(ticker.statusText, TICKER_DOWNLOAD_FAILED) << url;
  }
}

}  // namespace
}  // namespace vantro

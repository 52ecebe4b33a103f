// The news strip fed over HTTP from a loopback server: a long line shows and scrolls; a refused
// connection, a server that never answers and one that never stops all end without a strip and
// without hanging the window.
#include <windows.h>
#include <winsock2.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/platform/clock.h"
#include "core/ticker/status_bar_ticker.h"
#include "ui/win32/ticker_strip.h"
#include "ui/win32/winhttp_ticker_downloader.h"
#include "window_test_support.h"

namespace vantro {
namespace {

// How a LoopbackServer answers each connection. File replies with the body, or with the script
// when /proxy.pac is asked for. Silence reads the request and then never answers until the server
// stops. Endless sends a header with no length and then 4096-byte chunks of 'x' until the client
// gives up.
enum class Serving { File, Silence, Endless };

// One connection at a time on 127.0.0.1, answered as `serving` says.
class LoopbackServer {
 public:
  // The address keeps port 0 from its value-initialisation, so bind lets the system choose a free
  // port. getsockname then reads back which one it chose.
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
    // The serving thread starts last, once the socket is already listening, so a client can never
    // connect before the port is known.
    thread_ = std::thread([this] { serve(); });
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  // stop_ is set first so the Silence and Endless loops end. Closing the listener then makes a
  // blocked accept fail, so serve returns and join can finish.
  ~LoopbackServer() {
    stop_ = true;
    ::closesocket(listener_);
    thread_.join();
    ::WSACleanup();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ticker.txt"; }
  // Used as a proxy address: the registry record and the script both name it without a scheme.
  std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }
  // Served for /proxy.pac, as a proxy configuration script.
  void setScript(std::string script) { script_ = std::move(script); }
  // The first line of each request received, in order.
  std::vector<std::string> requestLines() {
    // A copy is returned under the lock, because the serving thread appends to the list while a
    // test reads it.
    const std::lock_guard<std::mutex> lock(mutex_);
    return requestLines_;
  }

 private:
  // Connections are served one after another on this thread, so a Silence or Endless client keeps
  // every later client waiting. Only the first recv of at most 2048 bytes is read. A failed or
  // empty read gives an empty request line.
  void serve() {
    while (!stop_) {
      const SOCKET client = ::accept(listener_, nullptr, nullptr);
      if (client == INVALID_SOCKET) return;
      char request[2048];
      const int got = ::recv(client, request, sizeof request, 0);
      const std::string received(request, static_cast<std::size_t>(got > 0 ? got : 0));
      // With no CRLF, find returns npos and the whole received text becomes the line.
      const std::string line = received.substr(0, received.find("\r\n"));
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        requestLines_.push_back(line);
      }
      if (serving_ == Serving::File) {
        // The trailing space makes this match only the exact path before " HTTP/1.1", not a longer
        // path that starts the same way.
        const bool script = line.find("/proxy.pac ") != std::string::npos;
        const std::string& body = script ? script_ : body_;
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, reply.data(), static_cast<int>(reply.size()), 0);
      } else if (serving_ == Serving::Endless) {
        const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        ::send(client, head.data(), static_cast<int>(head.size()), 0);
        const std::string chunk(4096, 'x');
        // The loop stops when send fails, once the client has closed, or when the server is
        // stopping.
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
  std::string script_;
  std::mutex mutex_;
  std::vector<std::string> requestLines_;
  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A port on which nothing listens.
std::string refusedUrl() {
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

// The user's Internet connection settings (the binary record the system's settings page writes)
// set for the test, and put back as they were afterwards.
class UserProxySettingsGuard {
 public:
  // These flags are OR-ed with 0x1 into the record's flags field by the constructor.
  static constexpr DWORD MANUAL_PROXY = 0x2;
  static constexpr DWORD CONFIGURATION_SCRIPT = 0x4;

  // The present value is read twice: once with no buffer to learn its size, then into old_. That
  // lets the destructor put back the exact bytes, or delete the value if it did not exist.
  UserProxySettingsGuard(DWORD flags, const std::string& proxy, const std::string& script) {
    ::RegCreateKeyExW(HKEY_CURRENT_USER, KEY_PATH, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                      &key_, nullptr);
    DWORD size = 0;
    had_ = ::RegQueryValueExW(key_, VALUE, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
    if (had_) {
      old_.resize(size);
      ::RegQueryValueExW(key_, VALUE, nullptr, nullptr, old_.data(), &size);
    }
    std::vector<BYTE> record;
    // Each DWORD is written little-endian, lowest byte first: 0x46 becomes 46 00 00 00.
    const auto number = [&record](DWORD value) {
      for (int shift = 0; shift < 32; shift += 8) {
        record.push_back(static_cast<BYTE>(value >> shift));
      }
    };
    // A string is written as its byte length followed by its bytes, with no terminator. The empty
    // bypass list is therefore four zero bytes.
    const auto text = [&](const std::string& value) {
      number(static_cast<DWORD>(value.size()));
      record.insert(record.end(), value.begin(), value.end());
    };
    number(0x46);  // the record's version
    number(0);     // how often it was written
    number(0x1 | flags);
    text(proxy);
    text("");  // no bypass list
    text(script);
    for (int rest = 0; rest < 8; ++rest) number(0);
    ::RegSetValueExW(key_, VALUE, 0, REG_BINARY, record.data(), static_cast<DWORD>(record.size()));
  }
  UserProxySettingsGuard(const UserProxySettingsGuard&) = delete;
  UserProxySettingsGuard& operator=(const UserProxySettingsGuard&) = delete;
  ~UserProxySettingsGuard() {
    if (had_) {
      ::RegSetValueExW(key_, VALUE, 0, REG_BINARY, old_.data(), static_cast<DWORD>(old_.size()));
    } else {
      ::RegDeleteValueW(key_, VALUE);
    }
    ::RegCloseKey(key_);
  }

 private:
  static constexpr const wchar_t* KEY_PATH =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Connections";
  static constexpr const wchar_t* VALUE = L"DefaultConnectionSettings";
  HKEY key_ = nullptr;
  bool had_ = false;
  std::vector<BYTE> old_;
};

// An address no resolver knows: only a proxy can fetch it.
constexpr const char* UNRESOLVABLE_TICKER_URL = "http://ticker.vantro.invalid/news.txt";

// The request line a proxy gets for that address: the whole address (the default port may be
// written out).
bool isProxyRequestForTheTicker(const std::string& line) {
  // Either spelling counts, because the downloader may or may not write the default port 80 into
  // the proxied address.
  return line == "GET http://ticker.vantro.invalid/news.txt HTTP/1.1" ||
         line == "GET http://ticker.vantro.invalid:80/news.txt HTTP/1.1";
}

TEST(TickerDownloadTest, GoesThroughTheProxyTheUserSet) {
  LoopbackServer proxy(Serving::File, "the news\n");
  const UserProxySettingsGuard settings(UserProxySettingsGuard::MANUAL_PROXY, proxy.hostAndPort(),
                                        "");
  // The host cannot be resolved, so a successful download can only have come through the proxy.
  // The proxy's last request line shows what was asked of it.
  const TickerDownload download = downloadTickerFile(UNRESOLVABLE_TICKER_URL, {3000, 6000, 4096});
  EXPECT_TRUE(download.succeeded) << download.failure;
  EXPECT_EQ(download.bytes, "the news\n");
  const std::vector<std::string> lines = proxy.requestLines();
  ASSERT_FALSE(lines.empty());
  // A proxy is asked for the whole address.
  EXPECT_TRUE(isProxyRequestForTheTicker(lines.back())) << lines.back();
}

TEST(TickerDownloadTest, GoesThroughTheProxyTheUsersConfigurationScriptNames) {
  LoopbackServer server(Serving::File, "scripted news\n");
  // The script names the same server as the proxy. That one server hands out /proxy.pac first and
  // then answers the proxied request, which is why the last request line is checked.
  server.setScript("function FindProxyForURL(url, host) { return \"PROXY " + server.hostAndPort() +
                   "\"; }\n");
  const UserProxySettingsGuard settings(UserProxySettingsGuard::CONFIGURATION_SCRIPT, "",
                                        "http://" + server.hostAndPort() + "/proxy.pac");
  const TickerDownload download = downloadTickerFile(UNRESOLVABLE_TICKER_URL, {3000, 6000, 4096});
  EXPECT_TRUE(download.succeeded) << download.failure;
  EXPECT_EQ(download.bytes, "scripted news\n");
  const std::vector<std::string> lines = server.requestLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(isProxyRequestForTheTicker(lines.back())) << lines.back();
}

class TickerStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host window's size of 227 by 328 is the same one passed to tickerStripPlace below to
    // work out where the strip should be.
    parent = ::CreateWindowExW(0, L"STATIC", L"host", WS_POPUP | WS_VISIBLE, 300, 300, 227, 328,
                               nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
  }
  void TearDown() override { ::DestroyWindow(parent); }

  // Runs the strip over `url` until its download came back; the milliseconds that took.
  DWORD runUntilFinished(TickerStrip& strip, const std::string& url) {
    // The ticker is set up for this url before every run, because the strip reads from it once
    // start is called. Messages are pumped so the strip can handle the finished download. After 15
    // seconds the loop gives up, and the elapsed time is returned even then.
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
  // The news line is the last line of the served file. The strip's text starting with "Vantro"
  // shows that this line, and not one of the lines above it, is what gets drawn.
  LoopbackServer server(Serving::File, "1/1/2000 0:00\n12/31/2099 23:59\n60\nALL\n" + line + "\n");
  TickerStrip strip(ticker, clock, parent);
  runUntilFinished(strip, server.url());
  ASSERT_TRUE(strip.finished());
  EXPECT_TRUE(::IsWindowVisible(strip.handle())) << ticker.statusText;
  const std::wstring first = strip.drawnText();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first.substr(0, 6), L"Vantro");
  // After half a second of pumped messages the strip has scrolled, so the drawn text must have
  // changed from the first snapshot.
  pumpFor(500);
  EXPECT_NE(strip.drawnText(), first);
  RECT place{};
  ::GetWindowRect(strip.handle(), &place);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  const TickerStripPlace expected = tickerStripPlace(227, 328);
  EXPECT_EQ(place.left, expected.x);
  EXPECT_EQ(place.top, expected.y);
}

TEST_F(TickerStripTest, ShowsNothingWithoutHangingForABadServer) {
  LoopbackServer silent(Serving::Silence, "");
  LoopbackServer endless(Serving::Endless, "");
  // Each case gets a fresh strip but reuses the same ticker, which configure sets up again inside
  // runUntilFinished.
  for (const std::string& url : {refusedUrl(), silent.url(), endless.url()}) {
    TickerStrip strip(ticker, clock, parent);
    const DWORD took = runUntilFinished(strip, url);
    EXPECT_TRUE(strip.finished()) << url;
    // The 10-second limit is below runUntilFinished's 15-second cap. A download that hangs until
    // that cap would therefore fail here instead of passing.
    EXPECT_LT(took, 10000u) << url;
    EXPECT_FALSE(::IsWindowVisible(strip.handle())) << url;
    EXPECT_EQ(ticker.statusText, TICKER_DOWNLOAD_FAILED) << url;
  }
}

}  // namespace
}  // namespace vantro

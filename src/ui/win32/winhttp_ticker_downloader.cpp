/*
 * Runs each ticker transfer on a detached thread and brings its result back to the thread that
 * called start, through a message-only window. start files the completion under a fresh id and
 * arms a window timer with that id. The thread posts a heap Delivery carrying the same id, and
 * procedure passes either event to finish. finish looks the id up in pending_, so whichever of the
 * post or the timer arrives first decides the result, and the later one finds nothing. receiver_
 * lets a thread that outlives the downloader see a null window and post nothing.
 */
#include "ui/win32/winhttp_ticker_downloader.h"

#include <winhttp.h>

#include <thread>
#include <vector>

#include "core/app/support/program_version.h"
#include "ui/win32/win32_text.h"
#include "ui/win32/winhttp_user_proxy.h"

namespace vantro {

namespace {

const wchar_t WINDOW_CLASS[] = L"VantroTickerDownload";
// Private message whose lParam points to a Delivery that the receiving procedure must free.
constexpr UINT WM_DOWNLOAD_DONE = WM_APP + 7;

struct Delivery {
  UINT_PTR id = 0;
  TickerDownload download;
};

// Every error path returns this same value, so a caller cannot tell which step failed.
TickerDownload failed() {
  return {false, {}, TICKER_DOWNLOAD_FAILED};
}

// Each early return in downloadTickerFile closes the handles opened so far: request first, then
// connection, then session, in reverse order of declaration.
class InternetHandle {
 public:
  explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  ~InternetHandle() {
    if (handle_ != nullptr) ::WinHttpCloseHandle(handle_);
  }
  HINTERNET get() const { return handle_; }

 private:
  HINTERNET handle_;
};

}  // namespace

TickerDownload downloadTickerFile(const std::string& url,
                                  const WinHttpTickerDownloader::Limits& limits) {
  const std::wstring wideUrl = toWide(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  // A nonzero length with a null pointer makes WinHttpCrackUrl point these fields into wideUrl and
  // set them to character counts.
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!::WinHttpCrackUrl(wideUrl.c_str(), 0, 0, &parts)) return failed();
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) {
    return failed();
  }
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  // The query string follows the path, so /t.txt plus ?v=2 gives /t.txt?v=2.
  path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (path.empty()) path = L"/";

  const InternetHandle session(openUserProxySession(L"Vantro/" VANTRO_VERSION, wideUrl));
  if (session.get() == nullptr) return failed();
  // One limit for all four of WinHTTP's timeouts: resolve, connect, send and receive.
  const int step = static_cast<int>(limits.stepTimeoutMs);
  ::WinHttpSetTimeouts(session.get(), step, step, step, step);
  const InternetHandle connection(::WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
  if (connection.get() == nullptr) return failed();
  const DWORD secure = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
  // Always the file as it is now, not a copy a cache kept.
  const InternetHandle request(
      ::WinHttpOpenRequest(connection.get(), L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                           WINHTTP_DEFAULT_ACCEPT_TYPES, secure | WINHTTP_FLAG_REFRESH));
  if (request.get() == nullptr) return failed();
  if (!::WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                            WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
      !::WinHttpReceiveResponse(request.get(), nullptr)) {
    return failed();
  }
  DWORD status = 0;
  DWORD size = sizeof status;
  // Only 200 is accepted; any other status, or a failed query, fails the transfer.
  if (!::WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size,
                             WINHTTP_NO_HEADER_INDEX) ||
      status != 200) {
    return failed();
  }
  const DWORD started = ::GetTickCount();
  std::string bytes;
  std::vector<char> buffer(16 * 1024);
  for (;;) {
    // Unsigned subtraction keeps the elapsed time right across GetTickCount's wrap. The check runs
    // only between reads, so a blocked read is ended by the step timeout instead.
    if (::GetTickCount() - started > limits.totalTimeoutMs) return failed();
    DWORD read = 0;
    if (!::WinHttpReadData(request.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                           &read)) {
      return failed();
    }
    if (read == 0) break;
    bytes.append(buffer.data(), read);
    // Checked after appending, so with 256 KiB a body of exactly 262144 bytes passes and one of
    // 262145 fails.
    if (bytes.size() > limits.maxBytes) return failed();
  }
  return {true, std::move(bytes), {}};
}

WinHttpTickerDownloader::WinHttpTickerDownloader() : WinHttpTickerDownloader(Limits{}) {}

WinHttpTickerDownloader::WinHttpTickerDownloader(Limits limits)
    : limits_(limits), receiver_(std::make_shared<std::atomic<HWND>>(nullptr)) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &WinHttpTickerDownloader::procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = WINDOW_CLASS;
  ::RegisterClassW(&windowClass);  // a second registration fails harmlessly
  window_ = ::CreateWindowExW(0, WINDOW_CLASS, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                              nullptr);
  ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // Set only once the window exists; threads read it atomically.
  receiver_->store(window_);
}

WinHttpTickerDownloader::~WinHttpTickerDownloader() {
  // A transfer still running finds no one to tell.
  receiver_->store(nullptr);
  // Completions still pending are never called, and the window's timers go with it.
  if (window_ != nullptr) ::DestroyWindow(window_);
}

void WinHttpTickerDownloader::start(const std::string& url, Completion completion) {
  // Ids start at 1 and also serve as timer ids on window_, so a timer and its transfer share one
  // key.
  const UINT_PTR id = ++lastId_;
  pending_[id] = std::move(completion);
  ::SetTimer(window_, id, limits_.totalTimeoutMs + 500, nullptr);
  // The thread captures copies of the URL and limits and the shared receiver, never this.
  std::thread([url, id, limits = limits_, receiver = receiver_] {
    auto delivery = std::make_unique<Delivery>();
    delivery->id = id;
    delivery->download = downloadTickerFile(url, limits);
    // Read after the transfer. When it is null or the post fails, the unique_ptr frees the
    // Delivery.
    const HWND window = receiver->load();
    if (window != nullptr &&
        ::PostMessageW(window, WM_DOWNLOAD_DONE, 0, reinterpret_cast<LPARAM>(delivery.get()))) {
      delivery.release();  // the window's procedure owns it now
    }
  }).detach();
}

void WinHttpTickerDownloader::finish(UINT_PTR id, TickerDownload download) {
  const auto found = pending_.find(id);
  // The later of the post and the timer for one id ends here.
  if (found == pending_.end()) return;
  ::KillTimer(window_, id);
  // Removed from pending_ before the call, so a completion that starts another transfer finds the
  // map already updated.
  const Completion completion = std::move(found->second);
  pending_.erase(found);
  if (completion) completion(std::move(download));
}

LRESULT CALLBACK WinHttpTickerDownloader::procedure(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam) {
  auto* self =
      reinterpret_cast<WinHttpTickerDownloader*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_DOWNLOAD_DONE) {
    // Taking ownership first frees the Delivery even when no downloader is attached to the window.
    std::unique_ptr<Delivery> delivery(reinterpret_cast<Delivery*>(lParam));
    if (self != nullptr) self->finish(delivery->id, std::move(delivery->download));
    return 0;
  }
  if (message == WM_TIMER && self != nullptr) {
    // The transfer took longer than it may: a failure, whatever comes later.
    self->finish(wParam, failed());
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vantro

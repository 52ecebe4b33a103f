/*
 * Shows a one-line ticker in a hidden child window of the parent. The constructor registers the
 * class, creates the window with a pointer to this strip as its creation parameter, and places it.
 * start hands the downloaded items to run, which builds a TickerRun and arms two timers on the
 * strip's own window. The scroll timer repaints the current step, and the second timer advances
 * the run, showing the strip when the run shows a line and hiding it for good once the run ends.
 * paintStep stores in drawn_ the text that paint later draws.
 */
#include "ui/win32/ticker_strip.h"

#include "ui/win32/win32_text.h"
#include "ui/win32/window_self.h"

namespace vantro {

namespace {

const wchar_t WINDOW_CLASS[] = L"VantroTickerStrip";
// Timer identifiers on the strip's own window; the procedure tells the two kinds of tick apart by
// them.
constexpr UINT_PTR SCROLL_TIMER = 1;
constexpr UINT_PTR SECOND_TIMER = 2;
constexpr UINT SCROLL_INTERVAL_MS = 150;
constexpr UINT SECOND_INTERVAL_MS = 1000;

// Ticker colours keep red in the lowest byte, as COLORREF does.
COLORREF colourFrom(std::uint32_t value) {
  // The top byte is dropped: 0xFF112233 becomes 0x112233, which COLORREF reads as red 0x33, green
  // 0x22 and blue 0x11.
  return static_cast<COLORREF>(value & 0xFFFFFFu);
}

std::wstring toWide(const std::u32string& text) {
  std::wstring wide;
  for (const char32_t c : text) {
    // Characters beyond the basic plane become a UTF-16 surrogate pair: U+1F600 leaves 0xF600
    // after the subtraction, giving 0xD800 + 0x3D and 0xDC00 + 0x200, that is D83D DE00.
    if (c >= 0x10000) {
      wide.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
      wide.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      wide.push_back(static_cast<wchar_t>(c));
    }
  }
  return wide;
}

}  // namespace

TickerStrip::TickerStrip(StatusBarTicker& ticker, Clock& clock, HWND parent)
    : ticker_(ticker), clock_(clock) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &TickerStrip::procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, resourceName(32512));  // IDC_ARROW
  windowClass.lpszClassName = WINDOW_CLASS;
  ::RegisterClassW(&windowClass);  // a second registration fails harmlessly
  // The window has no WS_VISIBLE and zero size, so it stays hidden until run or secondTick shows
  // it; `this` reaches windowSelf through WM_NCCREATE.
  window_ = ::CreateWindowExW(0, WINDOW_CLASS, L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr, instance,
                              this);
  // A negative height asks for a character height of 11 logical units rather than a cell height.
  font_ = ::CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, L"Arial");
  RECT client{};
  ::GetClientRect(parent, &client);
  placeIn(client.right, client.bottom);
}

TickerStrip::~TickerStrip() {
  *alive_ = false;
  if (window_ != nullptr) ::DestroyWindow(window_);
  if (font_ != nullptr) ::DeleteObject(font_);
}

void TickerStrip::placeIn(int clientWidth, int clientHeight) {
  const TickerStripPlace place = tickerStripPlace(clientWidth, clientHeight);
  ::SetWindowPos(window_, HWND_TOP, place.x, place.y, place.width, place.height, SWP_NOACTIVATE);
}

void TickerStrip::start(TickerDownloader& downloader) {
  // The lambda holds its own share of the alive flag, so it can still test the flag after the
  // strip is destroyed.
  downloader.start(ticker_.url, [this, alive = alive_](TickerDownload download) {
    if (!*alive) return;
    std::vector<TickerItem> items = ticker_.readDownload(download);
    // A download that yields no items marks the strip finished with no run and no timers, so the
    // strip never shows.
    if (items.empty()) {
      finished_ = true;
      return;
    }
    run(std::move(items));
  });
}

void TickerStrip::run(std::vector<TickerItem> items) {
  run_ = std::make_unique<TickerRun>(std::move(items), ticker_.categories, clock_);
  finished_ = true;
  // Both timers are armed even when the run shows nothing yet, so secondTick can show the strip
  // later.
  if (run_->isShown()) {
    paintStep();
    ::ShowWindow(window_, SW_SHOWNOACTIVATE);
  }
  ::SetTimer(window_, SCROLL_TIMER, SCROLL_INTERVAL_MS, nullptr);
  ::SetTimer(window_, SECOND_TIMER, SECOND_INTERVAL_MS, nullptr);
}

void TickerStrip::scrollTick() {
  if (!run_ || !run_->isShown()) return;
  paintStep();
}

void TickerStrip::secondTick() {
  if (!run_ || run_->hasEnded()) return;
  run_->secondTick();
  // The end is final: both timers stop and the window hides, and later ticks return at the guard
  // above.
  if (run_->hasEnded()) {
    ::KillTimer(window_, SCROLL_TIMER);
    ::KillTimer(window_, SECOND_TIMER);
    ::ShowWindow(window_, SW_HIDE);
    return;
  }
  // A line that appears after a hidden spell is painted before the window shows, so the first
  // visible frame does not hold the earlier text.
  if (run_->isShown() && !::IsWindowVisible(window_)) {
    paintStep();
    ::ShowWindow(window_, SW_SHOWNOACTIVATE);
  }
}

void TickerStrip::paintStep() {
  // The run picks its text for the number of characters that fit the strip's current width.
  drawn_ = toWide(run_->paintText(fittingCharacters()));
  ::InvalidateRect(window_, nullptr, FALSE);
}

std::size_t TickerStrip::fittingCharacters() const {
  const std::u32string& line = run_->currentLine();
  RECT client{};
  ::GetClientRect(window_, &client);
  const HDC dc = ::GetDC(window_);
  const HGDIOBJ previous = ::SelectObject(dc, font_);
  // The widths of ever longer starts of the line only grow: search for the longest that fits.
  std::size_t low = 0;
  std::size_t high = line.size();
  // The +1 rounds middle up, so the loop ends when high is low + 1. For a 10-character line of
  // which 6 fit: 5 fits (low 5), 8 does not (high 7), 6 fits (low 6), 7 does not (high 6), and the
  // result is 6.
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    const std::wstring start = toWide(line.substr(0, middle));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, start.c_str(), static_cast<int>(start.size()), &extent);
    if (extent.cx <= client.right) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  ::SelectObject(dc, previous);
  ::ReleaseDC(window_, dc);
  return low;
}

void TickerStrip::paint() {
  PAINTSTRUCT paintRecord{};
  const HDC dc = ::BeginPaint(window_, &paintRecord);
  RECT client{};
  ::GetClientRect(window_, &client);
  // The brush is made and freed on every paint, so the ticker's current background colour is read
  // each time.
  const HBRUSH back = ::CreateSolidBrush(colourFrom(ticker_.backColour));
  ::FillRect(dc, &client, back);
  ::DeleteObject(back);
  const HGDIOBJ previous = ::SelectObject(dc, font_);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, colourFrom(ticker_.textColour));
  // Plain text: an ampersand is not a mnemonic.
  ::DrawTextW(dc, drawn_.c_str(), static_cast<int>(drawn_.size()), &client,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  ::SelectObject(dc, previous);
  ::EndPaint(window_, &paintRecord);
}

// Messages before WM_NCCREATE have no strip yet and go straight to the default procedure.
LRESULT CALLBACK TickerStrip::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* strip = windowSelf<TickerStrip>(window, message, lParam);
  if (strip != nullptr) {
    switch (message) {
      case WM_PAINT:
        strip->paint();
        return 0;
      case WM_ERASEBKGND:
        // Nonzero reports the background as handled; paint fills the whole client area itself.
        return 1;
      case WM_TIMER:
        if (wParam == SCROLL_TIMER) strip->scrollTick();
        if (wParam == SECOND_TIMER) strip->secondTick();
        return 0;
      default:
        break;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vantro

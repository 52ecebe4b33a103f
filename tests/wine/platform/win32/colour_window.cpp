#include "colour_window.h"

#include <set>
#include <thread>

#include "core/common/wide_text.h"

namespace vantro::integration {
namespace {

LRESULT CALLBACK fillProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(window, &paint);
    RECT client{};
    ::GetClientRect(window, &client);
    ::FillRect(dc, &client, reinterpret_cast<HBRUSH>(::GetWindowLongPtrW(window, GWLP_USERDATA)));
    ::EndPaint(window, &paint);
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void registerOnce(const std::wstring& className) {
  static std::set<std::wstring> registered;
  if (!registered.insert(className).second) return;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = fillProcedure;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className.c_str();
  ::RegisterClassW(&windowClass);
}

}  // namespace

ColourWindow::ColourWindow(const std::string& title, PixelBounds rect, std::uint32_t colour,
                           const std::string& className) {
  const std::wstring wideClass = wideFromUtf8(className);
  registerOnce(wideClass);
  brush_ = ::CreateSolidBrush(colour);
  window_ = ::CreateWindowExW(0, wideClass.c_str(), wideFromUtf8(title).c_str(), WS_POPUP,
                              rect.left, rect.top, rect.width(), rect.height(), nullptr, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
  ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(brush_));
  ::ShowWindow(window_, SW_SHOW);
  ::UpdateWindow(window_);
}

ColourWindow::~ColourWindow() {
  if (window_ != nullptr) ::DestroyWindow(window_);
  if (brush_ != nullptr) ::DeleteObject(brush_);
}

void ColourWindow::show(int command) {
  ::ShowWindow(window_, command);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace vantro::integration

/*
 * Shows a picture in a borderless, visible popup window and records the button, key and timer
 * messages it receives. The constructor registers the window class once per process with the
 * default procedure. It then creates a window the size of the picture and stores `this` in the
 * window's user data. Only after that does it swap in `procedure`, which reaches the object
 * through that pointer. Each paint rebuilds a padded copy of the picture.
 */
#include "host_window.h"

#include <windowsx.h>

namespace vantro::testing {
namespace {

void registerClassOnce() {
  // The static's initialiser runs once per process, so a failed registration is never retried.
  [[maybe_unused]] static const bool registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = HostWindow::CLASS_NAME;
    return ::RegisterClassW(&windowClass) != 0;
  }();
}

}  // namespace

HostWindow::HostWindow(const std::wstring& title, const Bitmap& picture, int left, int top)
    : picture_(picture) {
  registerClassOnce();
  // With WS_POPUP and no border styles, the window rectangle is the client area, so both match the
  // picture's size.
  window_ = ::CreateWindowExW(0, CLASS_NAME, title.c_str(), WS_POPUP | WS_VISIBLE, left, top,
                              picture.width(), picture.height(), nullptr, nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
  ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HostWindow::procedure));
  ::InvalidateRect(window_, nullptr, FALSE);
  ::UpdateWindow(window_);
}

HostWindow::~HostWindow() {
  if (window_ != nullptr) ::DestroyWindow(window_);
}

LRESULT CALLBACK HostWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<HostWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      self->paint();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      self->received_.push_back({message, 0, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_TIMER:
      self->received_.push_back({message, wParam, 0, 0});
      // Killing the timer on its first tick leaves exactly one recorded entry per SetTimer call.
      if (message == WM_TIMER) ::KillTimer(window, wParam);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

void HostWindow::paint() {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(window_, &paint);
  // The picture's rows are 24-bit and unpadded; a DIB wants rows of whole 32-bit words.
  const int width = picture_.width();
  const int height = picture_.height();
  // Rounds each row up to whole 4-byte words: a width of 5 gives 15 bytes, padded to 16.
  const int stride = (width * 3 + 3) & ~3;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * height);
  for (int y = 0; y < height; ++y) {
    std::copy(picture_.row(y), picture_.row(y) + width * 3,
              rows.begin() + static_cast<std::ptrdiff_t>(y) * stride);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so copied row 0 is drawn at the top of the window.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), rows.data(), &info, DIB_RGB_COLORS);
  ::EndPaint(window_, &paint);
}

}  // namespace vantro::testing

/*
 * Shows a picture in a popup window and reports where the user clicks on it. openPointPicture
 * registers the class once, builds a Pointing holding the picture, its GDI bitmap and the
 * callback, sizes the window so the picture is at most 640 pixels wide, and hands the Pointing to
 * the window. The procedure paints the picture stretched to the client area, turns a left click
 * back into picture pixels, closes the window and then calls the callback. WM_NCDESTROY frees the
 * Pointing.
 */
#include "ui/win32/point_picture_wnd.h"

#include <windowsx.h>

#include <memory>
#include <utility>

#include "ui/win32/trans_bmp.h"
#include "ui/win32/win32_text.h"
#include "ui/win32/window_self.h"

namespace vantro {

namespace {

const wchar_t WINDOW_CLASS[] = L"VantroPointPicture";
constexpr DWORD WINDOW_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// The picture is shown no wider than this, so the window stays on the screen.
constexpr int SHOWN_MAX_WIDTH = 640;

// Owned by its window from creation until WM_NCDESTROY; `shown` is the GDI copy of `picture` that
// the window paints, deleted along with it.
struct Pointing {
  Bitmap picture;
  HBITMAP shown = nullptr;
  std::function<void(ScreenPoint)> clicked;
  ~Pointing() {
    if (shown != nullptr) ::DeleteObject(shown);
  }
};

// Stretches the whole picture over the client area; HALFTONE keeps a shrunken picture readable.
void paint(HWND window, const Pointing& pointing) {
  PAINTSTRUCT ps;
  const HDC context = ::BeginPaint(window, &ps);
  RECT client;
  ::GetClientRect(window, &client);
  const HDC source = ::CreateCompatibleDC(context);
  const HGDIOBJ old = ::SelectObject(source, pointing.shown);
  ::SetStretchBltMode(context, HALFTONE);
  ::StretchBlt(context, 0, 0, client.right, client.bottom, source, 0, 0, pointing.picture.width(),
               pointing.picture.height(), SRCCOPY);
  ::SelectObject(source, old);
  ::DeleteDC(source);
  ::EndPaint(window, &ps);
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Pointing* pointing = windowSelf<Pointing>(window, message, lParam);
  switch (message) {
    case WM_PAINT:
      if (pointing != nullptr) {
        paint(window, *pointing);
        return 0;
      }
      break;
    case WM_LBUTTONDOWN:
      if (pointing != nullptr) {
        RECT client;
        ::GetClientRect(window, &client);
        // A window with no width would make the factor below a division by zero.
        if (client.right <= 0) return 0;
        // Back from the size shown to the picture's own pixels.
        const double factor = static_cast<double>(pointing->picture.width()) / client.right;
        const ScreenPoint at{static_cast<int>(GET_X_LPARAM(lParam) * factor),
                             static_cast<int>(GET_Y_LPARAM(lParam) * factor)};
        // Copied first, because DestroyWindow runs WM_NCDESTROY, which deletes the Pointing that
        // holds the callback.
        const std::function<void(ScreenPoint)> clicked = pointing->clicked;
        ::DestroyWindow(window);
        if (clicked) clicked(at);
        return 0;
      }
      break;
    case WM_NCDESTROY: {
      // Deletes the Pointing at the end of this case, if there is one, and clears the user data so
      // no later message finds it.
      std::unique_ptr<Pointing> gone(pointing);
      ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    }
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND openPointPicture(HWND owner, const std::string& title, const Bitmap& picture,
                      std::function<void(ScreenPoint)> clicked) {
  if (picture.empty()) return nullptr;
  // The class is registered once per process; a failure is remembered too, and every later call
  // then returns null.
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_CROSS);
    wc.lpszClassName = WINDOW_CLASS;
    return ::RegisterClassExW(&wc) != 0;
  }();
  if (!registered) return nullptr;
  auto pointing = std::make_unique<Pointing>();
  pointing->picture = picture;
  pointing->shown = toHBitmap(picture);
  pointing->clicked = std::move(clicked);
  // If the GDI bitmap could not be made, unique_ptr frees the Pointing and no window appears.
  if (pointing->shown == nullptr) return nullptr;
  int width = picture.width();
  int height = picture.height();
  // A 1600 by 900 picture is shown at 640 by 900*640/1600 = 360.
  if (width > SHOWN_MAX_WIDTH) {
    height = height * SHOWN_MAX_WIDTH / width;
    width = SHOWN_MAX_WIDTH;
  }
  RECT frame{0, 0, width, height};
  ::AdjustWindowRectEx(&frame, WINDOW_STYLE, FALSE, 0);
  const HWND window =
      ::CreateWindowExW(0, WINDOW_CLASS, toWide(title).c_str(), WINDOW_STYLE, CW_USEDEFAULT,
                        CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, owner,
                        nullptr, ::GetModuleHandleW(nullptr), pointing.get());
  if (window == nullptr) return nullptr;
  pointing.release();  // the window owns it now
  ::ShowWindow(window, SW_SHOW);
  return window;
}

}  // namespace vantro

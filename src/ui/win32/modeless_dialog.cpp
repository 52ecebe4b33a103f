/*
 * Implements the helpers shared by the program's modeless windows: registering a class that the
 * dialog manager can run, bringing an open window forward, making the dialog font, and creating
 * child controls in it.
 */
#include "ui/win32/modeless_dialog.h"

#include <string_view>

#include "ui/win32/win32_text.h"

namespace vantro {

void registerDialogClass(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  // Room for the dialog manager's data, so the window is run as a dialog.
  windowClass.cbWndExtra = DLGWINDOWEXTRA;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.hCursor = ::LoadCursorW(nullptr, resourceName(32512));  // IDC_ARROW
  // A system colour index plus one is the way a window class takes a system colour as its
  // background brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = className;
  ::RegisterClassW(&windowClass);
}

// The window is restored from a minimized state and moved to the front; true tells the caller not
// to open another.
bool raiseIfOpen(HWND window) {
  if (window == nullptr) return false;
  ::ShowWindow(window, SW_RESTORE);
  ::SetForegroundWindow(window);
  ::BringWindowToTop(window);
  return true;
}

// A negative height asks for a character height in pixels. At 144 dpi, MulDiv(12, 144, 96) is 18,
// giving a height of -18.
HFONT makeDialogFont(int weight, UINT dpi) {
  return ::CreateFontW(-::MulDiv(12, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI), 0, 0, 0,
                       weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
}

HWND addControl(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, int x, int y,
                int width, int height, int id, HFONT font) {
  const std::wstring_view name = kind;
  // Every kind other than a label or a button, such as an edit, gets the sunken client edge.
  const DWORD extended = name == L"STATIC" || name == L"BUTTON" ? 0 : WS_EX_CLIENTEDGE;
  const HWND control = ::CreateWindowExW(
      extended, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  return control;
}

}  // namespace vantro

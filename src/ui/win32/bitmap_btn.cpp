/*
 * These are owner-drawn image buttons built on existing dialog controls. subclass makes a control
 * owner-drawn, takes it out of the Tab order and routes its messages through procedure to handle.
 * setBitmaps loads four looks: normal, hover, pressed and disabled. The owning dialog calls
 * DrawItem, which picks one look through buttonLookState and copies it onto the button. Hover is
 * tracked by capturing the mouse on the first move over the button and releasing it once the
 * pointer is over another window.
 */
#include "ui/win32/bitmap_btn.h"

#include <commctrl.h>
#include <windowsx.h>

#include "core/app/view/window_view.h"
#include "ui/win32/win32_text.h"

namespace vantro {

namespace {

// The hand of the old help viewer when Windows still has it, else the system's own hand.
HCURSOR loadHandCursor() {
  wchar_t folder[MAX_PATH] = {};
  // GetWindowsDirectoryW returns 0 on failure and the size it needs when the buffer is too small,
  // so only a length from 1 to MAX_PATH - 1 means the path fit.
  const UINT length = ::GetWindowsDirectoryW(folder, MAX_PATH);
  if (length > 0 && length < MAX_PATH) {
    const std::wstring path = std::wstring(folder) + L"\\winhlp32.exe";
    if (const HMODULE module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
      HCURSOR copy = nullptr;
      if (const HCURSOR hand = ::LoadCursorW(module, resourceName(106))) {
        // The cursor belongs to the module's resources, so it is copied before FreeLibrary.
        copy = static_cast<HCURSOR>(::CopyIcon(hand));
      }
      ::FreeLibrary(module);
      if (copy != nullptr) return copy;
    }
  }
  return ::LoadCursorW(nullptr, resourceName(32649));  // IDC_HAND
}

}  // namespace

CBitmapBtn::~CBitmapBtn() {
  // The subclass is removed with the same id, 1, that subclass set.
  if (window_ != nullptr) ::RemoveWindowSubclass(window_, &CBitmapBtn::procedure, 1);
  deleteBitmaps();
}

void CBitmapBtn::subclass(HWND dialog, int id) {
  window_ = ::GetDlgItem(dialog, id);
  if (window_ == nullptr) return;
  // BM_SETSTYLE keeps the low word of the style and adds BS_OWNERDRAW, and the stored style gets
  // the same bit.
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window_, GWL_STYLE));
  ::SendMessageW(window_, BM_SETSTYLE, (style & 0xFFFFu) | BS_OWNERDRAW, TRUE);
  // The Tab key skips the game buttons.
  ::SetWindowLongPtrW(window_, GWL_STYLE,
                      static_cast<LONG_PTR>((style | BS_OWNERDRAW) & ~DWORD{WS_TABSTOP}));
  if (handCursor_ == nullptr) handCursor_ = loadHandCursor();
  ::SetWindowSubclass(window_, &CBitmapBtn::procedure, 1, reinterpret_cast<DWORD_PTR>(this));
}

void CBitmapBtn::deleteBitmaps() {
  for (HBITMAP& bitmap : bitmaps_) {
    if (bitmap != nullptr) ::DeleteObject(bitmap);
    bitmap = nullptr;
  }
}

void CBitmapBtn::setBitmaps(int normal, int hover, int pressed, int disabled) {
  // The old bitmaps are deleted first. The ids go in the order normal, hover, pressed, disabled,
  // which matches DrawItem's indices 0 to 3. A bitmap that fails to load stays null, and its look
  // is drawn as a gray fill.
  deleteBitmaps();
  ids_ = {normal, hover, pressed, disabled};
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  for (std::size_t look = 0; look < ids_.size(); ++look) {
    bitmaps_[look] = ::LoadBitmapW(instance, resourceName(ids_[look]));
  }
  hover_ = false;
  // A capture held for the old hover look is let go so it cannot outlive the reset.
  if (window_ != nullptr && ::GetCapture() == window_) ::ReleaseCapture();
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  // A disabled button never lights up, whatever the pointer did.
  switch (buttonLookState(!disabled, selected, hover_)) {
    case ButtonLookState::Normal:
      lastLook_ = 0;
      break;
    case ButtonLookState::Hover:
      lastLook_ = 1;
      break;
    case ButtonLookState::Pressed:
      lastLook_ = 2;
      break;
    case ButtonLookState::Disabled:
      lastLook_ = 3;
      break;
  }
  const HBITMAP bitmap = bitmaps_[static_cast<std::size_t>(lastLook_)];
  const RECT& area = item.rcItem;
  if (bitmap == nullptr) {
    ::FillRect(item.hDC, &area, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
    return;
  }
  const HDC memory = ::CreateCompatibleDC(item.hDC);
  const HGDIOBJ previous = ::SelectObject(memory, bitmap);
  ::BitBlt(item.hDC, 0, 0, area.right - area.left, area.bottom - area.top, memory, 0, 0, SRCCOPY);
  ::SelectObject(memory, previous);
  ::DeleteDC(memory);
}

LRESULT CALLBACK CBitmapBtn::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self) {
  auto* button = reinterpret_cast<CBitmapBtn*>(self);
  // A message for any other window, or one with no object, falls to the default handling.
  if (button == nullptr || button->window_ != window) {
    return ::DefSubclassProc(window, message, wParam, lParam);
  }
  return button->handle(message, wParam, lParam);
}

LRESULT CBitmapBtn::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // No background is erased; DrawItem covers the button.
      return FALSE;
    case WM_SETCURSOR:
      if (handCursor_ == nullptr) break;
      ::SetCursor(handCursor_);
      return TRUE;
    case WM_MOUSEMOVE: {
      // The default handling runs before the hover is updated.
      const LRESULT result = ::DefSubclassProc(window_, message, wParam, lParam);
      onMouseMove(lParam);
      return result;
    }
    case WM_CAPTURECHANGED:
      // The hover flag stays: the next move over the button takes the capture again.
      if (hover_) ::InvalidateRect(window_, nullptr, TRUE);
      break;
    case WM_KILLFOCUS: {
      const LRESULT result = ::DefSubclassProc(window_, message, wParam, lParam);
      // Losing focus drops the hover look.
      setHover(false);
      return result;
    }
    default:
      break;
  }
  return ::DefSubclassProc(window_, message, wParam, lParam);
}

void CBitmapBtn::onMouseMove(LPARAM lParam) {
  const bool leftDown = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
  // A drag that started elsewhere does not light the button up.
  if (leftDown && !hover_) return;
  // The capture is taken on the first move while the button does not hold it and this thread has
  // an active window, so buttons light up only while the program is active.
  if (::GetCapture() != window_ && ::GetActiveWindow() != nullptr &&
      ::GetParent(window_) != nullptr) {
    setHover(true);
    ::SetCapture(window_);
    return;
  }
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::ClientToScreen(window_, &point);
  // Once the button holds the capture, moves anywhere arrive here, and WindowFromPoint shows
  // whether the pointer has left. The capture is kept while the left button is down, so a press
  // can still end on the button.
  const HWND under = ::WindowFromPoint(point);
  if (under != nullptr && under != window_) {
    setHover(false);
    if (!leftDown) ::ReleaseCapture();
  }
}

void CBitmapBtn::setHover(bool hover) {
  // The button is repainted only on a change.
  if (hover_ == hover) return;
  hover_ = hover;
  ::InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace vantro

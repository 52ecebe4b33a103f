/*
 * Runs the About box as a modal Win32 dialog. DoModal passes this object through DialogBoxParamW.
 * DialogProc keeps the object in the window's user data from WM_INITDIALOG on and routes later
 * messages to handleMessage. The two links are painted in blue over their controls. Cursor and
 * click handling hit-test those controls' screen rectangles, and a click calls openPage. OnPaint
 * also gives the notice controls a small font, created on the first paint and freed when DoModal
 * returns.
 */
#include "ui/win32/about_dialog.h"

#include "core/app/support/about_texts.h"
#include "core/app/support/program_identity.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"

namespace vantro {

namespace {

RECT clientRectOf(HWND dialog, int id) {
  RECT area{};
  ::GetWindowRect(::GetDlgItem(dialog, id), &area);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

}  // namespace

CAboutDlg::CAboutDlg(std::function<void(const std::string& url)> openPage)
    : openPage_(std::move(openPage)) {}

INT_PTR CAboutDlg::DoModal(HWND owner) {
  const INT_PTR result =
      ::DialogBoxParamW(::GetModuleHandleW(nullptr), resourceName(IDD_ABOUTBOX), owner,
                        &CAboutDlg::DialogProc, reinterpret_cast<LPARAM>(this));
  // The font is deleted only after the dialog and its controls are gone. The handle is reset so
  // that another DoModal creates a fresh font.
  if (noticeFont_ != nullptr) ::DeleteObject(noticeFont_);
  noticeFont_ = nullptr;
  return result;
}

INT_PTR CALLBACK CAboutDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    auto* self = reinterpret_cast<CAboutDlg*>(lParam);
    self->dialog_ = window;
    setControlText(window, IDC_RIGHTS_LINE, about::RIGHTS_LINE);
    // Timer 1 fires after 100 ms, once the dialog is on screen; it runs only when onShown is set.
    if (self->onShown) ::SetTimer(window, 1, 100, nullptr);
    return TRUE;
  }
  auto* self = reinterpret_cast<CAboutDlg*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return FALSE;
  return self->handleMessage(message, wParam, lParam);
}

int CAboutDlg::linkUnderCursor() const {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  for (const int id : {IDC_WEBSITE_LINK, IDC_CONTACT_LINK}) {
    RECT area{};
    ::GetWindowRect(::GetDlgItem(dialog_, id), &area);
    // The cursor and the control rectangles are both in screen coordinates, so they compare
    // directly.
    if (::PtInRect(&area, cursor)) return id;
  }
  return 0;
}

INT_PTR CAboutDlg::handleMessage(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return TRUE;
    case WM_SETCURSOR:
      if (linkUnderCursor() != 0) {
        ::SetCursor(::LoadCursorW(nullptr, resourceName(32649)));  // IDC_HAND
        ::SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      return FALSE;
    case WM_LBUTTONDOWN: {
      const int link = linkUnderCursor();
      if (link == IDC_WEBSITE_LINK && openPage_) openPage_(WEB_SITE_URL);
      if (link == IDC_CONTACT_LINK && openPage_) openPage_(CONTACT_PAGE_URL);
      // FALSE lets the click's default handling continue after the page is opened.
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        ::EndDialog(dialog_, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      if (wParam == 1) {
        ::KillTimer(dialog_, 1);
        if (onShown) onShown(dialog_);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

void CAboutDlg::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(dialog_, &paint);
  // The dialog's own font is selected, so the links match the other text; the previous font is
  // restored after the links are drawn.
  const HGDIOBJ previous =
      ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(dialog_, WM_GETFONT, 0, 0)));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(0, 0, 255));
  const auto drawLink = [&](int id, const char* text) {
    RECT area = clientRectOf(dialog_, id);
    const std::wstring wide = toWide(text);
    ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &area, DT_CENTER);
  };
  drawLink(IDC_WEBSITE_LINK, WEB_SITE_URL);
  drawLink(IDC_CONTACT_LINK, SUPPORT_ADDRESS);
  ::SelectObject(dc, previous);
  if (noticeFont_ == nullptr) {
    // This font is 11 pixels high and 5 wide with weight 200; it is made once per DoModal.
    noticeFont_ =
        ::CreateFontW(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, nullptr);
  }
  ::EndPaint(dialog_, &paint);
  // Only when they change: setting a text repaints the control, not the dialog.
  for (const auto& [id, text] : {std::pair{IDC_LEGAL_WARNING, about::LEGAL_WARNING},
                                 std::pair{IDC_TRADEMARK_NOTICE, about::TRADEMARK_NOTICE}}) {
    const HWND control = ::GetDlgItem(dialog_, id);
    // WM_SETFONT with TRUE redraws the control, so it is sent only while the control lacks the
    // notice font.
    if (reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)) != noticeFont_) {
      ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(noticeFont_), TRUE);
    }
    if (controlText(dialog_, id) != text) setControlText(dialog_, id, text);
  }
}

}  // namespace vantro

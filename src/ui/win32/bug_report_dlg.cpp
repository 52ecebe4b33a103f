/*
 * Builds and runs the single bug report window. open() registers the dialog class, creates the
 * window with a heap Report as its creation data, adds the controls and records the handle in
 * openOne(). The procedure saves on ID_SAVE, destroys the window on Close or Escape, and on
 * WM_DESTROY clears the recorded handle and frees the Report and its font. saveReport reads the
 * Report back from the window's user data, adds the description typed in the edit, and writes
 * bugReportText to the chosen file.
 */
#include "ui/win32/bug_report_dlg.h"

#include <commdlg.h>
#include <shlobj.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/app/support/bug_report_text.h"
#include "core/app/support/bug_report_window.h"
#include "core/app/support/program_identity.h"
#include "ui/win32/modeless_dialog.h"
#include "ui/win32/win32_text.h"
#include "ui/win32/window_self.h"

namespace vantro {

namespace {

constexpr int ID_DESCRIPTION = 100;
constexpr int ID_SAVE = 101;

// The window's own data, owned by it from creation until WM_DESTROY deletes it; the font is the
// one all its controls use.
struct Report {
  std::string origin;
  std::uint64_t gameWindow = 0;
  HFONT font = nullptr;
};

// The one open bug report window, or null; open() sets it and WM_DESTROY of that same window
// clears it.
HWND& openOne() {
  static HWND window = nullptr;
  return window;
}

// The current time in UTC, formatted into at most 31 characters. "%Y%m%d-%H%M%S" gives fifteen,
// digits around one hyphen, short enough for a file name.
std::string utcStamp(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_s(&parts, &now);
  char text[32] = {};
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

// When the documents folder cannot be found, the suggestion is the bare file name with no folder.
std::wstring suggestedPath() {
  wchar_t folder[MAX_PATH] = {};
  std::wstring path;
  if (SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, folder))) {
    path = std::wstring(folder) + L"\\";
  }
  return path + toWide("vantro-bug-report-" + utcStamp("%Y%m%d-%H%M%S") + ".txt");
}

void onSave(HWND window) {
  std::wstring file = suggestedPath();
  // The save dialog writes the chosen path into this buffer, so it is padded with nulls to a fixed
  // size, and nMaxFile tells the dialog that size.
  file.resize(MAX_PATH * 2, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrFilter = L"Text files (*.txt)\0*.txt\0";
  dialog.lpstrDefExt = L"txt";
  dialog.lpstrTitle = L"Save Bug Report";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_HIDEREADONLY;
  // A cancelled dialog saves nothing and shows no message.
  if (!::GetSaveFileNameW(&dialog)) return;
  // Cuts the padded buffer at its first null, leaving just the path the dialog wrote.
  const std::wstring path = file.c_str();
  const std::wstring title = toWide(BUG_REPORT_TITLE);
  if (CBugReportDlg::saveReport(window, path)) {
    const std::wstring text = L"The report was saved to\n" + path +
                              L"\n\nNothing has been sent. Attach the file to a message to " +
                              toWide(SUPPORT_ADDRESS) + L".";
    ::MessageBoxW(window, text.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION);
  } else {
    const std::wstring text =
        L"The report could not be written to " + path + L".\n\nNothing was saved.";
    ::MessageBoxW(window, text.c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
  }
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* report = windowSelf<Report>(window, message, lParam);
  switch (message) {
    case WM_COMMAND:
      // Saving leaves the window open; IDCANCEL, from the Close button or Escape, destroys it.
      if (LOWORD(wParam) == ID_SAVE) onSave(window);
      if (LOWORD(wParam) == IDCANCEL) ::DestroyWindow(window);
      return 0;
    case WM_CLOSE:
      ::DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      if (openOne() == window) openOne() = nullptr;
      if (report != nullptr) {
        if (report->font != nullptr) ::DeleteObject(report->font);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete report;
      }
      return 0;
    default:
      break;
  }
  // The dialog manager's default handling: the focus moves with Tab (WM_NEXTDLGCTL) and the
  // default button answers Enter.
  return ::DefDlgProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CBugReportDlg::openWindow() {
  return openOne();
}

HWND CBugReportDlg::open(const std::string& origin, std::uint64_t gameWindow) {
  // A second request brings the window that is already open forward and returns its handle;
  // nothing new is made.
  if (raiseIfOpen(openOne())) return openOne();
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const std::wstring className = toWide(BUG_REPORT_CLASS);
  // Registering on each call is harmless: from the second time on, the registration fails and the
  // first class stays.
  registerDialogClass(className.c_str(), &procedure);
  auto report = std::make_unique<Report>();
  report->origin = origin;
  report->gameWindow = gameWindow;
  report->font = makeDialogFont(FW_NORMAL);
  // Kept in a local because the lambda below runs after `report` has given up ownership.
  const HFONT font = report->font;
  const HWND window = ::CreateWindowExW(
      WS_EX_APPWINDOW | WS_EX_CONTROLPARENT, className.c_str(), toWide(BUG_REPORT_TITLE).c_str(),
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT, 480,
      330, nullptr, nullptr, instance, report.get());
  if (window == nullptr) return nullptr;
  // From here on the window owns the Report and deletes it in WM_DESTROY; before a successful
  // creation, unique_ptr still frees it.
  report.release();  // the window deletes it
  const auto child = [&](const wchar_t* kind, const std::wstring& text, DWORD style, int x, int y,
                         int width, int height, int id) {
    addControl(window, kind, text.c_str(), style, x, y, width, height, id, font);
  };
  child(L"STATIC", L"Describe the problem: what you did, what you expected and what happened.", 0,
        12, 10, 430, 34, -1);
  child(L"EDIT", L"", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 12,
        46, 430, 150, ID_DESCRIPTION);
  child(L"STATIC",
        L"The report is saved as a file on this computer; nothing is sent.\nTo send it, attach it "
        L"to a message to " +
            toWide(SUPPORT_ADDRESS) + L".",
        0, 12, 204, 430, 34, -1);
  child(L"BUTTON", L"&Save Report...", WS_TABSTOP | BS_DEFPUSHBUTTON, 222, 250, 120, 26, ID_SAVE);
  child(L"BUTTON", L"Close", WS_TABSTOP | BS_PUSHBUTTON, 350, 250, 92, 26, IDCANCEL);
  // Recorded only once every control exists, so the window is never seen as open half built.
  openOne() = window;
  ::ShowWindow(window, SW_SHOW);
  ::SetFocus(::GetDlgItem(window, ID_DESCRIPTION));
  return window;
}

bool CBugReportDlg::saveReport(HWND window, const std::wstring& path) {
  auto* report = reinterpret_cast<Report*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (report == nullptr) return false;
  BugReportFacts facts;
  facts.version = PROGRAM_VERSION;
  facts.origin = report->origin;
  facts.written = utcStamp("%Y-%m-%dT%H:%M:%SZ");
  // For a 1920 by 1080 screen this reads "Windows, screen 1920 x 1080".
  facts.desktop = {"Windows, screen " + std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + " x " +
                   std::to_string(::GetSystemMetrics(SM_CYSCREEN))};
  facts.gameWindow = report->gameWindow;
  facts.pictureNote = "not included";
  // The edit control keeps Windows line ends; the report uses the program's own.
  std::string description = controlText(window, ID_DESCRIPTION);
  std::string plain;
  // Drops every carriage return, so "a\r\nb" becomes "a\nb".
  for (const char c : description) {
    if (c != '\r') plain.push_back(c);
  }
  facts.description = plain;
  // Binary mode writes the report's "\n" line ends as they are, without turning them back into
  // "\r\n".
  std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  const std::string text = bugReportText(facts);
  out << text;
  out.close();
  // A file that could not be opened, or a write that failed, both show in fail() once the stream
  // is closed.
  return !out.fail();
}

}  // namespace vantro

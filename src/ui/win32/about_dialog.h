#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace vantro {

// The modal About box: the program's icon, name and version, the rights line, the web-site and
// contact links drawn by the dialog itself, the legal warning and the trademark notice.
class CAboutDlg {
 public:
  // `openPage` opens a web page (the shell's "open" in the program).
  explicit CAboutDlg(std::function<void(const std::string& url)> openPage);
  INT_PTR DoModal(HWND owner);
  // Called once the dialog is shown (tests look at it from here); none in the program.
  std::function<void(HWND dialog)> onShown;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  // Which link lies under the cursor: 0 none, else the control's number.
  int linkUnderCursor() const;

  std::function<void(const std::string&)> openPage_;
  HWND dialog_ = nullptr;
  HFONT noticeFont_ = nullptr;
};

}  // namespace vantro

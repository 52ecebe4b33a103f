#pragma once

#include <windows.h>

#include <string>

#include "core/common/geometry.h"

namespace vantro {

// The "Send Bug Report" window (class "libBRDlg", which the controller's monitor pauses for):
// the user describes the problem and saves the report as a text file to attach to a message.
// Nothing is sent. One at a time: opening it again brings the open one forward.
class CBugReportDlg {
 public:
  // Opens the window, or brings the open one forward; its handle.
  static HWND open(const std::string& origin, std::uint64_t gameWindow);
  // The open window, or none.
  static HWND openWindow();
  // Writes the report of the open window to `path`; false when there is none or it failed.
  static bool saveReport(HWND window, const std::wstring& path);
};

}  // namespace vantro

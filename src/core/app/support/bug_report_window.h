#pragma once

namespace vantro {

// The bug-report window of the support library. While a window of this class and title exists,
// the controller's monitor leaves the game screen alone; each front end's report window bears
// both.
inline constexpr char BUG_REPORT_CLASS[] = "libBRDlg";
inline constexpr char BUG_REPORT_TITLE[] = "Send Bug Report";

}  // namespace vantro

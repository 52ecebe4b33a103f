#pragma once

#include <windows.h>

namespace vantro::testing {

// The visible main window of a running vantro.exe: the process's window that holds the
// AutoPlay button. Null while it has none.
HWND vantroMainWindow(DWORD processId);

}  // namespace vantro::testing

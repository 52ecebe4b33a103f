/*
 * Walks every top-level window and returns the first visible one owned by the given process that
 * has an AutoPlay child control, or null. The callback returns FALSE to stop the enumeration once
 * a match is found.
 */
#include "vantro_main_window.h"

#include "ui/win32/resource_ids.h"

namespace vantro::testing {

HWND vantroMainWindow(DWORD processId) {
  struct Search {
    DWORD process;
    HWND found;
  } search{processId, nullptr};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* wanted = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner != wanted->process || !::IsWindowVisible(window)) return TRUE;
        if (::GetDlgItem(window, IDC_AUTO_PLAY) == nullptr) return TRUE;
        wanted->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace vantro::testing

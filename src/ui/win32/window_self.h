#pragma once

#include <windows.h>

namespace vantro {

// The object a window procedure serves, kept in the window's user data: taken from the creation
// parameter on WM_NCCREATE, the first message that carries it, and read back on every later one.
// Null before WM_NCCREATE, and after the procedure clears the user data on the way out.
template <typename Self>
Self* windowSelf(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<Self*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace vantro

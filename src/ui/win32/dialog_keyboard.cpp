#include "ui/win32/dialog_keyboard.h"

namespace vantro {

namespace {

// A window the dialog manager runs: made from a template, or of a class that keeps the dialog
// manager's data (as the bug report's does).
bool isDialogWindow(HWND window) {
  return ::GetClassLongPtrW(window, GCL_CBWNDEXTRA) >= DLGWINDOWEXTRA;
}

}  // namespace

bool routeDialogKeyboard(MSG& message) {
  if (message.hwnd == nullptr) return false;
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
  const HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
  if (root == nullptr || !isDialogWindow(root)) return false;
  if (::GetWindowThreadProcessId(root, nullptr) != ::GetCurrentThreadId()) return false;
  return ::IsDialogMessageW(root, &message) != FALSE;
}

void dispatchThreadMessage(MSG& message) {
  if (routeDialogKeyboard(message)) return;
  ::TranslateMessage(&message);
  ::DispatchMessageW(&message);
}

bool pumpQueuedMessages() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    dispatchThreadMessage(message);
  }
  return true;
}

}  // namespace vantro

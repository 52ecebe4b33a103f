/*
 * Helpers for window tests: a message pump that runs for a set time, screen captures of a window
 * or rectangle saved as .bmp when VANTRO_REVIEW_DIR names a folder, a per-process temporary
 * folder, and a one-shot timer that hands the open popup menu to a callback. The menu helper keeps
 * its callback in one file-level slot, so each whileMenuOpen call replaces any action not yet run.
 * The timer fires only while the calling thread dispatches messages.
 */
#include "window_test_support.h"

#include <cstdlib>
#include <filesystem>

#include "core/image/cx_image.h"
#include "platform/win32/win32_desktop.h"

namespace vantro {

void pumpFor(int milliseconds) {
  // The end tick may wrap past zero, so the loop test casts the difference to a signed value: with
  // end 5 and now 0xFFFFFFF0 the difference is 21, and the loop goes on.
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(milliseconds);
  do {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    ::Sleep(5);
  } while (static_cast<LONG>(end - ::GetTickCount()) > 0);
}

namespace {

Bitmap captureArea(const RECT& area) {
  Win32Desktop desktop;
  // The rectangle passed on is inclusive, so right and bottom drop by one: a window spanning x 0
  // to 100 exclusive becomes 0..99.
  return desktop.captureScreen({area.left, area.top, area.right - 1, area.bottom - 1});
}

void save(const Bitmap& picture, const std::string& name) {
  const char* folder = std::getenv("VANTRO_REVIEW_DIR");
  if (folder == nullptr || *folder == '\0' || picture.empty()) return;
  std::filesystem::create_directories(folder);
  CxImage image;
  image.createFromBitmap(picture);
  image.saveBmpFile(std::filesystem::path(folder) / (name + ".bmp"));
}

}  // namespace

Bitmap captureWindow(HWND window) {
  RECT area{};
  ::GetWindowRect(window, &area);
  return captureArea(area);
}

void saveForReview(HWND window, const std::string& name) {
  save(captureWindow(window), name);
}

void saveScreenForReview(const RECT& area, const std::string& name) {
  save(captureArea(area), name);
}

std::string makeTemporaryFolder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("vantro-" + name + "-" + std::to_string(::GetCurrentProcessId()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

namespace {
std::function<void(HWND, HMENU)> menuAction;

void CALLBACK runMenuAction(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  // #32768 is the system class name of popup menus; when none is open, both popup and menu stay
  // null.
  const HWND popup = ::FindWindowW(L"#32768", nullptr);
  const HMENU menu =
      popup ? reinterpret_cast<HMENU>(::SendMessageW(popup, MN_GETHMENU, 0, 0)) : nullptr;
  // The action is moved out and the slot cleared before it runs, so an action that calls
  // whileMenuOpen again sets a fresh action that this call does not wipe.
  const std::function<void(HWND, HMENU)> action = std::move(menuAction);
  menuAction = nullptr;
  if (action) action(popup, menu);
}
}  // namespace

void whileMenuOpen(std::function<void(HWND, HMENU)> action, int milliseconds) {
  menuAction = std::move(action);
  ::SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), runMenuAction);
}

}  // namespace vantro

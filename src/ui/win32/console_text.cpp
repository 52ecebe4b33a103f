/*
 * Shows a line of text to the user in whichever of three ways works first: the standard output or
 * error the program was handed, the console of the process that started it, or else a message box.
 */
#include "ui/win32/console_text.h"

#include <windows.h>

#include "ui/win32/win32_text.h"

namespace vantro {

namespace {

// Ends the text with a newline when it has none. A console gets UTF-16 through WriteConsoleW; a
// file or pipe gets the UTF-8 bytes as they are.
bool writeTo(HANDLE output, const std::string& text) {
  if (output == nullptr || output == INVALID_HANDLE_VALUE) return false;
  // A handle of unknown type is not a usable output, so the caller moves on to the next way.
  if (::GetFileType(output) == FILE_TYPE_UNKNOWN) return false;
  const std::string line = text.empty() || text.back() != '\n' ? text + "\n" : text;
  DWORD mode = 0;
  if (::GetConsoleMode(output, &mode)) {
    const std::wstring wide = toWide(line);
    DWORD written = 0;
    return ::WriteConsoleW(output, wide.c_str(), static_cast<DWORD>(wide.size()), &written,
                           nullptr) != FALSE;
  }
  DWORD written = 0;
  return ::WriteFile(output, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) !=
         FALSE;
}

}  // namespace

void tellUser(const std::string& text, bool isError) {
  const DWORD which = isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
  if (writeTo(::GetStdHandle(which), text)) return;
  // Borrows the starting process's console for one write, begins the text on a new line, then
  // closes the handle and detaches.
  if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
    const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, 0, nullptr);
    const bool written = writeTo(console, "\n" + text);
    if (console != INVALID_HANDLE_VALUE) ::CloseHandle(console);
    ::FreeConsole();
    if (written) return;
  }
  ::MessageBoxW(nullptr, toWide(text).c_str(), L"Vantro",
                MB_OK | (isError ? MB_ICONERROR : MB_ICONINFORMATION));
}

}  // namespace vantro

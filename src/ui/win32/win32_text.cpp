/*
 * Converts text between UTF-8 and UTF-16 with the two-pass Windows calls: the first call, given no
 * buffer, returns the needed length, and the second fills a string of exactly that size.
 */
#include "ui/win32/win32_text.h"

#include <vector>

namespace vantro {

std::wstring toWide(std::string_view utf8) {
  // Empty input returns early, because the conversion calls fail for a zero length.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  // The length counts only the given characters, so no terminating null ends up in the string.
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string toUtf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::string controlText(HWND dialog, int id) {
  const HWND control = ::GetDlgItem(dialog, id);
  const int length = ::GetWindowTextLengthW(control);
  // The extra place holds the terminating null that GetWindowTextW writes.
  std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
  ::GetWindowTextW(control, text.data(), length + 1);
  return toUtf8(text.data());
}

void setControlText(HWND dialog, int id, std::string_view utf8) {
  ::SetDlgItemTextW(dialog, id, toWide(utf8).c_str());
}

}  // namespace vantro

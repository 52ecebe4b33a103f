#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vantro {

// Text is UTF-8 inside the program and UTF-16 wherever Windows takes or gives it.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

// A resource or control named by its number, as the resource functions take it.
inline LPCWSTR resourceName(int id) {
  return reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(id)));
}

// The window text of a dialog control, as UTF-8.
std::string controlText(HWND dialog, int id);
void setControlText(HWND dialog, int id, std::string_view utf8);

}  // namespace vantro

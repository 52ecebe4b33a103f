#pragma once

#include <filesystem>
#include <string>

namespace vantro {

// A path as UTF-8 text, as Vantro keeps all text. On Windows path::string() gives the ANSI code
// page instead, which cannot hold most names and garbles the rest.
inline std::string utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The path that UTF-8 text names; the way to open a file whose name Vantro holds as text.
inline std::filesystem::path pathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The path to open a file by, from its UTF-8 text. Windows opens a path longer than its old
// limit of 260 characters only in the extended form (\\?\ before the whole absolute path,
// which takes no "." or ".." and no forward slashes); elsewhere the path as it is.
inline std::filesystem::path openablePath(const std::string& text) {
  std::filesystem::path path = pathFromUtf8(text);
#ifdef _WIN32
  std::error_code failed;
  std::filesystem::path whole = std::filesystem::absolute(path, failed);
  if (failed) return path;
  whole = whole.lexically_normal();
  whole.make_preferred();
  const std::wstring& native = whole.native();
  // Below the limit with room for the short names Windows may add on its own.
  constexpr std::size_t SHORT_ENOUGH = 240;
  if (native.size() < SHORT_ENOUGH || native.starts_with(L"\\\\?\\")) return path;
  if (native.starts_with(L"\\\\")) {
    return std::filesystem::path(L"\\\\?\\UNC\\" + native.substr(2));
  }
  return std::filesystem::path(L"\\\\?\\" + native);
#else
  return path;
#endif
}

}  // namespace vantro

#pragma once

#include <cstddef>
#include <string_view>

namespace vantro {

// The separator Vantro writes into paths it composes.
#ifdef _WIN32
inline constexpr char PATH_SEPARATOR = '\\';
#else
inline constexpr char PATH_SEPARATOR = '/';
#endif

// Windows accepts both slashes; elsewhere only "/" separates.
constexpr bool isPathSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

// The index of the last separator in `path`, npos when there is none.
constexpr std::size_t lastSeparator(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (isPathSeparator(path[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}

// The length of the part of `path` that names its root folder with its separator ("/", "C:\"),
// 0 for a relative path.
constexpr std::size_t rootLength(std::string_view path) {
#ifdef _WIN32
  if (path.size() >= 3 && path[1] == ':' && isPathSeparator(path[2])) return 3;
#endif
  return !path.empty() && isPathSeparator(path[0]) ? 1 : 0;
}

}  // namespace vantro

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

}  // namespace vantro

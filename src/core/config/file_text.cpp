#include "core/config/file_text.h"

#include "core/config/path_text.h"

namespace vantro {

std::string parentFolder(const std::string& path) {
  const std::size_t separator = lastSeparator(path);
  if (separator == std::string::npos) return std::string();
  const std::size_t root = rootLength(path);
  if (separator < root) return path.substr(0, root);
  return path.substr(0, separator);
}

}  // namespace vantro

/*
 * Handles the parts of file work that are the same on every platform: collecting a file's bytes
 * through a chunk reader, and cutting a path down to its folder.
 */
#include "core/config/file_text.h"

#include <new>

#include "core/config/path_text.h"

namespace vantro {

FileText readAllChunks(const std::function<long(char* buffer, std::size_t size)>& readChunk,
                       std::size_t sizeHint) {
  FileText result;
  result.status = FileReadStatus::Failed;
  try {
    if (sizeHint > 0) result.text.reserve(sizeHint);
    char buffer[65536];
    for (;;) {
      const long got = readChunk(buffer, sizeof buffer);
      if (got == 0) break;
      if (got < 0) {
        // A partial text is dropped, so a failed read never passes for a shorter file.
        result.text = std::string();
        return result;
      }
      result.text.append(buffer, static_cast<std::size_t>(got));
    }
  } catch (const std::bad_alloc&) {
    result.text = std::string();
    return result;
  }
  result.status = FileReadStatus::Ok;
  return result;
}

std::string parentFolder(const std::string& path) {
  const std::size_t separator = lastSeparator(path);
  if (separator == std::string::npos) return std::string();
  const std::size_t root = rootLength(path);
  // When the last separator lies inside the root, for a file in the root, the root itself is kept,
  // so the result still names a folder.
  if (separator < root) return path.substr(0, root);
  return path.substr(0, separator);
}

}  // namespace vantro

/*
 * Holds the one rule by which shipped pages are found. shippedFileCandidates lists the places,
 * best first, and findReadableFile returns the first that is a readable regular file, or an empty
 * string.
 */
#include "core/app/support/shipped_file.h"

#include <filesystem>
#include <fstream>

#include "core/common/utf8_path.h"
#include "core/config/config_location.h"

namespace vantro {

std::vector<std::string> shippedFileCandidates(const std::string& exeFolder,
                                               const std::string& installedDir,
                                               const std::string& sourceDir,
                                               const std::string& name) {
  std::vector<std::string> candidates;
  if (!exeFolder.empty() && !installedDir.empty()) {
    // The executable's folder is taken as <prefix>/bin. From /opt/v/bin, share/vantro/help and
    // index.html give /opt/v/share/vantro/help/index.html; lexically_normal removes any . or ..
    // parts.
    const std::filesystem::path prefix = std::filesystem::u8path(exeFolder).parent_path();
    candidates.push_back(
        utf8Path((prefix / std::filesystem::u8path(installedDir) / std::filesystem::u8path(name))
                     .lexically_normal()));
  }
  if (!sourceDir.empty()) candidates.push_back(joinPath(sourceDir, name));
  return candidates;
}

std::string findReadableFile(const std::vector<std::string>& candidates) {
  for (const std::string& candidate : candidates) {
    const std::filesystem::path path = std::filesystem::u8path(candidate);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) &&
        std::ifstream(path, std::ios::binary).is_open()) {
      return candidate;
    }
  }
  return std::string();
}

}  // namespace vantro

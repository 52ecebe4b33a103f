#include "support/help_file_location.h"

#include <unistd.h>

#include <filesystem>

#include "core/config/config_location.h"

namespace vantro {
namespace {

constexpr char HELP_PAGE[] = "index.html";

}  // namespace

std::vector<std::string> helpFileCandidates(const std::string& exeFolder,
                                            const std::string& installedHelpDir,
                                            const std::string& sourceHelpDir) {
  std::vector<std::string> candidates;
  if (!exeFolder.empty() && !installedHelpDir.empty()) {
    // The executable lives in <prefix>/bin, the data in <prefix>/share.
    const std::filesystem::path prefix = std::filesystem::path(exeFolder).parent_path();
    candidates.push_back((prefix / installedHelpDir / HELP_PAGE).lexically_normal().string());
  }
  if (!sourceHelpDir.empty()) candidates.push_back(joinPath(sourceHelpDir, HELP_PAGE));
  return candidates;
}

std::string findHelpFile(const std::vector<std::string>& candidates) {
  for (const std::string& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error) &&
        ::access(candidate.c_str(), R_OK) == 0) {
      return candidate;
    }
  }
  return std::string();
}

}  // namespace vantro

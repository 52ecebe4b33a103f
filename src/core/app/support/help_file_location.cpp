/*
 * Finds the instructions page by the shipped-file rule: candidates from the executable's folder
 * and the build-set help folders, then the first readable one.
 */
#include "core/app/support/help_file_location.h"

#include "core/app/support/shipped_file.h"
#include "core/config/config_location.h"

namespace vantro {

std::vector<std::string> helpFileCandidates(const std::string& exeFolder,
                                            const std::string& installedHelpDir,
                                            const std::string& sourceHelpDir) {
  return shippedFileCandidates(exeFolder, installedHelpDir, sourceHelpDir, "index.html");
}

std::string findHelpFile(const std::vector<std::string>& candidates) {
  return findReadableFile(candidates);
}

HelpFilePlace locateHelpFile() {
  const std::vector<std::string> candidates =
      helpFileCandidates(exeDirectory(), VANTRO_INSTALLED_HELP_DIR, VANTRO_SOURCE_HELP_DIR);
  // `expected` is the best candidate, or a fixed default when no candidate could be built.
  return {findHelpFile(candidates),
          candidates.empty() ? std::string("share/vantro/help/index.html") : candidates.front()};
}

}  // namespace vantro

/*
 * Finds the instructions page by building index.html candidates from the executable's folder and
 * the installed and source help folders, then returning whichever one findReadableFile picks.
 */
#include "support/help_file_location.h"

#include "core/app/shipped_file.h"

namespace vantro {

std::vector<std::string> helpFileCandidates(const std::string& exeFolder,
                                            const std::string& installedHelpDir,
                                            const std::string& sourceHelpDir) {
  return shippedFileCandidates(exeFolder, installedHelpDir, sourceHelpDir, "index.html");
}

std::string findHelpFile(const std::vector<std::string>& candidates) {
  return findReadableFile(candidates);
}

}  // namespace vantro

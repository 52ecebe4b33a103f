/*
 * Locates the practice game page by the same rule as the other shipped pages and turns a miss into
 * a message for the user. shippedFileCandidates gives the list and findReadableFile the first
 * readable entry; when none is readable, the text names the best candidate.
 */
#include "core/app/support/practice_game_page.h"

#include "core/app/support/shipped_file.h"
#include "core/config/config_location.h"

// The build sets both folders; a build without them finds only what the executable's folder
// gives.
#ifndef VANTRO_INSTALLED_PRACTICE_DIR
#define VANTRO_INSTALLED_PRACTICE_DIR "share/vantro/practice"
#endif
#ifndef VANTRO_SOURCE_PRACTICE_DIR
#define VANTRO_SOURCE_PRACTICE_DIR ""
#endif

namespace vantro {

std::vector<std::string> practiceGameCandidates(const std::string& exeFolder,
                                                const std::string& installedDir,
                                                const std::string& sourceDir) {
  return shippedFileCandidates(exeFolder, installedDir, sourceDir, "index.html");
}

PracticeGamePage findPracticeGame(const std::vector<std::string>& candidates) {
  const std::string page = findReadableFile(candidates);
  if (!page.empty()) return PracticeGamePage{page, std::string()};
  // The list is empty when neither candidate could be built. The message then falls back to the
  // default installed folder, relative to the prefix.
  const std::string place = candidates.empty()
                                ? std::string(VANTRO_INSTALLED_PRACTICE_DIR) + "/index.html"
                                : candidates.front();
  return PracticeGamePage{std::string(),
                          "The practice game was not found. It belongs in " + place + "."};
}

PracticeGamePage locatePracticeGame() {
  return findPracticeGame(practiceGameCandidates(exeDirectory(), VANTRO_INSTALLED_PRACTICE_DIR,
                                                 VANTRO_SOURCE_PRACTICE_DIR));
}

}  // namespace vantro

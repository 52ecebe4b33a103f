/*
 * Finds the practice game's index.html. It lists the places the page may be, best first, from the
 * executable's folder and two folders fixed at build time, then takes the first that is a readable
 * regular file. When none is readable, the result has no page but a message naming the best place,
 * or the default installed folder when the list is empty.
 */
#include "core/app/practice_game_page.h"

#include <filesystem>
#include <fstream>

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
namespace {

constexpr char PAGE_NAME[] = "index.html";

bool isReadableFile(const std::string& path) {
  std::error_code error;
  // The error_code overload keeps a missing or unreachable path from throwing. A folder or a
  // missing path fails here without being opened.
  if (!std::filesystem::is_regular_file(std::filesystem::u8path(path), error)) return false;
  return std::ifstream(std::filesystem::u8path(path), std::ios::binary).is_open();
}

}  // namespace

std::vector<std::string> practiceGameCandidates(const std::string& exeFolder,
                                                const std::string& installedDir,
                                                const std::string& sourceDir) {
  std::vector<std::string> candidates;
  if (!exeFolder.empty() && !installedDir.empty()) {
    // The executable's folder is taken as <prefix>/bin: from /opt/v/bin, the default folder gives
    // /opt/v/share/vantro/practice/index.html.
    const std::filesystem::path prefix = std::filesystem::u8path(exeFolder).parent_path();
    candidates.push_back(
        (prefix / std::filesystem::u8path(installedDir) / PAGE_NAME).lexically_normal().string());
  }
  if (!sourceDir.empty()) candidates.push_back(joinPath(sourceDir, PAGE_NAME));
  return candidates;
}

PracticeGamePage findPracticeGame(const std::vector<std::string>& candidates) {
  for (const std::string& candidate : candidates) {
    if (isReadableFile(candidate)) return PracticeGamePage{candidate, std::string()};
  }
  const std::string place = candidates.empty()
                                ? std::string(VANTRO_INSTALLED_PRACTICE_DIR) + "/" + PAGE_NAME
                                : candidates.front();
  return PracticeGamePage{std::string(),
                          "The practice game was not found. It belongs in " + place + "."};
}

PracticeGamePage locatePracticeGame() {
  return findPracticeGame(practiceGameCandidates(exeDirectory(), VANTRO_INSTALLED_PRACTICE_DIR,
                                                 VANTRO_SOURCE_PRACTICE_DIR));
}

}  // namespace vantro

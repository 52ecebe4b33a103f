/*
 * Decides where the configuration file lives. defaultConfigLocation gathers the executable's
 * folder, whether a file there can be kept, and the user's folder once, then hands them to
 * chooseConfigLocation, which uses joinPath and isSystemProgramFolder.
 */
#include "core/config/config_location.h"

#include "core/config/path_text.h"

namespace vantro {

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string joined(folder);
  // An empty folder also gets the separator, so the name comes out rooted. A folder already ending
  // in a separator gets none added, so "/" and "a" give "/a".
  if (joined.empty() || !isPathSeparator(joined.back())) joined.push_back(PATH_SEPARATOR);
  joined.append(name);
  return joined;
}

bool isSystemProgramFolder(std::string_view exeFolder) {
  for (const std::string_view root : {std::string_view("/usr"), std::string_view("/opt")}) {
    // The character after the root must be a slash or the end, so "/usr/bin" matches but
    // "/usrlocal" does not.
    if (exeFolder.starts_with(root) &&
        (exeFolder.size() == root.size() || exeFolder[root.size()] == '/')) {
      return true;
    }
  }
  return false;
}

ConfigLocation chooseConfigLocation(const std::string& exeFolder, bool besideIsWritable,
                                    const std::string& userFolder) {
  const std::string beside =
      exeFolder.empty() ? std::string() : joinPath(exeFolder, CONFIG_FILE_NAME);
  const bool keepBeside = besideIsWritable && !beside.empty() && !isSystemProgramFolder(exeFolder);
  // Without a user folder the file stays beside the executable even when it cannot be written
  // there.
  if (userFolder.empty() || keepBeside) {
    return ConfigLocation{beside, std::string(), false};
  }
  return ConfigLocation{joinPath(userFolder, CONFIG_FILE_NAME), beside, true};
}

const ConfigLocation& defaultConfigLocation() {
  static const ConfigLocation chosen = [] {
    const std::string exeFolder = exeDirectory();
    const bool writable =
        !exeFolder.empty() && canKeepFileIn(exeFolder, joinPath(exeFolder, CONFIG_FILE_NAME));
    return chooseConfigLocation(exeFolder, writable, currentUserConfigFolder());
  }();
  return chosen;
}

}  // namespace vantro

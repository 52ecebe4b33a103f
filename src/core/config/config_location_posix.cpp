// Where the executable and the user's folders are on POSIX systems; config_location_windows.cpp
// has the Windows twins.
#ifndef _WIN32

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/config/config_location.h"

namespace vantro {
namespace {

// A lone "/" is kept so the root stays a path: "/home//" becomes "/home".
std::string withoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool isAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

}  // namespace

std::string exeDirectory() {
  // The link's length is not known beforehand, and Linux paths may be long.
  std::vector<char> buffer(512);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::string();
    if (static_cast<std::size_t>(length) < buffer.size()) {
      const std::string path(buffer.data(), static_cast<std::size_t>(length));
      const std::size_t slash = path.rfind('/');
      if (slash == std::string::npos) return std::string();
      // An executable in the root, "/prog", has its slash at 0 and gives "/" rather than an empty
      // folder.
      return slash == 0 ? std::string("/") : path.substr(0, slash);
    }
    if (buffer.size() >= (std::size_t{1} << 20)) return std::string();
    buffer.resize(buffer.size() * 2);
  }
}

std::string userConfigFolder(const char* xdgConfigHome, const char* home) {
  // A relative or unset XDG_CONFIG_HOME is passed over and HOME is tried.
  if (isAbsolute(xdgConfigHome)) return joinPath(withoutTrailingSlashes(xdgConfigHome), "vantro");
  if (isAbsolute(home)) return joinPath(withoutTrailingSlashes(home), ".config/vantro");
  return std::string();
}

bool canKeepFileIn(const std::string& folder, const std::string& file) {
  // Creating or renaming a file in a folder needs write and search rights on it.
  if (folder.empty() || ::access(folder.c_str(), W_OK | X_OK) != 0) return false;
  // Only a file that does not exist yet counts as keepable; any other failure of the check counts
  // as no.
  if (::access(file.c_str(), F_OK) != 0) return errno == ENOENT;
  return ::access(file.c_str(), W_OK) == 0;
}

std::string currentUserConfigFolder() {
  return userConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace vantro

#endif

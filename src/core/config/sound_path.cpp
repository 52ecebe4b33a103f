/*
 * Resolves a stored sound file name to a playable path, passing rooted names through unchanged and
 * placing relative ones under the executable's folder.
 */
#include "core/config/sound_path.h"

#include "core/config/config_location.h"
#include "core/config/path_text.h"

namespace vantro {
namespace {

bool hasDriveLetter(std::string_view name) {
  if (name.size() < 2 || name[1] != ':') return false;
  const char c = name[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string resolveSoundPathIn(std::string_view exeFolder, std::string_view name) {
  // rootLength misses a drive-relative name such as "C:x.wav", so hasDriveLetter keeps such names
  // as given on every platform.
  if (rootLength(name) > 0 || hasDriveLetter(name)) return std::string(name);
  if (exeFolder.empty()) return std::string();
  return joinPath(exeFolder, name);
}

std::string resolveSoundPath(std::string_view name) {
  return resolveSoundPathIn(exeDirectory(), name);
}

}  // namespace vantro

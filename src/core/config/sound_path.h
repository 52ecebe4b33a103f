#pragma once

#include <string>
#include <string_view>

namespace vantro {

// The path handed to the sound player for a sound file name: an absolute path, or a name with
// a drive letter ("C:..."), stays as it is; any other name is taken below `exeFolder`, never
// below the current directory. "" when `exeFolder` is unknown (empty), so nothing is played
// from an unintended place.
std::string resolveSoundPathIn(std::string_view exeFolder, std::string_view name);

// resolveSoundPathIn for the running executable's folder.
std::string resolveSoundPath(std::string_view name);

}  // namespace vantro

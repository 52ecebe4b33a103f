#pragma once

#include <string>

namespace vantro {

// The desktop portal's token for the screen the user chose to share, kept with the options so
// that the next start shares the same screen without asking again. `configPath` empty: the
// usual configuration file.
std::string loadScreenShareToken(const std::string& configPath);
// False when the file could not be written (the user is then asked again next time).
bool saveScreenShareToken(const std::string& configPath, const std::string& token);

}  // namespace vantro

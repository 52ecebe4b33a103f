/*
 * Reads and writes the screen-share token in the Wayland section of the options file. An empty
 * path builds CConfig without a path, and a missing key loads as an empty string.
 */
#include "core/app/support/screen_share_token.h"

#include "core/config/config.h"

namespace vantro {

namespace {

constexpr const char* SECTION = "Wayland";
constexpr const char* KEY = "ScreenShareToken";

CConfig configAt(const std::string& path) {
  return path.empty() ? CConfig() : CConfig(path);
}

}  // namespace

std::string loadScreenShareToken(const std::string& configPath) {
  return configAt(configPath).getString(SECTION, KEY, "");
}

bool saveScreenShareToken(const std::string& configPath, const std::string& token) {
  return configAt(configPath).writeString(SECTION, KEY, token);
}

}  // namespace vantro

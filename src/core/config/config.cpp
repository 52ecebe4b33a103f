#include "core/config/config.h"

#include <array>
#include <optional>
#include <utility>

#include "core/config/file_text.h"
#include "core/config/profile_text.h"

namespace vantro {
namespace {

constexpr std::string_view SECTION_SPEED = "SPEED";
constexpr std::string_view SECTION_GENERAL = "GENERAL";
constexpr std::string_view SECTION_AUTO_PLAY = "AUTO-PLAY";
constexpr std::string_view SECTION_SOUND = "SOUND";
constexpr std::string_view SECTION_GAME = "GAME";

std::string intText(std::int32_t value) {
  return std::to_string(value);
}
std::string boolText(bool value) {
  return value ? "1" : "0";
}

}  // namespace

CConfig::CConfig() : location_(defaultConfigLocation()) {}

CConfig::CConfig(std::string path) : location_{std::move(path), std::string(), false} {}

CConfig::CConfig(ConfigLocation location) : location_(std::move(location)) {}

std::string CConfig::readText() const {
  FileText file = readFileText(location_.path);
  if (file.status == FileReadStatus::Missing && !location_.seedPath.empty()) {
    file = readFileText(location_.seedPath);
  }
  return file.status == FileReadStatus::Ok ? std::move(file.text) : std::string();
}

std::int32_t CConfig::getInt(std::string_view section, std::string_view key,
                             std::int32_t fallback) const {
  return profile::parseInt(getString(section, key, ""), fallback);
}

std::string CConfig::getString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
  const std::string text = readText();
  return profile::readValue(profile::findValue(text, section, key), fallback);
}

bool CConfig::writeInt(std::string_view section, std::string_view key, std::int32_t value) {
  return writeString(section, key, intText(value));
}

bool CConfig::writeString(std::string_view section, std::string_view key, std::string_view text) {
  const ProfileWrite one{section, key, std::string(text)};
  std::vector<std::string> refused;
  return write(std::span(&one, 1), refused) && refused.empty();
}

bool CConfig::write(std::span<const ProfileWrite> writes, std::vector<std::string>& refused) {
  FileText file = readFileText(location_.path);
  const bool exists = file.status == FileReadStatus::Ok;
  if (file.status == FileReadStatus::Missing && !location_.seedPath.empty()) {
    file = readFileText(location_.seedPath);
    if (file.status == FileReadStatus::Missing) file = FileText{};
  }
  // An unreadable file is never replaced: its content would be lost.
  if (file.status == FileReadStatus::Failed || profile::isUtf16(file.text)) return false;

  const std::string original = exists ? file.text : std::string();
  std::string text = std::move(file.text);
  bool anyStored = false;
  for (const ProfileWrite& w : writes) {
    std::optional<std::string> edited = profile::withValue(text, w.section, w.key, w.value);
    if (edited) {
      text = std::move(*edited);
      anyStored = true;
    } else {
      refused.emplace_back(w.key);
    }
  }
  // Nothing changed, nothing to rewrite (and no empty file to create).
  if (!anyStored || (exists && text == original)) return true;

  if (location_.createFolder && !createFolders(parentFolder(location_.path))) return false;
  return replaceFileAtomically(location_.path, text);
}

void CConfig::loadOptions(Options& options) const {
  options.PlaySpeed = getInt(SECTION_SPEED, "PlaySpeed:", 4);
  options.AlwaysHint = getInt(SECTION_GENERAL, "AlwaysHint:", 1) != 0;
  options.MinimizeToTray = getInt(SECTION_GENERAL, "MinimizeToTray:", 0) != 0;
  options.AlwaysOnTop = getInt(SECTION_GENERAL, "AlwaysOnTop:", 1) != 0;
  options.AlwaysPlayAgain = getInt(SECTION_AUTO_PLAY, "AlwaysPlayAgain:", 1) != 0;
  options.PlayTime = getInt(SECTION_AUTO_PLAY, "PlayTime:", 6);
  options.PlaySoundOnStart2 = getInt(SECTION_SOUND, "PlaySoundOnStart2:", 0) != 0;
  options.SoundFile = getString(SECTION_SOUND, "SoundFile:", "Quillet.wav");
  options.alwayspow = getInt(SECTION_GAME, "alwayspow", 0) != 0;
  options.numbersolve = getInt(SECTION_GAME, "numbersolve", 0);
  options.exactsolve = getInt(SECTION_GAME, "exactsolve", 0) != 0;
  if (options.numbersolve < 0 || options.numbersolve > 2) options.numbersolve = 0;
  if (options.PlaySpeed < 1 || options.PlaySpeed > 10) options.PlaySpeed = 4;
  // A time limit only makes sense if auto-play keeps starting new games.
  if (options.PlayTime < 6 && !options.AlwaysPlayAgain) options.AlwaysPlayAgain = true;
}

SaveResult CConfig::saveOptions(const Options& values) {
  const std::array<ProfileWrite, 11> writes{{
      {SECTION_SPEED, "PlaySpeed:", intText(values.PlaySpeed)},
      {SECTION_GENERAL, "AlwaysHint:", boolText(values.AlwaysHint)},
      {SECTION_GENERAL, "MinimizeToTray:", boolText(values.MinimizeToTray)},
      {SECTION_GENERAL, "AlwaysOnTop:", boolText(values.AlwaysOnTop)},
      {SECTION_AUTO_PLAY, "AlwaysPlayAgain:", boolText(values.AlwaysPlayAgain)},
      {SECTION_AUTO_PLAY, "PlayTime:", intText(values.PlayTime)},
      {SECTION_SOUND, "PlaySoundOnStart2:", boolText(values.PlaySoundOnStart2)},
      {SECTION_SOUND, "SoundFile:", values.SoundFile},
      {SECTION_GAME, "alwayspow", boolText(values.alwayspow)},
      {SECTION_GAME, "numbersolve", intText(values.numbersolve)},
      {SECTION_GAME, "exactsolve", boolText(values.exactsolve)},
  }};
  SaveResult result;
  result.written = write(writes, result.refusedKeys);
  return result;
}

}  // namespace vantro

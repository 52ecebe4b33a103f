#include "core/config/config.h"

#include <array>
#include <optional>
#include <utility>
#include <variant>

#include "core/config/file_text.h"
#include "core/config/profile_text.h"

namespace vantro {
namespace {

std::string intText(std::int32_t value) {
  return std::to_string(value);
}
std::string boolText(bool value) {
  return value ? "1" : "0";
}

// An integer option; a value read outside low..high takes the default (no range when low > high).
struct IntOption {
  std::int32_t Options::*field;
  std::int32_t low = 0;
  std::int32_t high = -1;
};
// A yes/no option: any non-zero number is yes.
struct BoolOption {
  bool Options::*field;
};
struct TextOption {
  std::string Options::*field;
};

// One option: where it lives in the file and which field of Options holds it. Its default is
// the field's value in a default-made Options.
struct OptionEntry {
  std::string_view section;
  std::string_view key;
  std::variant<IntOption, BoolOption, TextOption> option;
};

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

// Every option, in the order of the file's sections and keys. Load, save and the check of what
// the file can keep all walk this one table.
const std::array<OptionEntry, 11> OPTION_TABLE{{
    {"SPEED", "PlaySpeed:", IntOption{&Options::PlaySpeed, PLAY_SPEED_MIN, PLAY_SPEED_MAX}},
    {"GENERAL", "AlwaysHint:", BoolOption{&Options::AlwaysHint}},
    {"GENERAL", "MinimizeToTray:", BoolOption{&Options::MinimizeToTray}},
    {"GENERAL", "AlwaysOnTop:", BoolOption{&Options::AlwaysOnTop}},
    {"AUTO-PLAY", "AlwaysPlayAgain:", BoolOption{&Options::AlwaysPlayAgain}},
    // Kept as read: a value outside the list shows no choice and sets no limit.
    {"AUTO-PLAY", "PlayTime:", IntOption{&Options::PlayTime}},
    {"SOUND", "PlaySoundOnStart2:", BoolOption{&Options::PlaySoundOnStart2}},
    {"SOUND", "SoundFile:", TextOption{&Options::SoundFile}},
    {"GAME", "alwayspow", BoolOption{&Options::alwayspow}},
    {"GAME", "numbersolve",
     IntOption{&Options::numbersolve, 0, static_cast<std::int32_t>(TRY_FOR_TARGETS.size()) - 1}},
    {"GAME", "exactsolve", BoolOption{&Options::exactsolve}},
}};

// The option's value in `options` as the file holds it.
std::string storedText(const OptionEntry& entry, const Options& options) {
  return std::visit(Overloaded{
                        [&](const IntOption& o) { return intText(options.*o.field); },
                        [&](const BoolOption& o) { return boolText(options.*o.field); },
                        [&](const TextOption& o) { return options.*o.field; },
                    },
                    entry.option);
}

// Sets the option in `options` from the file's `text`. A missing key, an empty value, a number
// beyond 32 bits or outside the option's range gives the default; a value without leading
// digits reads as 0.
void readOption(const OptionEntry& entry, std::string_view text, Options& options) {
  const std::optional<std::string_view> stored = profile::findValue(text, entry.section, entry.key);
  const Options defaults;
  std::visit(Overloaded{
                 [&](const IntOption& o) {
                   const std::optional<std::int32_t> number =
                       profile::parseIntInRange(profile::readValue(stored, ""));
                   const bool inRange =
                       number && (o.low > o.high || (*number >= o.low && *number <= o.high));
                   options.*o.field = inRange ? *number : defaults.*o.field;
                 },
                 [&](const BoolOption& o) {
                   const std::optional<std::int32_t> number =
                       profile::parseIntInRange(profile::readValue(stored, ""));
                   options.*o.field = number ? *number != 0 : defaults.*o.field;
                 },
                 [&](const TextOption& o) {
                   options.*o.field = profile::readValue(stored, defaults.*o.field);
                 },
             },
             entry.option);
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
  const std::string text = readText();
  for (const OptionEntry& entry : OPTION_TABLE) readOption(entry, text, options);
  if (playTimeNeedsPlayAgain(options.PlayTime)) options.AlwaysPlayAgain = true;
}

SaveResult CConfig::saveOptions(const Options& values) {
  std::vector<ProfileWrite> writes;
  writes.reserve(OPTION_TABLE.size());
  for (const OptionEntry& entry : OPTION_TABLE) {
    writes.push_back({entry.section, entry.key, storedText(entry, values)});
  }
  SaveResult result;
  result.written = write(writes, result.refusedKeys);
  return result;
}

std::vector<std::string> unstorableOptionKeys(const Options& values) {
  std::vector<std::string> keys;
  for (const OptionEntry& entry : OPTION_TABLE) {
    if (!profile::isStorableValue(storedText(entry, values))) keys.emplace_back(entry.key);
  }
  return keys;
}

}  // namespace vantro

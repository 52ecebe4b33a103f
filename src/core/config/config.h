#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/config_location.h"
#include "core/config/options.h"

namespace vantro {

// One key to write.
struct ProfileWrite {
  std::string_view section;
  std::string_view key;
  std::string value;
};

// What a save of the options kept.
struct SaveResult {
  bool written = false;  // the file now holds every key that could be stored
  // Keys whose values cannot be stored so that they read back the same (a line break in the
  // sound file name, say); their old lines stay as they were. The options dialog names them.
  std::vector<std::string> refusedKeys;

  bool operator==(const SaveResult&) const = default;
};

// The accessor of the configuration file "Quillet.ini". Made as a local object for each load or
// save; it caches nothing, so every read and write goes straight to the file. Reads never create
// the file and yield the default for a missing or unreadable file, section or key. Writes edit the
// file in place (every other line, comments included, stays as it was) and replace it atomically;
// a failed write leaves the old file untouched and returns false.
class CConfig {
 public:
  // The file beside the executable, or in the user's configuration folder when the
  // executable's folder cannot hold it (see chooseConfigLocation).
  CConfig();
  // The file at `path` (tools and tests).
  explicit CConfig(std::string path);
  explicit CConfig(ConfigLocation location);
  virtual ~CConfig() = default;

  CConfig(const CConfig&) = default;
  CConfig& operator=(const CConfig&) = default;

  const std::string& configPath() const { return location_.path; }

  std::int32_t getInt(std::string_view section, std::string_view key, std::int32_t fallback) const;
  std::string getString(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  bool writeInt(std::string_view section, std::string_view key, std::int32_t value);
  bool writeString(std::string_view section, std::string_view key, std::string_view text);

  // Fills `options` from the file, key by key: a missing or empty key, a number beyond 32 bits
  // or one outside the option's range takes the default (the values of a default-made Options).
  // Then a time limit switches "Always play again" on.
  void loadOptions(Options& options) const;
  // Writes the eleven option keys from `values` (what the options dialog shows), in their order,
  // as one replacement of the file. A refused value costs only its own key: every other key is
  // written. When the file cannot be replaced, nothing is written and `written` is false.
  SaveResult saveOptions(const Options& values);

 private:
  std::string readText() const;
  // Applies `writes` in order and replaces the file once; the keys whose values cannot be
  // stored are skipped and added to `refused`.
  bool write(std::span<const ProfileWrite> writes, std::vector<std::string>& refused);

  ConfigLocation location_;
};

// The option keys whose values in `values` the file cannot keep (a line break or a NUL byte in
// the sound file name), in the file's order. A save refuses exactly these.
std::vector<std::string> unstorableOptionKeys(const Options& values);

}  // namespace vantro

#pragma once

#include <string>
#include <string_view>

namespace vantro {

// The name of the configuration file.
inline constexpr std::string_view CONFIG_FILE_NAME = "Quillet.ini";

// Where the configuration file is read and written.
struct ConfigLocation {
  std::string path;           // the file read and written
  std::string seedPath;       // read instead while `path` does not exist yet; "" for none
  bool createFolder = false;  // the folder of `path` is created by the first save
};

// The folder of the running executable, without a trailing separator ("/" for the root; on
// Windows the path cut before its last backslash, so "C:" for the root); "" when it cannot be
// found out.
std::string exeDirectory();

#ifdef _WIN32
// The user's own configuration folder for Vantro: "Vantro" in the user's roaming
// application-data folder; "" when that is unknown (empty).
std::string userConfigFolder(const std::string& applicationDataFolder);
#else
// The user's own configuration folder for Vantro: "$XDG_CONFIG_HOME/vantro", else
// "$HOME/.config/vantro"; "" when neither gives an absolute path. Arguments may be null.
std::string userConfigFolder(const char* xdgConfigHome, const char* home);
#endif

// userConfigFolder for this process's user and environment.
std::string currentUserConfigFolder();

// Whether the program may keep (create or replace) `file` in `folder`. On Windows, where access
// rights are lists that no mode bit sums up, it tries: a probe file is created in the folder
// (and deleted at once), and an existing file must open for writing.
bool canKeepFileIn(const std::string& folder, const std::string& file);

// Whether `exeFolder` is where the system keeps installed programs (/usr, /opt and below). A
// program there is shared by every user, and one run as root must not write its options into
// /usr/bin, so its options always live in the user's folder.
bool isSystemProgramFolder(std::string_view exeFolder);

// The file beside the executable while it can be kept there and the executable is not a system
// program (an unpacked copy carries its options with it); otherwise the file in the user's
// configuration folder, which reads the file beside the executable until it is first saved.
ConfigLocation chooseConfigLocation(const std::string& exeFolder, bool besideIsWritable,
                                    const std::string& userFolder);

// chooseConfigLocation for this process and its environment, decided at the first call and kept
// for the rest of the run: a folder whose permissions change while Vantro runs must not split
// the options between two files.
const ConfigLocation& defaultConfigLocation();

// `name` joined to `folder` with one separator (on Windows a backslash).
std::string joinPath(std::string_view folder, std::string_view name);

}  // namespace vantro

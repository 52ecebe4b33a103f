/*
 * Checks where the options file is kept and the file helpers around it. userConfigFolder and
 * chooseConfigLocation take the environment and folder facts as arguments, so their cases need no
 * disk; canKeepFileIn, readFileText and createFolders run against a temporary folder.
 * chooseConfigLocation keeps the file beside the executable while that folder is writable and
 * outside /usr and /opt, and otherwise uses the user folder with the file beside the executable as
 * the seed to start from.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "core/config/config_location.h"
#include "core/config/file_text.h"
#include "core/config/sound_path.h"
#include "temp_folder.h"

namespace vantro {
namespace {

using test_support::TempFolder;
using test_support::writeFile;

#ifndef _WIN32
TEST(ConfigLocationTest, UserConfigFolderFollowsTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // XDG_CONFIG_HOME is used only when it is an absolute path, with its trailing slash dropped;
  // otherwise HOME/.config is used, and without an absolute HOME the result is an empty string.
  const std::vector<Case> cases = {
      {"/x/cfg", "/home/u", "/x/cfg/vantro"},
      {"/x/cfg/", "/home/u", "/x/cfg/vantro"},
      {"", "/home/u", "/home/u/.config/vantro"},
      {nullptr, "/home/u", "/home/u/.config/vantro"},
      {"relative/cfg", "/home/u", "/home/u/.config/vantro"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(userConfigFolder(c.xdg, c.home), c.expected);
  }
}

TEST(ConfigLocationTest, FileStaysBesideAnUnpackedExecutableWhileItCan) {
  struct Case {
    const char* what;
    std::string exeFolder;
    bool writable;
    std::string userFolder;
    ConfigLocation expected;
  };
  // /usr and /opt match as whole path components, so /usr2 and /optional stay beside the
  // executable; under them the file goes to the user folder even when writable, as when run as
  // root, with a seed and the folder to create. With no user folder the beside path is kept even
  // if read-only; with no executable folder there is no seed.
  const std::vector<Case> cases = {
      {"unpacked copy, writable",
       "/home/u/vantro",
       true,
       "/h/.config/vantro",
       {"/home/u/vantro/Quillet.ini", "", false}},
      {"unpacked copy, read-only",
       "/srv/v",
       false,
       "/h/.config/vantro",
       {"/h/.config/vantro/Quillet.ini", "/srv/v/Quillet.ini", true}},
      {"system install run as root: /usr/bin writable",
       "/usr/bin",
       true,
       "/root/.config/vantro",
       {"/root/.config/vantro/Quillet.ini", "/usr/bin/Quillet.ini", true}},
      {"/usr/local/bin",
       "/usr/local/bin",
       true,
       "/h/c/vantro",
       {"/h/c/vantro/Quillet.ini", "/usr/local/bin/Quillet.ini", true}},
      {"/opt",
       "/opt/v",
       true,
       "/h/c/vantro",
       {"/h/c/vantro/Quillet.ini", "/opt/v/Quillet.ini", true}},
      {"a name that only begins like /usr",
       "/usr2/v",
       true,
       "/h/c/vantro",
       {"/usr2/v/Quillet.ini", "", false}},
      {"a name that only begins like /opt",
       "/optional",
       true,
       "/h/c/vantro",
       {"/optional/Quillet.ini", "", false}},
      {"no user folder known", "/opt/v", false, "", {"/opt/v/Quillet.ini", "", false}},
      {"executable in the root", "/", true, "", {"/Quillet.ini", "", false}},
      {"executable unknown", "", true, "/h/c/vantro", {"/h/c/vantro/Quillet.ini", "", true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ConfigLocation got = chooseConfigLocation(c.exeFolder, c.writable, c.userFolder);
    EXPECT_EQ(got.path, c.expected.path);
    EXPECT_EQ(got.seedPath, c.expected.seedPath);
    EXPECT_EQ(got.createFolder, c.expected.createFolder);
  }
}

#endif

// True for a writable folder whether or not the file exists yet; false for a folder that does not
// exist or an empty folder path.
TEST(ConfigLocationTest, WritabilityProbe) {
  TempFolder folder;
  EXPECT_TRUE(canKeepFileIn(folder.path(), folder.file("Quillet.ini")));
  writeFile(folder.file("Quillet.ini"), "");
  EXPECT_TRUE(canKeepFileIn(folder.path(), folder.file("Quillet.ini")));
  EXPECT_FALSE(canKeepFileIn(folder.file("missing"), folder.file("missing/Quillet.ini")));
  EXPECT_FALSE(canKeepFileIn("", "/Quillet.ini"));
}

#ifndef _WIN32
// On Linux the answer must equal the parent of /proc/self/exe, with no trailing slash.
TEST(ConfigLocationTest, ExeDirectoryIsTheRunningProgramsFolder) {
  const std::string folder = exeDirectory();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  EXPECT_EQ(folder, std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

TEST(ConfigLocationTest, SoundNamesResolveBelowTheExecutablesFolder) {
  struct Case {
    std::string_view base, name, expected;
  };
  // Relative names are joined under the base as given, without tidying ./; POSIX absolute paths,
  // drive paths and drive-relative names come back unchanged; with no base a relative name gives
  // an empty string.
  const std::vector<Case> cases = {
      {"/opt/v", "Quillet.wav", "/opt/v/Quillet.wav"},
      {"/opt/v", "sounds/pop.wav", "/opt/v/sounds/pop.wav"},
      {"/opt/v", "./pop.wav", "/opt/v/./pop.wav"},
      {"/", "pop.wav", "/pop.wav"},
      {"/opt/v", "/usr/share/pop.wav", "/usr/share/pop.wav"},
      {"/opt/v", "C:\\Sounds\\pop.wav", "C:\\Sounds\\pop.wav"},
      {"/opt/v", "d:pop.wav", "d:pop.wav"},
      {"", "pop.wav", ""},
      {"", "/abs/pop.wav", "/abs/pop.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(resolveSoundPathIn(c.base, c.name), c.expected);
  }
  EXPECT_EQ(resolveSoundPath("Quillet.wav"), exeDirectory() + "/Quillet.wav");
}
#endif

// A missing file or missing parent is Missing; a path that exists but is no readable regular file,
// such as a folder or a FIFO, is Failed, and the FIFO must be refused without blocking or the test
// hangs. The bytes come back whole, NUL and CR LF included.
TEST(ConfigLocationTest, ReadFileTextTellsMissingFromUnusable) {
  TempFolder folder;
  EXPECT_EQ(readFileText(folder.file("none")).status, FileReadStatus::Missing);
  EXPECT_EQ(readFileText(folder.file("none/deeper")).status, FileReadStatus::Missing);
  EXPECT_EQ(readFileText(folder.path()).status, FileReadStatus::Failed);
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
  EXPECT_EQ(readFileText(folder.file("pipe")).status, FileReadStatus::Failed);
#endif
  const std::string text("a\0b\r\n", 5);
  writeFile(folder.file("f"), text);
  const FileText read = readFileText(folder.file("f"));
  EXPECT_EQ(read.status, FileReadStatus::Ok);
  EXPECT_EQ(read.text, text);
}

// Nested folders are created with mode 0700 and an existing folder counts as success; a path
// through a regular file fails. parentFolder gives "/" for a file in the root and an empty string
// for a bare name.
TEST(ConfigLocationTest, CreateFoldersMakesPrivateFolders) {
  TempFolder folder;
  const std::string deep = folder.file("a/b/c");
  ASSERT_TRUE(createFolders(deep));
  EXPECT_TRUE(createFolders(deep));  // already there
  EXPECT_TRUE(std::filesystem::is_directory(deep));
#ifndef _WIN32
  struct stat info {};
  ASSERT_EQ(::stat(folder.file("a").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif
  writeFile(folder.file("file"), "");
  EXPECT_FALSE(createFolders(folder.file("file/sub")));
  EXPECT_EQ(parentFolder("/a/b.ini"), "/a");
  EXPECT_EQ(parentFolder("/b.ini"), "/");
  EXPECT_EQ(parentFolder("b.ini"), "");
}

}  // namespace
}  // namespace vantro

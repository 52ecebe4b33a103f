// Where and how the options are kept on Windows.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/common/wide_text.h"
#include "core/config/config.h"
#include "core/config/config_location.h"
#include "core/config/file_text.h"
#include "core/config/sound_path.h"
#include "temp_folder.h"

namespace vantro {
namespace {

using test_support::fileContents;
using test_support::TempFolder;
using test_support::writeFile;

// Collects only the bare file names of the folder's direct entries, in the order the iterator
// gives them. The one-element lists these names are compared with make that order irrelevant.
std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// joinPath adds a backslash only when the folder does not already end in a separator, and either
// slash kind counts. userConfigFolder appends "\Vantro" to the roaming folder, but an empty
// roaming folder gives an empty result rather than a rootless "\Vantro".
TEST(ConfigWindowsTest, PathsUseBackslashesAndTheApplicationDataFolder) {
  EXPECT_EQ(joinPath("C:\\Games\\Vantro", "Quillet.ini"), "C:\\Games\\Vantro\\Quillet.ini");
  EXPECT_EQ(joinPath("C:\\Games\\", "Quillet.ini"), "C:\\Games\\Quillet.ini");
  EXPECT_EQ(joinPath("C:/Games/", "Quillet.ini"), "C:/Games/Quillet.ini");
  EXPECT_EQ(userConfigFolder("C:\\Users\\u\\AppData\\Roaming"),
            "C:\\Users\\u\\AppData\\Roaming\\Vantro");
  EXPECT_EQ(userConfigFolder(""), "");

  struct Case {
    std::string path, parent;
  };
  // A drive root keeps its backslash ("C:\b.ini" gives "C:\"), a bare file name has no parent at
  // all, and a leading backslash alone stays as "\".
  const std::vector<Case> cases = {
      {"C:\\a\\b.ini", "C:\\a"}, {"C:\\b.ini", "C:\\"}, {"C:/a/b.ini", "C:/a"},
      {"a\\b.ini", "a"},         {"b.ini", ""},         {"\\b.ini", "\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(parentFolder(c.path), c.parent) << c.path;
}

TEST(ConfigWindowsTest, FileStaysBesideTheExecutableWhileItCan) {
  // The middle argument says whether the executable's folder may hold the file. When it may, the
  // file stays there and no folder is made; when it may not, the file moves to the user folder and
  // the copy beside the executable becomes its seed.
  const ConfigLocation beside = chooseConfigLocation("C:\\Games\\Vantro", true, "C:\\R\\Vantro");
  EXPECT_EQ(beside.path, "C:\\Games\\Vantro\\Quillet.ini");
  EXPECT_FALSE(beside.createFolder);

  const ConfigLocation roaming =
      chooseConfigLocation("C:\\Program Files\\Vantro", false, "C:\\R\\Vantro");
  EXPECT_EQ(roaming.path, "C:\\R\\Vantro\\Quillet.ini");
  EXPECT_EQ(roaming.seedPath, "C:\\Program Files\\Vantro\\Quillet.ini");
  EXPECT_TRUE(roaming.createFolder);
}

TEST(ConfigWindowsTest, ExeDirectoryIsTheRunningProgramsFolder) {
  // With a null module handle the call reports the running program's own path, and a zero return
  // means it failed. The buffer is four times MAX_PATH so that long paths fit.
  wchar_t path[MAX_PATH * 4] = {};
  ASSERT_GT(::GetModuleFileNameW(nullptr, path, MAX_PATH * 4), 0u);
  const std::string folder = exeDirectory();
  // Both sides are compared as wide paths, so any non-ASCII folder name must survive the UTF-8
  // round trip.
  EXPECT_EQ(std::filesystem::path(wideFromUtf8(folder)), std::filesystem::path(path).parent_path());
  // The folder has no trailing backslash, so appending "\Quillet.wav" gives exactly one separator.
  EXPECT_NE(folder.back(), '\\');
  EXPECT_EQ(resolveSoundPath("Quillet.wav"), folder + "\\Quillet.wav");
  EXPECT_EQ(resolveSoundPath("D:\\s\\pop.wav"), "D:\\s\\pop.wav");
  EXPECT_EQ(resolveSoundPathIn("C:\\V", "sounds\\pop.wav"), "C:\\V\\sounds\\pop.wav");
  // A leading backslash counts as rooted, so the base folder is not put in front.
  EXPECT_EQ(resolveSoundPathIn("C:\\V", "\\pop.wav"), "\\pop.wav");
}

TEST(ConfigWindowsTest, TheUsersFolderIsBelowRoamingApplicationData) {
  const std::string folder = currentUserConfigFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.ends_with("\\Vantro")) << folder;
  // Where CConfig puts the file depends on whether the test's own folder can keep it, so either
  // place is accepted.
  const std::string config = CConfig().configPath();
  EXPECT_TRUE(config == joinPath(exeDirectory(), "Quillet.ini") ||
              config == joinPath(folder, "Quillet.ini"))
      << config;
}

TEST(ConfigWindowsTest, AReadOnlyFileOrFolderIsNotKept) {
  TempFolder folder;
  const std::string file = folder.file("Quillet.ini");
  writeFile(file, "[SPEED]\nPlaySpeed:=4\n");
  ASSERT_TRUE(canKeepFileIn(folder.path(), file));
  // SetFileAttributesW returns nonzero on success.
  ASSERT_TRUE(::SetFileAttributesW(wideFromUtf8(file).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(canKeepFileIn(folder.path(), file));
  EXPECT_FALSE(replaceFileAtomically(file, "[SPEED]\nPlaySpeed:=9\n"));
  EXPECT_EQ(fileContents(file), "[SPEED]\nPlaySpeed:=4\n");
  // Only the original file remains, so the failed replace left no temporary file behind.
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"Quillet.ini"});
  ::SetFileAttributesW(wideFromUtf8(file).c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(canKeepFileIn(folder.file("missing"), folder.file("missing\\Quillet.ini")));
}

TEST(ConfigWindowsTest, NewAndOldFilesAreReplacedWithoutATemporaryFileLeft) {
  TempFolder folder;
  const std::string file = folder.file("Quillet.ini");
  ASSERT_TRUE(replaceFileAtomically(file, "new\r\n"));  // a new file is moved into place
  EXPECT_EQ(fileContents(file), "new\r\n");
  ASSERT_TRUE(replaceFileAtomically(file, "replaced"));  // an old one is replaced
  EXPECT_EQ(fileContents(file), "replaced");
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"Quillet.ini"});

  // TempFolder joins with "/", so this path mixes both separators. createFolders still has to make
  // both of the new levels.
  const std::string user = folder.file("Roaming\\Vantro");
  ASSERT_TRUE(createFolders(user));
  // The user file does not exist yet, so the first write starts from the seed file's text. That
  // text is "replaced" with no final line break, so one is added before the new section.
  CConfig config(ConfigLocation{joinPath(user, "Quillet.ini"), file, true});
  ASSERT_TRUE(config.writeInt("SPEED", "PlaySpeed:", 7));
  EXPECT_EQ(fileContents(joinPath(user, "Quillet.ini")), "replaced\n[SPEED]\nPlaySpeed:=7\n");
}

}  // namespace
}  // namespace vantro

#endif

/*
 * Checks CConfig, which keeps the options in an INI-style file: bracketed section headers and
 * key=value lines, where most keys end in a colon and sections and keys match whatever their
 * letter case. loadOptions fills an Options from the keys and then corrects out-of-range values;
 * saveOptions and the single writes rewrite the file in place, keeping unrelated lines and the
 * file's line ending, adding missing keys after their section's last line and missing sections at
 * the end. A failed write leaves the old file and creates nothing, and a ConfigLocation with a
 * seed reads the seed until the first write makes the user's own copy.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config/config.h"
#include "temp_folder.h"

namespace vantro {
namespace {

using test_support::fileContents;
using test_support::TempFolder;
using test_support::writeFile;

// Presets two fields to values neither a file nor the defaults give, so a field loadOptions leaves
// unset shows up as -123 or stale instead of passing by matching a default.
Options loaded(const CConfig& config) {
  Options options;
  options.PlaySpeed = -123;  // proves that every field is filled
  options.SoundFile = "stale";
  config.loadOptions(options);
  return options;
}

// Names in a folder, used to prove that a write leaves no temporary or extra file behind.
std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// The choices 0, 1, 2 map to targets 0, 5, 10 both ways; any other choice gives target 0, and any
// target other than 0, 5 or 10 maps back to choice 0.
TEST(ConfigTest, TryForChoicesMapToTargetsAndBack) {
  struct Case {
    std::int32_t numbersolve;
    std::int32_t target;
  };
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 5}, {2, 10}}) {
    EXPECT_EQ(targetRemainingFor(c.numbersolve), c.target);
    EXPECT_EQ(numbersolveFor(c.target), c.numbersolve);
  }
  for (const std::int32_t outOfRange : {-1, 3, 2001}) EXPECT_EQ(targetRemainingFor(outOfRange), 0);
  for (const std::int32_t noChoice : {-5, 1, 7, 11}) EXPECT_EQ(numbersolveFor(noChoice), 0);
}

// With no file every option is its default, getString returns the caller's default, and neither
// constructing nor loading creates the file.
TEST(ConfigTest, MissingFileGivesDefaultsAndIsNotCreated) {
  TempFolder folder;
  const CConfig config(folder.file("Quillet.ini"));
  const Options defaults = loaded(config);
  EXPECT_EQ(defaults, Options{});
  EXPECT_EQ(defaults.PlaySpeed, 4);
  EXPECT_EQ(defaults.PlayTime, 6);
  EXPECT_TRUE(defaults.exactsolve) << "a new configuration plays perfectly";
  EXPECT_EQ(config.getString("SOUND", "SoundFile:", "x.wav"), "x.wav");
  EXPECT_FALSE(std::filesystem::exists(config.configPath()));
}

TEST(ConfigTest, LoadOptionsReadsKeysAndAppliesFixUps) {
  struct Case {
    const char* what;
    std::string text;
    std::function<void(Options&)> expect;  // changes from the defaults
  };
  // Each case sets only the fields that differ from the defaults after loading. Play speed outside
  // 1 to 10 and numbersolve outside 0 to 2 keep the default; a key must carry its colon; values
  // beyond 32 bits are dropped, not wrapped; a play time of 0 or 2 turns AlwaysPlayAgain back on
  // while 6 and 9 leave it off. Example: PlaySpeed:=fast reads as 0, outside 1 to 10, so the
  // default 4 stays.
  const std::vector<Case> cases = {
      {"play speed 0", "[SPEED]\nPlaySpeed:=0\n", [](Options&) {}},
      {"play speed 11", "[SPEED]\nPlaySpeed:=11\n", [](Options&) {}},
      {"play speed 10", "[SPEED]\nPlaySpeed:=10\n", [](Options& o) { o.PlaySpeed = 10; }},
      {"play speed 1", "[SPEED]\nPlaySpeed:=1\n", [](Options& o) { o.PlaySpeed = 1; }},
      {"numbersolve 3", "[GAME]\nnumbersolve=3\n", [](Options&) {}},
      {"numbersolve -1", "[GAME]\nnumbersolve=-1\n", [](Options&) {}},
      {"numbersolve 2", "[GAME]\nnumbersolve=2\n", [](Options& o) { o.numbersolve = 2; }},
      {"exactsolve 1", "[GAME]\nexactsolve=1\n", [](Options& o) { o.exactsolve = true; }},
      {"exactsolve 2", "[GAME]\nexactsolve=2\n", [](Options& o) { o.exactsolve = true; }},
      {"exactsolve 0 stays", "[GAME]\nexactsolve=0\n", [](Options& o) { o.exactsolve = false; }},
      {"exactsolve unreadable", "[GAME]\nexactsolve=on\n",
       [](Options& o) { o.exactsolve = false; }},
      {"file from before exactsolve",
       "[SPEED]\nPlaySpeed:=3\n[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=1\nAlwaysOnTop:=0\n"
       "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=4\n[SOUND]\nPlaySoundOnStart2:=1\n"
       "SoundFile:=ding.wav\n[GAME]\nalwayspow=1\nnumbersolve=2\n",
       [](Options& o) {
         o.PlaySpeed = 3;
         o.AlwaysHint = false;
         o.MinimizeToTray = true;
         o.AlwaysOnTop = false;
         o.PlayTime = 4;
         o.PlaySoundOnStart2 = true;
         o.SoundFile = "ding.wav";
         o.alwayspow = true;
         o.numbersolve = 2;
       }},
      {"time limit forces play again", "[AUTO-PLAY]\nPlayTime:=2\nAlwaysPlayAgain:=0\n",
       [](Options& o) { o.PlayTime = 2; }},
      {"no time limit keeps play again off", "[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=0\n",
       [](Options& o) { o.AlwaysPlayAgain = false; }},
      {"play time out of range is kept", "[AUTO-PLAY]\nPlayTime:=9\nAlwaysPlayAgain:=0\n",
       [](Options& o) {
         o.PlayTime = 9;
         o.AlwaysPlayAgain = false;
       }},
      {"any non-zero value is true", "[GENERAL]\nAlwaysHint:=2\nMinimizeToTray:=-1\n",
       [](Options& o) { o.MinimizeToTray = true; }},
      {"key without its colon is not read", "[SPEED]\nPlaySpeed=7\n", [](Options&) {}},
      // Numbers beyond 32 bits would wrap into an unrelated value (4294967297 into 1).
      {"play speed beyond 32 bits", "[SPEED]\nPlaySpeed:=4294967297\n", [](Options&) {}},
      {"boolean beyond 32 bits", "[GENERAL]\nMinimizeToTray:=99999999999999999999\n",
       [](Options&) {}},
      {"negative boolean beyond 32 bits", "[GENERAL]\nMinimizeToTray:=-4294967295\n",
       [](Options&) {}},
      {"play time beyond 32 bits", "[AUTO-PLAY]\nPlayTime:=4294967296\nAlwaysPlayAgain:=0\n",
       [](Options& o) { o.AlwaysPlayAgain = false; }},
      {"numbersolve beyond 32 bits", "[GAME]\nnumbersolve=4294967298\n", [](Options&) {}},
      {"the 32-bit ends are numbers",
       "[AUTO-PLAY]\nPlayTime:=-2147483648\n[GAME]\nalwayspow=2147483647\n",
       [](Options& o) {
         o.PlayTime = -2147483648;
         o.alwayspow = true;
       }},
      {"unreadable numbers read as 0",
       "[SPEED]\nPlaySpeed:=fast\n[GENERAL]\nAlwaysHint:=yes\n[AUTO-PLAY]\nPlayTime:=x\n"
       "AlwaysPlayAgain:=no\n[GAME]\nnumbersolve=?\n",
       [](Options& o) {
         o.AlwaysHint = false;
         o.PlayTime = 0;  // one hour, which forces play again back on
       }},
      {"empty values keep the defaults", "[SPEED]\nPlaySpeed:=\n[GENERAL]\nAlwaysHint:=\n",
       [](Options&) {}},
      {"every key, any letter case, Windows line ends",
       "[speed]\r\nplayspeed:=2\r\n[general]\r\nalwayshint:=0\r\nminimizetotray:=1\r\n"
       "alwaysontop:=0\r\n[auto-play]\r\nalwaysplayagain:=0\r\nplaytime:=6\r\n[sound]\r\n"
       "playsoundonstart2:=1\r\nsoundfile:=\"C:\\Sounds\\ding.wav\"\r\n[game]\r\n"
       "ALWAYSPOW=1\r\nNUMBERSOLVE=1\r\n",
       [](Options& o) {
         o.PlaySpeed = 2;
         o.AlwaysHint = false;
         o.MinimizeToTray = true;
         o.AlwaysOnTop = false;
         o.AlwaysPlayAgain = false;
         o.PlaySoundOnStart2 = true;
         o.SoundFile = "C:\\Sounds\\ding.wav";
         o.alwayspow = true;
         o.numbersolve = 1;
       }},
      {"truncated file", "[SPEED]\nPlaySpeed:=9\n[SOUND]\nSoundFile:=a.w",
       [](Options& o) {
         o.PlaySpeed = 9;
         o.SoundFile = "a.w";
       }},
  };
  TempFolder folder;
  const CConfig config(folder.file("Quillet.ini"));
  // One CConfig serves every case, so each load must read the file as it now is for these cases to
  // pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(config.configPath(), c.text);
    Options expected;
    c.expect(expected);
    EXPECT_EQ(loaded(config), expected);
  }
}

// Pseudo-random bytes, a folder at the file's path and a FIFO all load as plain defaults.
TEST(ConfigTest, UnusableFilesGiveDefaults) {
  TempFolder folder;
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) & 0xff));
  const std::string path = folder.file("Quillet.ini");

  writeFile(path, binary);
  EXPECT_EQ(loaded(CConfig(path)), Options{});

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_EQ(loaded(CConfig(path)), Options{});

#ifndef _WIN32
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);  // must not wait for a writer
  EXPECT_EQ(loaded(CConfig(path)), Options{});
#endif
}

// Saving with no file writes every key in the fixed section order SPEED, GENERAL, AUTO-PLAY,
// SOUND, GAME, booleans as 0 or 1 and LF line ends, and loading gives the same values back.
TEST(ConfigTest, SaveOptionsWritesEveryKeyInOrder) {
  TempFolder folder;
  CConfig config(folder.file("Quillet.ini"));
  Options values;
  values.PlaySpeed = 7;
  values.AlwaysHint = false;
  values.PlayTime = 3;
  values.SoundFile = "sounds/pop.wav";
  values.numbersolve = 2;
  values.exactsolve = true;
  ASSERT_EQ(config.saveOptions(values), (SaveResult{true, {}}));
  EXPECT_EQ(fileContents(config.configPath()),
            "[SPEED]\nPlaySpeed:=7\n"
            "[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=0\nAlwaysOnTop:=1\n"
            "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=3\n"
            "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=sounds/pop.wav\n"
            "[GAME]\nalwayspow=0\nnumbersolve=2\nexactsolve=1\n");
  EXPECT_EQ(loaded(config), values);
}

// Comments, blank lines and an unknown section with its key are kept byte for byte; every added
// line takes the file's CR LF ending, GENERAL's missing keys follow its last line and the absent
// sections come after it in the usual order.
TEST(ConfigTest, SaveKeepsEveryOtherLine) {
  TempFolder folder;
  CConfig config(folder.file("Quillet.ini"));
  writeFile(config.configPath(),
            "; Quillet settings\r\n[SPEED]\r\nPlaySpeed:=4\r\n\r\n[Mine]\r\nmy key=keep me\r\n"
            "[GENERAL]\r\n; hint\r\nAlwaysHint:=1\r\n");
  Options values;
  values.PlaySpeed = 9;
  ASSERT_EQ(config.saveOptions(values), (SaveResult{true, {}}));
  EXPECT_EQ(fileContents(config.configPath()),
            "; Quillet settings\r\n[SPEED]\r\nPlaySpeed:=9\r\n\r\n[Mine]\r\nmy key=keep me\r\n"
            "[GENERAL]\r\n; hint\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
            "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n"
            "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Quillet.wav\r\n"
            "[GAME]\r\nalwayspow=0\r\nnumbersolve=0\r\nexactsolve=1\r\n");
  // Section and key are found whatever their letter case: [Mine] and my key are read as mine and
  // MY KEY.
  EXPECT_EQ(config.getString("mine", "MY KEY", ""), "keep me");
}

// The second writeInt replaces the first line, since section and key differ only in letter case,
// and the file keeps the spelling first written; a value with spaces is stored unquoted.
TEST(ConfigTest, SingleWritesReadBack) {
  TempFolder folder;
  CConfig config(folder.file("Quillet.ini"));
  EXPECT_TRUE(config.writeInt("GAME", "numbersolve", -2));
  EXPECT_TRUE(config.writeString("SOUND", "SoundFile:", "/usr/share/sounds/a b.wav"));
  EXPECT_TRUE(config.writeInt("game", "NumberSolve", 1));
  EXPECT_EQ(config.getInt("GAME", "numbersolve", 0), 1);
  EXPECT_EQ(config.getString("SOUND", "SoundFile:", ""), "/usr/share/sounds/a b.wav");
  EXPECT_EQ(fileContents(config.configPath()),
            "[GAME]\nnumbersolve=1\n[SOUND]\nSoundFile:=/usr/share/sounds/a b.wav\n");
}

// A file starting with a UTF-16 byte order mark is not rewritten: saveOptions reports nothing
// written, the bytes stay as they were and no temporary file remains.
TEST(ConfigTest, FailedWritesLeaveTheOldFileUntouched) {
  struct Case {
    const char* what;
    std::string before;
    std::string soundFile;
  };
  const std::string utf16 = std::string("\xFF\xFE[\0S\0]\0", 8);
  const std::vector<Case> cases = {
      {"UTF-16 file", utf16, "a.wav"},
      {"UTF-16 file and a refused value", utf16, "a.wav\n"},
  };
  TempFolder folder;
  CConfig config(folder.file("Quillet.ini"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(config.configPath(), c.before);
    Options values;
    values.SoundFile = c.soundFile;
    EXPECT_FALSE(config.saveOptions(values).written);
    EXPECT_EQ(fileContents(config.configPath()), c.before);
  }
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"Quillet.ini"});
}

// One value that cannot be stored must not cost the user the others (a new play speed, say).
TEST(ConfigTest, ARefusedValueKeepsItsOldLineAndTheOtherKeysAreSaved) {
  struct Case {
    const char* what;
    std::string soundFile;
  };
  // Each name contains a line break, carriage return or NUL and cannot be kept on one line; the
  // first even carries a [SPEED] line of its own.
  const std::vector<Case> cases = {
      {"line break", "a.wav\n[SPEED]\nPlaySpeed:=1"},
      {"carriage return", "a.wav\rx"},
      {"NUL byte", std::string("a\0.wav", 6)},
  };
  TempFolder folder;
  CConfig config(folder.file("Quillet.ini"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(config.configPath(), "[SPEED]\nPlaySpeed:=5\n[SOUND]\nSoundFile:=old.wav\n");
    Options values;
    values.PlaySpeed = 9;
    values.SoundFile = c.soundFile;
    // The refused key is reported and the old SoundFile:=old.wav line kept, while PlaySpeed 9 and
    // every other key are still written.
    EXPECT_EQ(config.saveOptions(values), (SaveResult{true, {"SoundFile:"}}));
    // A missing key goes after its section's last line, PlaySoundOnStart2 after the kept SoundFile
    // line, and the absent sections follow in order.
    EXPECT_EQ(fileContents(config.configPath()),
              "[SPEED]\nPlaySpeed:=9\n[SOUND]\nSoundFile:=old.wav\nPlaySoundOnStart2:=0\n"
              "[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=1\n"
              "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\n"
              "[GAME]\nalwayspow=0\nnumbersolve=0\nexactsolve=1\n");
  }
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"Quillet.ini"});

  // A refused value alone never creates a file.
  CConfig fresh(folder.file("fresh.ini"));
  EXPECT_FALSE(fresh.writeString("SOUND", "SoundFile:", "a\nb"));
  EXPECT_FALSE(std::filesystem::exists(fresh.configPath()));
}

// unstorableOptionKeys predicts exactly the keys saveOptions then refuses; spaces and quotes are
// storable, a line break or NUL is not.
TEST(ConfigTest, UnstorableKeysAreTheOnesASaveRefuses) {
  struct Case {
    const char* what;
    std::string soundFile;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"plain name", "pop.wav", {}},
      {"spaces and quotes", " \"a b\".wav", {}},
      {"line break", "a\nb.wav", {"SoundFile:"}},
      {"NUL byte", std::string("a\0b", 3), {"SoundFile:"}},
  };
  TempFolder folder;
  CConfig config(folder.file("Quillet.ini"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Options values;
    values.SoundFile = c.soundFile;
    EXPECT_EQ(unstorableOptionKeys(values), c.keys);
    EXPECT_EQ(config.saveOptions(values).refusedKeys, c.keys);
  }
}

// Writing into a missing folder, or to a path that is a folder, fails without creating folders or
// files, and the folder at the path stays empty.
TEST(ConfigTest, FailedWritesCreateNothing) {
  TempFolder folder;
  CConfig inMissingFolder(folder.file("no/such/folder/Quillet.ini"));
  EXPECT_FALSE(inMissingFolder.saveOptions(Options{}).written);

  const std::string dirPath = folder.file("Quillet.ini");
  std::filesystem::create_directory(dirPath);
  CConfig atFolder(dirPath);
  EXPECT_FALSE(atFolder.writeInt("SPEED", "PlaySpeed:", 5));
  EXPECT_TRUE(std::filesystem::is_directory(dirPath));
  EXPECT_TRUE(std::filesystem::is_empty(dirPath));
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"Quillet.ini"});
}

#ifndef _WIN32
// Writing through a symlink rewrites the file it points to and keeps both the link and the
// target's 0640 mode.
TEST(ConfigTest, RewriteKeepsPermissionsAndLinks) {
  TempFolder folder;
  const std::string real = folder.file("real.ini");
  const std::string link = folder.file("Quillet.ini");
  writeFile(real, "[SPEED]\nPlaySpeed:=4\n");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  ASSERT_EQ(::symlink("real.ini", link.c_str()), 0);

  CConfig config(link);
  ASSERT_TRUE(config.writeInt("SPEED", "PlaySpeed:", 8));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(fileContents(real), "[SPEED]\nPlaySpeed:=8\n");
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(folderEntries(folder.path()).size(), 2u);  // no temporary file left behind
}
#endif

// The path is built past 600 characters from 60-character folder names, beyond the 260-character
// Windows limit, and a write and read must still work.
TEST(ConfigTest, LongPathsAreSupported) {
  TempFolder folder;
  std::string deep = folder.path();
  while (deep.size() < 600) deep += "/" + std::string(60, 'd');
  std::filesystem::create_directories(deep);
  CConfig config(deep + "/Quillet.ini");
  ASSERT_GT(config.configPath().size(), 260u);
  ASSERT_TRUE(config.writeString("SOUND", "SoundFile:", "long.wav"));
  EXPECT_EQ(config.getString("SOUND", "SoundFile:", ""), "long.wav");
}

// With a seed, reads come from the file beside the executable until the first write, which starts
// the user file from the seed's text, adds the change and creates the user folder with mode 0700;
// the seed itself is never changed.
TEST(ConfigTest, UserFolderStartsFromTheFileBesideTheExecutable) {
  TempFolder folder;
  const std::string beside = folder.file("Quillet.ini");
  const std::string userFile = folder.file("config/vantro/Quillet.ini");
  writeFile(beside, "; shipped\n[SPEED]\nPlaySpeed:=2\n");
  CConfig config(ConfigLocation{userFile, beside, true});

  EXPECT_EQ(loaded(config).PlaySpeed, 2);
  EXPECT_FALSE(std::filesystem::exists(userFile));

  ASSERT_TRUE(config.writeInt("GAME", "numbersolve", 1));
  EXPECT_EQ(fileContents(userFile), "; shipped\n[SPEED]\nPlaySpeed:=2\n[GAME]\nnumbersolve=1\n");
  EXPECT_EQ(fileContents(beside), "; shipped\n[SPEED]\nPlaySpeed:=2\n");
#ifndef _WIN32
  struct stat info {};
  ASSERT_EQ(::stat(folder.file("config/vantro").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif

  writeFile(beside, "[SPEED]\nPlaySpeed:=3\n");  // the user's own file now wins
  // The seed now says 3, yet PlaySpeed stays 2 from the user file.
  EXPECT_EQ(loaded(config).PlaySpeed, 2);
}

#ifndef _WIN32
// Points the user's configuration folder into a temporary folder for one test.
class ConfigEnvironmentTest : public ::testing::Test {
 protected:
  // Saves XDG_CONFIG_HOME and HOME, an unset one as nullopt, before pointing both into the
  // temporary folder, so TearDown can put each back.
  void SetUp() override {
    for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    ::setenv("XDG_CONFIG_HOME", home_.file("xdg").c_str(), 1);
    ::setenv("HOME", home_.path().c_str(), 1);
  }
  // Restores each saved value and unsets those that were unset before, so later tests see the
  // original environment.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  TempFolder home_;

 private:
  // Each variable's name with its value before the test, or nullopt when it was unset.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// When the executable's folder is writable the default CConfig keeps the file there whatever
// XDG_CONFIG_HOME says; the test is skipped when that folder is read-only.
TEST_F(ConfigEnvironmentTest, DefaultFileIsBesideTheExecutableWhenThatFolderIsWritable) {
  const std::string exeFolder = exeDirectory();
  ASSERT_FALSE(exeFolder.empty());
  if (!canKeepFileIn(exeFolder, exeFolder + "/Quillet.ini")) GTEST_SKIP() << "read-only build";
  EXPECT_EQ(CConfig().configPath(), exeFolder + "/Quillet.ini");
  // The place is chosen once per run, whatever changes afterwards.
  ::setenv("XDG_CONFIG_HOME", home_.file("elsewhere").c_str(), 1);
  EXPECT_EQ(CConfig().configPath(), exeFolder + "/Quillet.ini");
}
#endif

}  // namespace
}  // namespace vantro

/*
 * Checks how the practice game's page is located: the candidate paths built from the executable's
 * folder, an install-relative folder and a source folder, the choice of the first candidate that
 * is a readable file, and the message naming the installed path when none is. The last test runs
 * the real lookup from the build tree.
 */
#include "core/app/practice_game_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "unit/config/temp_folder.h"

namespace vantro {
namespace {

using test_support::TempFolder;
using test_support::writeFile;

TEST(PracticeGamePageTest, CandidatesPutTheInstalledPageFirst) {
  struct Case {
    const char* what;
    std::string exeFolder, installedDir, sourceDir;
    std::vector<std::string> expected;
  };
  // The installed candidate joins the executable folder's parent with the install-relative folder,
  // so "/usr/bin" with "share/vantro/practice" gives "/usr/share/vantro/practice/index.html"; an
  // empty part drops its candidate, and with nothing known the list is empty.
  const std::vector<Case> cases = {
      {"installed and build tree",
       "/usr/bin",
       "share/vantro/practice",
       "/src/practice",
       {"/usr/share/vantro/practice/index.html", "/src/practice/index.html"}},
      {"unusual prefix",
       "/opt/v/bin",
       "share/vantro/practice",
       "",
       {"/opt/v/share/vantro/practice/index.html"}},
      {"executable unknown",
       "",
       "share/vantro/practice",
       "/src/practice",
       {"/src/practice/index.html"}},
      {"nothing known", "", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(practiceGameCandidates(c.exeFolder, c.installedDir, c.sourceDir), c.expected);
  }
}

TEST(PracticeGamePageTest, FindsTheFirstReadablePageOrSaysWhereItBelongs) {
  TempFolder root;
  std::filesystem::create_directories(root.file("usr/bin"));
  std::filesystem::create_directories(root.file("usr/share/vantro/practice"));
  std::filesystem::create_directories(root.file("src/practice"));
  const std::vector<std::string> candidates = practiceGameCandidates(
      root.file("usr/bin"), "share/vantro/practice", root.file("src/practice"));
  const std::string installed = root.file("usr/share/vantro/practice/index.html");
  const std::string source = root.file("src/practice/index.html");

  // With neither file written, the message names the first candidate, the installed page.
  PracticeGamePage missing = findPracticeGame(candidates);
  EXPECT_EQ(missing.page, "");
  EXPECT_EQ(missing.missingText,
            "The practice game was not found. It belongs in " + installed + ".");

  // The source page alone is found, but once the installed page exists it wins because it comes
  // first.
  writeFile(source, "<html>");
  EXPECT_EQ(findPracticeGame(candidates).page, source);
  writeFile(installed, "<html>");
  const PracticeGamePage found = findPracticeGame(candidates);
  EXPECT_EQ(found.page, installed);
  EXPECT_EQ(found.missingText, "");

  // A folder where the page should be is not the page.
  std::filesystem::remove(source);
  std::filesystem::create_directory(source);
  EXPECT_EQ(findPracticeGame({source}).page, "");
}

TEST(PracticeGamePageTest, TheBuildTreeFindsItsOwnPracticeGame) {
  const PracticeGamePage found = locatePracticeGame();
  EXPECT_EQ(found.page, std::string(VANTRO_SOURCE_DIR) + "/practice/index.html");
}

}  // namespace
}  // namespace vantro

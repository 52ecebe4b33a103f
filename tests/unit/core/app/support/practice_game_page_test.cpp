/*
 * Checks how the practice game page is looked for. practiceGameCandidates turns the executable's
 * folder, an install-relative folder and a source folder into an ordered list of index.html paths.
 * findPracticeGame walks that list and returns the first entry that is a readable file, or else an
 * empty page and text naming the first candidate. On non-Windows builds, the last test expects
 * locatePracticeGame to find the source tree's own page.
 */
#include "core/app/support/practice_game_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "unit/core/config/temp_folder.h"

namespace vantro {
namespace {

using test_support::TempFolder;
using test_support::writeFile;

namespace fs = std::filesystem;

// The installed candidate is built from the executable folder's parent: "/usr/bin" with
// "share/vantro/practice" gives "/usr/share/vantro/practice/index.html". An empty executable
// folder drops that candidate, an empty source folder drops the other, and with neither the list
// is empty.
TEST(PracticeGamePageTest, CandidatesPutTheInstalledPageFirst) {
  struct Case {
    const char* what;
    std::string exeFolder, installedDir, sourceDir;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
#ifdef _WIN32
      {"installed and build tree",
       "C:\\Vantro\\bin",
       "share/vantro/practice",
       "C:\\src\\practice",
       {"C:\\Vantro\\share\\vantro\\practice\\index.html", "C:\\src\\practice\\index.html"}},
#else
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
#endif
      {"nothing known", "", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(practiceGameCandidates(c.exeFolder, c.installedDir, c.sourceDir), c.expected);
  }
}

// Paths are compared as paths: on Windows the candidates use backslashes.
bool samePath(const std::string& a, const std::string& b) {
  // lexically_normal works on the text alone, without touching the disk, and brings both sides to
  // the preferred separator, so a forward-slash path from TempFolder equals a backslash candidate.
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

TEST(PracticeGamePageTest, FindsTheFirstReadablePageOrSaysWhereItBelongs) {
  TempFolder root;
  // The folders exist but hold no index.html yet, so the first search below finds nothing.
  fs::create_directories(root.file("usr/bin"));
  fs::create_directories(root.file("usr/share/vantro/practice"));
  fs::create_directories(root.file("src/practice"));
  const std::vector<std::string> candidates = practiceGameCandidates(
      root.file("usr/bin"), "share/vantro/practice", root.file("src/practice"));
  ASSERT_EQ(candidates.size(), 2u);
  const std::string installed = root.file("usr/share/vantro/practice/index.html");
  const std::string source = root.file("src/practice/index.html");
  EXPECT_TRUE(samePath(candidates[0], installed)) << candidates[0];

  // With no page anywhere, the text names the first candidate, which is the installed place, not
  // the source one.
  const PracticeGamePage missing = findPracticeGame(candidates);
  EXPECT_EQ(missing.page, "");
  EXPECT_EQ(missing.missingText,
            "The practice game was not found. It belongs in " + candidates[0] + ".");

  writeFile(source, "<html>");
  EXPECT_TRUE(samePath(findPracticeGame(candidates).page, source));
  // The installed page wins once it exists, although the source page is still there, because the
  // list order decides.
  writeFile(installed, "<html>");
  const PracticeGamePage found = findPracticeGame(candidates);
  EXPECT_TRUE(samePath(found.page, installed)) << found.page;
  EXPECT_EQ(found.missingText, "");

  // A folder where the page should be is not the page.
  fs::remove(source);
  // A directory named index.html must be refused, so existence of the path alone is not enough.
  fs::create_directory(source);
  EXPECT_EQ(findPracticeGame({source}).page, "");
}

#ifndef _WIN32
// The Windows tests run from a cross build, whose source tree is a Linux path.
TEST(PracticeGamePageTest, TheBuildTreeFindsItsOwnPracticeGame) {
  const PracticeGamePage found = locatePracticeGame();
  EXPECT_EQ(found.page, std::string(VANTRO_SOURCE_DIR) + "/practice/index.html");
}
#endif

}  // namespace
}  // namespace vantro

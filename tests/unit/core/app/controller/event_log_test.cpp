/*
 * Checks FileEventLog and the event text helpers. Opening the log replaces any earlier content,
 * and each written line is in the file, ending in a newline, as soon as write returns. Paths
 * outside the ANSI code page, and paths longer than the old Windows limit, open through the UTF-8
 * path helpers. A path that cannot be opened leaves the log closed. setPositionsText and
 * moveListText write numbers joined by commas, or "-" when there is nothing to list.
 */
#include "core/app/controller/event_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/app/controller/event_text.h"
#include "core/common/utf8_path.h"
#include "unit/core/config/temp_folder.h"

namespace vantro {
namespace {

TEST(EventLogTest, FileLogHasEveryLineAtOnce) {
  test_support::TempFolder folder;
  const std::string path = folder.file("events.log");
  // The earlier run's line must be gone after the log opens, so opening truncates the file.
  test_support::writeFile(path, "from an earlier run\n");
  FileEventLog log(path);
  ASSERT_TRUE(log.isOpen());
  log.write("1000 status 0 Game Not Found");
  // The file is read while the log is still open, which shows that each write reaches the file at
  // once.
  EXPECT_EQ(test_support::fileContents(path), "1000 status 0 Game Not Found\n");
  log.write("1500 auto-play on");
  EXPECT_EQ(test_support::fileContents(path), "1000 status 0 Game Not Found\n1500 auto-play on\n");
}

TEST(EventLogTest, FileLogOpensAPathBeyondTheAnsiCodePage) {
  test_support::TempFolder folder;
  // UTF-8 for "Журнал-日志.log": no ANSI code page holds both scripts.
  const std::string path =
      folder.file("\xD0\x96\xD1\x83\xD1\x80\xD0\xBD\xD0\xB0\xD0\xBB-\xE6\x97\xA5\xE5\xBF\x97.log");
  FileEventLog log(path);
  ASSERT_TRUE(log.isOpen());
  log.write("1000 auto-play on");
  // The file is opened through pathFromUtf8, so the read uses the same wide name whatever the code
  // page is.
  std::ifstream in(pathFromUtf8(path), std::ios::binary);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "1000 auto-play on");
}

TEST(EventLogTest, FileLogOpensAPathLongerThanTheOldWindowsLimit) {
  test_support::TempFolder folder;
  const std::string top = folder.file(std::string(60, 'a'));
  std::string inner = top;
  // Five 60-character names, joined by slashes, add 304 characters to the temporary folder's path
  // before the file name is added.
  for (const char name : {'b', 'c', 'd', 'e'}) inner += "/" + std::string(60, name);
  // The folders are created through openablePath because the plain path is already past the limit.
  std::filesystem::create_directories(openablePath(inner));
  const std::string path = inner + "/events.log";
  ASSERT_GT(path.size(), 300u);
  {
    FileEventLog log(path);
    ASSERT_TRUE(log.isOpen());
    log.write("1000 auto-play on");
  }
  std::string line;
  {
    std::ifstream in(openablePath(path), std::ios::binary);
    std::getline(in, line);
  }
  EXPECT_EQ(line, "1000 auto-play on");
  // The temporary folder's own removal takes the short path only.
  std::error_code ignored;
  std::filesystem::remove_all(openablePath(top), ignored);
}

TEST(EventLogTest, UnwritablePathLogsNothing) {
  FileEventLog log("/nonexistent-folder/events.log");
  EXPECT_FALSE(log.isOpen());
  // Writing to a closed log must simply return; the test only needs to reach its end.
  log.write("dropped");
}

TEST(EventLogTest, SnapshotAndMoveTexts) {
  BoardSnapshot snapshot = BLANK_SNAPSHOT;
  EXPECT_EQ(setPositionsText(snapshot), "-");
  snapshot[POS_GREEN_BUTTON] = MARK_SET;
  snapshot[POS_LOWER_BUTTON] = MARK_SET;
  EXPECT_EQ(setPositionsText(snapshot), "49,59");
  EXPECT_EQ(moveListText({}), "-");
  EXPECT_EQ(moveListText({ACT_AT_POINT}), "70");
  // Moves keep the order they were given in.
  EXPECT_EQ(moveListText({POS_PLAY_AGAIN, ACT_AT_POINT}), "55,70");
}

}  // namespace
}  // namespace vantro

/*
 * Tests the help menu commands and the bug report window. Page commands are judged by the URLs
 * they hand over, caught by a UrlRecorder. The help file search is judged by its candidate list
 * and by which existing file it picks. The bug report window is judged by staying single, by the
 * report file it writes, and by the picture it adds only on request. The hooks set with
 * setSupportHooks are reset with an empty value at the end of the test that sets them, so later
 * tests start without them. bugReportText is checked alone with fixed facts, so its whole output
 * can be compared.
 */
#include "ui/qt/support/support_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <filesystem>

#include "core/app/support/bug_report_text.h"
#include "core/app/support/help_file_location.h"
#include "ui/qt/support/bug_report_dialog.h"
#include "unit/core/config/temp_folder.h"
#include "url_recorder.h"

namespace vantro {
namespace {

using test_support::fileContents;
using test_support::TempFolder;
using test_support::UrlRecorder;
using test_support::writeFile;

// Only visible bug report windows count, so a closed one still awaiting deletion is left out.
QList<CBugReportDlg*> bugReportWindows() {
  QList<CBugReportDlg*> found;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<CBugReportDlg*>(window);
    if (dialog != nullptr && dialog->isVisible()) found << dialog;
  }
  return found;
}

// Solid red, so any pixel read back, such as (3, 3), must be red.
QImage redPicture() {
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::red);
  return picture;
}

TEST(SupportCommandsTest, PagesOpenInTheBrowser) {
  UrlRecorder browser;
  RequestAFeature();
  Forum();
  HelpFile();
  PracticeGame();
  // The command line entry returns exit status 0.
  EXPECT_EQ(PracticeGameFromCommandLine(), 0);
  // Five calls, five openings, in call order.
  ASSERT_EQ(browser.opened().size(), 5);
  EXPECT_EQ(browser.opened()[0], QUrl("https://vantro.app/feature-request"));
  EXPECT_EQ(browser.opened()[1], QUrl("https://vantro.app/forum"));
  // Run from the build tree: the instructions of the source tree.
  EXPECT_EQ(browser.opened()[2],
            QUrl::fromLocalFile(QStringLiteral(VANTRO_SOURCE_DIR "/resources/help/index.html")));
  // And the practice game of the source tree, from the menu and from the command line.
  const QUrl practice =
      QUrl::fromLocalFile(QStringLiteral(VANTRO_SOURCE_DIR "/practice/index.html"));
  EXPECT_EQ(browser.opened()[3], practice);
  EXPECT_EQ(browser.opened()[4], practice);
}

TEST(SupportCommandsTest, HelpFileIsLookedForInstalledFirstThenInTheSourceTree) {
  // The installed candidate is the parent of the binary folder joined with the relative help
  // folder and index.html, and it comes ahead of the source tree candidate.
  EXPECT_EQ(helpFileCandidates("/opt/vantro/bin", "share/vantro/help", "/src/resources/help"),
            std::vector<std::string>(
                {"/opt/vantro/share/vantro/help/index.html", "/src/resources/help/index.html"}));
  // With no binary folder, only the source tree is tried.
  EXPECT_EQ(helpFileCandidates("", "share/vantro/help", "/src/resources/help"),
            std::vector<std::string>({"/src/resources/help/index.html"}));

  TempFolder folder;
  std::filesystem::create_directories(folder.file("share/vantro/help"));
  std::filesystem::create_directories(folder.file("src"));
  writeFile(folder.file("src/index.html"), "<html></html>");
  const auto candidates =
      helpFileCandidates(folder.file("bin"), "share/vantro/help", folder.file("src"));
  // The installed help folder exists but holds no index.html, so the source file is chosen.
  EXPECT_EQ(findHelpFile(candidates), folder.file("src/index.html"));
  writeFile(folder.file("share/vantro/help/index.html"), "<html></html>");
  // Once both exist, the installed one wins by its place in the list.
  EXPECT_EQ(findHelpFile(candidates), folder.file("share/vantro/help/index.html"));
  // A missing file and a directory are both passed over, giving an empty string.
  EXPECT_EQ(findHelpFile({folder.file("nothing.html"), folder.path()}), "");
}

TEST(SupportCommandsTest, BugReportOpensOneWindowWithItsTitleAndClass) {
  std::vector<std::uint64_t> shown;
  // Only the shown callback is given; the rest stays empty.
  setSupportHooks({{[&](std::uint64_t id) { shown.push_back(id); }, {}}, {}});
  BugReport("hlpmenu", 0);
  // A second request must not open a second window.
  BugReport("hlpmenu", 0);
  // Lets queued events run before the windows are counted.
  QApplication::processEvents();
  const QList<CBugReportDlg*> windows = bugReportWindows();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows[0]->windowTitle(), "Send Bug Report");
  EXPECT_STREQ(BUG_REPORT_CLASS, "libBRDlg");
  EXPECT_EQ(shown, std::vector<std::uint64_t>({static_cast<std::uint64_t>(windows[0]->winId())}));
  // No game window known: no picture to offer.
  EXPECT_FALSE(windows[0]->findChild<QCheckBox*>("includePicture")->isEnabled());
  windows[0]->close();
  // The closed window is expected to be deleted; flushing deferred deletions makes that happen
  // before the check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(bugReportWindows().isEmpty());
  // Empty hooks again, so later tests don't report into this test's vector.
  setSupportHooks({});
}

TEST(SupportCommandsTest, ReportFileHoldsTheFactsAndThePictureOnlyWhenTicked) {
  for (const bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "ticked" : "not ticked");
    TempFolder folder;
    std::vector<std::uint64_t> pictured;
    CBugReportDlg dialog({"hlpmenu",
                          0x2a00007,
                          [&](std::uint64_t window) {
                            pictured.push_back(window);
                            return redPicture();
                          },
                          {}});
    // The picture callback runs once, at construction, with the given window id.
    EXPECT_EQ(pictured, std::vector<std::uint64_t>({0x2a00007}));
    dialog.findChild<QPlainTextEdit*>("description")->setPlainText("The hint\nwas wrong.");
    auto* include = dialog.findChild<QCheckBox*>("includePicture");
    EXPECT_TRUE(include->isEnabled());
    // The picture is offered but stays off until ticked.
    EXPECT_FALSE(include->isChecked());
    include->setChecked(ticked);

    const QString path = QString::fromStdString(folder.file("report.txt"));
    const CBugReportDlg::SaveResult result = dialog.saveReport(path);
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    const std::string text = fileContents(folder.file("report.txt"));
    EXPECT_NE(text.find("Version: Vantro 5.1\n"), std::string::npos);
    EXPECT_NE(text.find("Opened from: hlpmenu\n"), std::string::npos);
    EXPECT_NE(text.find("Desktop: "), std::string::npos);
    EXPECT_NE(text.find("Game window: 0x2a00007\n"), std::string::npos);
    EXPECT_NE(text.find("What happened:\nThe hint\nwas wrong.\n"), std::string::npos);

    // The picture goes beside the report, named from its base name: report.txt gives
    // report-game-window.png.
    const std::string picture = folder.file("report-game-window.png");
    EXPECT_EQ(std::filesystem::exists(picture), ticked);
    if (ticked) {
      EXPECT_EQ(result.picturePath.toStdString(), picture);
      EXPECT_EQ(QImage(QString::fromStdString(picture)).pixelColor(3, 3), QColor(Qt::red));
      EXPECT_NE(text.find("Picture of the game window: report-game-window.png\n"),
                std::string::npos);
    } else {
      EXPECT_TRUE(result.picturePath.isEmpty());
      EXPECT_NE(text.find("Picture of the game window: not included\n"), std::string::npos);
    }
  }
}

TEST(SupportCommandsTest, FailedSaveLeavesNothingBehind) {
  TempFolder folder;
  CBugReportDlg dialog({"hlpmenu", 7, [](std::uint64_t) { return redPicture(); }, {}});
  dialog.findChild<QCheckBox*>("includePicture")->setChecked(true);
  std::filesystem::create_directories(folder.file("report.txt"));  // a folder in the way
  const auto result = dialog.saveReport(QString::fromStdString(folder.file("report.txt")));
  EXPECT_FALSE(result.saved);
  // The error names the path that failed.
  EXPECT_TRUE(result.error.contains(QString::fromStdString(folder.file("report.txt"))));
  // No picture is left behind, though the box was ticked.
  EXPECT_FALSE(std::filesystem::exists(folder.file("report-game-window.png")));
}

TEST(SupportCommandsTest, ReportTextHasItsHeaderThenTheDescription) {
  BugReportFacts facts;
  facts.version = "5.1";
  facts.origin = "hlpmenu";
  // A fixed time, so the whole text can be compared.
  facts.written = "2026-12-13T02:30:00Z";
  facts.desktop = {"Desktop: GNOME, x11 session", "Window system: xcb (Qt 6.4.2)"};
  // A window id of 0 is written as "none known".
  facts.gameWindow = 0;
  facts.pictureNote = "not included";
  facts.description = "It stopped.";
  EXPECT_EQ(bugReportText(facts),
            "Vantro bug report\n"
            "Version: Vantro 5.1\n"
            "Opened from: hlpmenu\n"
            "Written: 2026-12-13T02:30:00Z\n"
            "Desktop: GNOME, x11 session\n"
            "Window system: xcb (Qt 6.4.2)\n"
            "Game window: none known\n"
            "Picture of the game window: not included\n"
            "\n"
            "What happened:\n"
            "It stopped.\n");
}

}  // namespace
}  // namespace vantro

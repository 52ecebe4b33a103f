/*
 * Checks the about box from outside: labels are found by object name, fonts and cursors are read
 * directly, and clicks and key presses are sent with QTest to a shown dialog. Page openings are
 * collected by a UrlRecorder that lives for one test, and window reports come through the
 * callbacks given to the constructor. Every test builds its own dialog, so nothing carries over
 * between them.
 */
#include "ui/qt/dialogs/about_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/qt/dialogs/link_area.h"
#include "url_recorder.h"

namespace vantro {
namespace {

using test_support::UrlRecorder;

// A missing label yields a marker text instead of a null dereference, so a renamed label fails the
// comparison with a readable value.
QString labelText(const CAboutDlg& dialog, const char* name) {
  const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
  return label == nullptr ? QStringLiteral("<missing>") : label->text();
}

TEST(AboutDialogTest, ShowsItsTexts) {
  const CAboutDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), "About Vantro");
  EXPECT_EQ(labelText(dialog, "programTitle"), "Vantro 5.1 - Pogo version");
  EXPECT_TRUE(labelText(dialog, "rightsLine").contains("Vantro"));
  EXPECT_EQ(dialog.webSiteLink()->text(), "https://vantro.app/");
  EXPECT_EQ(dialog.contactLink()->text(), "support@vantro.app");
  const QString trademarks = labelText(dialog, "trademarkNotice");
  EXPECT_TRUE(trademarks.contains("not affiliated"));
  // More than 300 characters: a cut-short notice fails, while its exact wording can still change.
  EXPECT_GT(trademarks.size(), 300);
  EXPECT_TRUE(labelText(dialog, "legalWarning").contains("own risk"));
  // The notices are set in the small light face, the rest of the box in the normal one.
  for (const char* name : {"legalWarning", "trademarkNotice"}) {
    const QFont font = dialog.findChild<QLabel*>(QString::fromLatin1(name))->font();
    EXPECT_EQ(font.pixelSize(), 11) << name;
    EXPECT_EQ(font.weight(), QFont::Light) << name;
  }
  EXPECT_NE(dialog.findChild<QLabel*>("programTitle")->font().weight(), QFont::Light);
}

TEST(AboutDialogTest, LinkAreasShowTheHand) {
  const CAboutDlg dialog;
  EXPECT_EQ(dialog.webSiteLink()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(dialog.contactLink()->cursor().shape(), Qt::PointingHandCursor);
  // Only the two link areas carry the hand; the dialog keeps the arrow, so a cursor set on the
  // whole box fails here.
  EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
}

TEST(AboutDialogTest, EachAreaOpensItsPageAndNothingElseOpensOne) {
  CAboutDlg dialog;
  dialog.show();
  UrlRecorder browser;
  // A click near the top-left corner, outside both link areas, must open nothing.
  QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(browser.opened().isEmpty());

  QTest::mouseClick(dialog.contactLink(), Qt::LeftButton);
  QTest::mouseClick(dialog.webSiteLink(), Qt::LeftButton);
  dialog.contactLink()->setFocus();
  QTest::keyClick(dialog.contactLink(), Qt::Key_Space);
  EXPECT_EQ(browser.opened(), QList<QUrl>({QUrl("https://vantro.app/contact-support.php"),
                                           QUrl("https://vantro.app/"),
                                           QUrl("https://vantro.app/contact-support.php")}));
  EXPECT_TRUE(dialog.isVisible());  // Space on a link opens it, it does not close the box
}

TEST(AboutDialogTest, OkEscapeAndEnterCloseIt) {
  // Each way of closing gets a fresh shown dialog, so one that closed the box cannot hide a
  // failure of the next.
  for (const auto& close : std::vector<std::function<void(CAboutDlg&)>>{
           [](CAboutDlg& d) { QTest::mouseClick(d.findChild<QPushButton*>(), Qt::LeftButton); },
           [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
           [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }}) {
    CAboutDlg dialog;
    dialog.show();
    close(dialog);
    EXPECT_FALSE(dialog.isVisible());
  }
}

TEST(AboutDialogTest, ReportsItsWindowWhileShown) {
  std::vector<std::uint64_t> shown;
  std::vector<std::uint64_t> hidden;
  {
    CAboutDlg dialog({[&](std::uint64_t id) { shown.push_back(id); },
                      [&](std::uint64_t id) { hidden.push_back(id); }});
    dialog.show();
    EXPECT_EQ(shown.size(), 1u);
  }
  // Comparing whole vectors also checks that the single shown id is reported gone exactly once.
  EXPECT_EQ(hidden, shown);  // destroyed while shown: reported gone
}

}  // namespace
}  // namespace vantro

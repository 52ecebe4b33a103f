/*
 * Builds the main dialog and checks its menu bar and tray menu by visible text: the titles, and
 * each menu's items in order, with separators. Triggering an item raises a signal. Options items
 * raise optionsRequested and About raises aboutRequested. Four other items raise supportRequested
 * carrying their command id. Exit hides the window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include "ui/base_template_dlg.h"
#include "ui/command_ids.h"

namespace vantro {
namespace {

// The visible texts of a menu, "-" for a separator.
QStringList texts(const QMenu& menu) {
  QStringList out;
  for (const QAction* action : menu.actions())
    out << (action->isSeparator() ? "-" : action->text());
  return out;
}

// Returns the submenu of the first top-level entry whose text equals the title exactly, or
// nullptr.
QMenu* topMenu(CBaseTemplateDlg& dialog, const QString& title) {
  for (QAction* action : dialog.menuBar()->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

// Matching is exact, so a mnemonic ampersand must be part of the text, as with the bug report
// item.
QAction* item(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

TEST(MenusTest, MenuBarAndTrayMenuHoldTheirCommandsInOrder) {
  CBaseTemplateDlg dialog;
  QStringList titles;
  for (const QAction* action : dialog.menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, QStringList({"Options", "Rooms", "Help"}));
  EXPECT_EQ(texts(*topMenu(dialog, "Options")),
            QStringList({"Program options", "-", "Request a feature"}));
  EXPECT_EQ(texts(*topMenu(dialog, "Rooms")), QStringList({"Pogo"}));
  EXPECT_EQ(
      texts(*topMenu(dialog, "Help")),
      QStringList({"About Vantro", "-", "Website", "Instructions", "-", "&Submit a bug report"}));
  EXPECT_EQ(texts(dialog.trayMenu()), QStringList({"Restore", "-", "Options", "-", "Exit"}));
}

TEST(MenusTest, CommandsForOtherDialogsLeaveAsSignals) {
  CBaseTemplateDlg dialog;
  QSignalSpy options(&dialog, &CBaseTemplateDlg::optionsRequested);
  QSignalSpy about(&dialog, &CBaseTemplateDlg::aboutRequested);
  QSignalSpy support(&dialog, &CBaseTemplateDlg::supportRequested);

  item(*topMenu(dialog, "Options"), "Program options")->trigger();
  item(dialog.trayMenu(), "Options")->trigger();
  item(*topMenu(dialog, "Help"), "About Vantro")->trigger();
  item(*topMenu(dialog, "Options"), "Request a feature")->trigger();
  item(*topMenu(dialog, "Help"), "Website")->trigger();
  item(*topMenu(dialog, "Help"), "Instructions")->trigger();
  item(*topMenu(dialog, "Help"), "&Submit a bug report")->trigger();

  // The menu bar item and the tray item reach the same signal, so it fires twice.
  EXPECT_EQ(options.count(), 2);
  EXPECT_EQ(about.count(), 1);
  ASSERT_EQ(support.count(), 4);
  // Ids arrive in trigger order, each as the first argument of its emission.
  const int expected[] = {CMD_REQUEST_FEATURE, CMD_WEBSITE, CMD_INSTRUCTIONS, CMD_BUG_REPORT};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(support.at(i).at(0).toInt(), expected[i]);
}

TEST(MenusTest, ExitClosesTheWindow) {
  CBaseTemplateDlg dialog;
  dialog.show();
  item(dialog.trayMenu(), "Exit")->trigger();
  // Exit on the tray menu closes the shown dialog, which is checked through its visibility.
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace vantro

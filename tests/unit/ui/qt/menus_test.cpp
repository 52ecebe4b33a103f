/*
 * Checks the main window's menus: the top-level titles and the order of items in each menu and in
 * the tray menu, that every item sends its own WindowCommand, that only some tray-icon activations
 * restore the window, and that Exit hides it. A FakeController records the commands that pass
 * acceptsCommand. Each test attaches it and detaches it with setController(nullptr) before it goes
 * out of scope, since it is declared after the dialog and destroyed first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <utility>
#include <vector>

#include "fake_controller.h"
#include "ui/qt/base_template_dlg.h"

namespace vantro {
namespace {

// The visible texts of a menu, "-" for a separator.
QStringList texts(const QMenu& menu) {
  // Builds the list in the menu's own order, so an equality check also checks where each separator
  // sits.
  QStringList out;
  for (const QAction* action : menu.actions())
    out << (action->isSeparator() ? "-" : action->text());
  return out;
}

// Looks up a top-level menu by its exact title and returns nullptr when no title matches.
QMenu* topMenu(CBaseTemplateDlg& dialog, const QString& title) {
  for (QAction* action : dialog.menuBar()->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

// The match is exact, mnemonic '&' included, which is why the bug-report item is looked up as
// "&Submit a bug report".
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
            QStringList({"Program options", "Teach Vantro this game...",
                         "Use built-in game pictures", "-", "Request a feature"}));
  EXPECT_EQ(texts(*topMenu(dialog, "Rooms")), QStringList({"Pogo"}));
  EXPECT_EQ(texts(*topMenu(dialog, "Help")),
            QStringList({"About Vantro", "-", "Website", "Instructions", "Practice game", "-",
                         "&Submit a bug report"}));
  EXPECT_EQ(texts(dialog.trayMenu()), QStringList({"Restore", "-", "Options", "-", "Exit"}));
}

TEST(MenusTest, EveryMenuItemSendsItsCommand) {
  CBaseTemplateDlg dialog;
  test_support::FakeController controller(dialog);
  dialog.setController(&controller);

  // Each trigger reaches the controller straight away, with no event loop, so the recorded list
  // shows the trigger order; any command that acceptsCommand refused in the starting view would be
  // missing from it.
  item(*topMenu(dialog, "Options"), "Program options")->trigger();
  item(*topMenu(dialog, "Options"), "Teach Vantro this game...")->trigger();
  item(*topMenu(dialog, "Options"), "Use built-in game pictures")->trigger();
  item(*topMenu(dialog, "Options"), "Request a feature")->trigger();
  item(*topMenu(dialog, "Rooms"), "Pogo")->trigger();
  item(*topMenu(dialog, "Help"), "About Vantro")->trigger();
  item(*topMenu(dialog, "Help"), "Website")->trigger();
  item(*topMenu(dialog, "Help"), "Instructions")->trigger();
  item(*topMenu(dialog, "Help"), "Practice game")->trigger();
  item(*topMenu(dialog, "Help"), "&Submit a bug report")->trigger();
  item(dialog.trayMenu(), "Restore")->trigger();
  item(dialog.trayMenu(), "Options")->trigger();

  // The twelve triggers appear as twelve commands in the same order; Exit is left out because it
  // quits the window.
  EXPECT_EQ(
      controller.commands,
      (std::vector<WindowCommand>{
          WindowCommand::ProgramOptions, WindowCommand::TeachGame, WindowCommand::UseBuiltInArtwork,
          WindowCommand::RequestFeature, WindowCommand::PogoRoom, WindowCommand::About,
          WindowCommand::Website, WindowCommand::Instructions, WindowCommand::PracticeGame,
          WindowCommand::BugReport, WindowCommand::TrayRestore, WindowCommand::TrayOptions}));
  dialog.setController(nullptr);
}

TEST(MenusTest, AClickOrDoubleClickOnTheTrayIconRestoresTheWindow) {
  CBaseTemplateDlg dialog;
  test_support::FakeController controller(dialog);
  dialog.setController(&controller);
  // Each activation reason is paired with whether it should restore: a click or a double-click
  // restores, while the context menu and middle click do not.
  const std::vector<std::pair<QSystemTrayIcon::ActivationReason, bool>> cases = {
      {QSystemTrayIcon::Trigger, true},
      {QSystemTrayIcon::DoubleClick, true},
      {QSystemTrayIcon::Context, false},
      {QSystemTrayIcon::MiddleClick, false},
  };
  for (const auto& [reason, restores] : cases) {
    SCOPED_TRACE(static_cast<int>(reason));
    // Clearing the list first makes the count cover only this reason.
    controller.commands.clear();
    dialog.onTrayActivated(reason);
    EXPECT_EQ(controller.count(WindowCommand::TrayRestore), restores ? 1 : 0);
  }
  dialog.setController(nullptr);
}

TEST(MenusTest, ExitClosesTheWindow) {
  CBaseTemplateDlg dialog;
  test_support::FakeController controller(dialog);
  dialog.setController(&controller);
  dialog.show();
  // The FakeController answers Exit by calling the window's quit, which hides the shown window.
  item(dialog.trayMenu(), "Exit")->trigger();
  EXPECT_FALSE(dialog.isVisible());
  dialog.setController(nullptr);
  // The quit it queued is not left for the next test's event loop.
  QCoreApplication::removePostedEvents(QCoreApplication::instance());
}

}  // namespace
}  // namespace vantro

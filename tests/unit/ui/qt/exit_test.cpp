/*
 * Runs the real Application core against a fake clock and desktop, then checks that the tray
 * menu's Exit item ends QApplication's event loop in each of four window states: shown, minimised,
 * hidden, and collapsed then hidden. Each case builds fresh objects and triggers Exit from a
 * zero-delay timer, so it runs inside the loop. It also arms a 3-second give-up timer that exits
 * with code 7, so a hang shows up as a wrong exit code rather than a stuck test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/app/controller/application.h"
#include "core/app/controller/timer_ids.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "ui/qt/base_template_dlg.h"
#include "unit/core/config/temp_folder.h"

namespace vantro {
namespace {

// Searches only the tray menu's own actions by exact text and returns nullptr when none matches.
QAction* trayItem(CBaseTemplateDlg& dialog, const QString& text) {
  for (QAction* action : dialog.trayMenu().actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// The program's window on the real core, on a desktop without a game.
TEST(ExitTest, TrayExitEndsTheProgramFromEveryStateOfTheWindow) {
  // Each case pairs a name for SCOPED_TRACE with a function that puts the window into its state
  // after start-up.
  struct Case {
    const char* name;
    std::function<void(CBaseTemplateDlg&)> put;
  };
  const std::vector<Case> cases = {
      {"shown", [](CBaseTemplateDlg&) {}},
      {"minimised", [](CBaseTemplateDlg& dialog) { dialog.showMinimized(); }},
      // What hiding to the tray does to the window (this platform has no tray to show).
      {"hidden in the tray", [](CBaseTemplateDlg& dialog) { dialog.hide(); }},
      {"collapsed and hidden",
       [](CBaseTemplateDlg& dialog) {
         dialog.OnCollapse();
         dialog.hide();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempFolder folder;
    FakeClock clock{10'000};
    FakeDesktop desktop{clock};
    CBaseTemplateDlg dialog;
    // The core gets the desktop, clock and window, with its settings file inside the temporary
    // folder; the window is then given the core's controller, shown and initialised before the
    // case changes its state.
    Application core(desktop, clock, dialog, folder.file("Quillet.ini"));
    dialog.setController(&core.controller());
    dialog.show();
    dialog.OnInitDialog();
    c.put(dialog);

    // A zero-delay single shot fires only once exec has started, so Exit is triggered from inside
    // the running loop.
    QTimer::singleShot(0, &dialog, [&dialog] { trayItem(dialog, "Exit")->trigger(); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    giveUp.start(3000);
    // An exit code of 0 comes from Exit ending the loop; 7 means the give-up timer ended it
    // instead.
    EXPECT_EQ(QApplication::exec(), 0) << "the program kept running";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.timers().isTimerArmed(TIMER_MONITOR)) << "no monitor tick after Exit";
    // The core was declared after the dialog, so it is destroyed first; detaching here keeps the
    // dialog from holding a pointer to it.
    dialog.setController(nullptr);
  }
}

}  // namespace
}  // namespace vantro

// Pictures of every window and state of the front end for a person to look at: the main window
// expanded, collapsed, with a hint and during auto-play, the options dialog, the About box and
// the tray menu. Saved as .bmp files into VANTRO_REVIEW_DIR when that is set (scripts/windows.sh
// turns them into PNG files); without it the windows are still drawn, which checks that they can
// be.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/view/options_form.h"
#include "core/config/config.h"
#include "helpers/review_views.h"
#include "recording_controller.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/base_template_dlg.h"
#include "ui/win32/program_options.h"
#include "window_test_support.h"

namespace vantro {
namespace {

class ReviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.create());
    dialog.setController(&controller);
    ::SetWindowPos(dialog.handle(), nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.OnInitDialog();
  }
  void show(const WindowView& view, const std::string& name) {
    dialog.showView(view);
    ::RedrawWindow(dialog.handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pumpFor(400);
    saveForReview(dialog.handle(), name);
  }

  RecordingController controller;
  CBaseTemplateDlg dialog;
};

TEST_F(ReviewTest, MainWindowInEachState) {
  for (const auto& [name, view] : test_support::reviewViews()) {
    show(view, name);
    EXPECT_EQ(dialog.display().frame().marker, view.board.marker) << name;
  }
}

TEST_F(ReviewTest, TrayMenu) {
  WindowView view = test_support::reviewViews().front().second;
  view.hiddenToTray = true;
  dialog.showView(view);
  ::SetCursorPos(700, 500);
  whileMenuOpen([](HWND popup, HMENU) {
    pumpFor(200);
    RECT menu{500, 380, 720, 520};
    if (popup != nullptr) {
      ::GetWindowRect(popup, &menu);
      ::InflateRect(&menu, 8, 8);
    }
    saveScreenForReview(menu, "tray-menu");
    ::EndMenu();
  });
  dialog.OnTrayNotify(TRAY_ICON_ID, WM_RBUTTONDOWN);
  pumpFor(100);
  EXPECT_TRUE(controller.commands.empty());
}

TEST(ReviewDialogs, OptionsAndAbout) {
  const std::string folder = makeTemporaryFolder("review");
  OptionsForm form(Options{}, CConfig(folder + "\\Quillet.ini"), {});
  CProgramOptions::Services services;
  services.onShown = [](HWND dialog) {
    pumpFor(300);
    saveForReview(dialog, "options");
    ::EndDialog(dialog, IDCANCEL);
  };
  EXPECT_EQ(CProgramOptions(form, services).DoModal(nullptr), IDCANCEL);

  CAboutDlg about([](const std::string&) {});
  about.onShown = [](HWND dialog) {
    pumpFor(300);
    saveForReview(dialog, "about");
    ::EndDialog(dialog, IDOK);
  };
  EXPECT_EQ(about.DoModal(nullptr), IDOK);
}

}  // namespace
}  // namespace vantro

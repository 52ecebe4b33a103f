// Pictures of every window and state of the front end for a person to look at: the main window
// expanded, collapsed, with a hint and during auto-play, the options dialog, the About box and
// the tray menu. Saved as .bmp files into VANTRO_REVIEW_DIR when that is set (scripts/windows.sh
// turns them into PNG files); without it the windows are still drawn, which checks that they can
// be.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/options_form.h"
#include "core/app/status_texts.h"
#include "core/config/config.h"
#include "recording_controller.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/base_template_dlg.h"
#include "ui/win32/program_options.h"
#include "window_test_support.h"

namespace vantro {
namespace {

// A board of balloons in the game's five colours on the game's light background.
std::shared_ptr<const Bitmap> balloonBoard() {
  const std::uint32_t colours[] = {0x3030E0, 0x30C030, 0xE07020, 0x20D0F0, 0xC040B0};
  auto board = std::make_shared<Bitmap>(210, 160);
  for (int y = 0; y < board->height(); ++y) {
    for (int x = 0; x < board->width(); ++x) {
      const int column = x / 30, row = y * 7 / 160;
      const int cx = column * 30 + 15, cy = row * 160 / 7 + 11;
      const bool inside = (x - cx) * (x - cx) + (y - cy) * (y - cy) < 100;
      const std::uint32_t colour =
          inside ? colours[(column * 3 + row * 2 + row * column) % 5] : 0xF0E8D8;
      std::uint8_t* pixel = board->row(y) + x * 3;
      pixel[0] = static_cast<std::uint8_t>(colour >> 16);
      pixel[1] = static_cast<std::uint8_t>(colour >> 8);
      pixel[2] = static_cast<std::uint8_t>(colour);
    }
  }
  return board;
}

WindowView statisticsView() {
  WindowView view;
  view.status = {"Monitoring game...", "00:12:34", "Games: 3", "HiScore: 4321", "", "Tokens: 57"};
  return view;
}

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
  WindowView view = statisticsView();
  show(view, "main-expanded");

  view.board.picture = DisplayModel::Picture::BoardPicture;
  view.board.image = balloonBoard();
  view.board.pictureAt = {1, 6};
  view.board.drawnSize = {210, 160};
  view.board.marker = true;
  view.board.markerAt = {75 - 12, 52 - 12};
  show(view, "main-hint");
  EXPECT_TRUE(dialog.display().frame().marker);

  // The longest state-line texts, which must fit their slot.
  view.status[0] = std::string(TEXT_SEARCHING_AREA);
  show(view, "main-searching");
  view.status[0] = std::string(TEXT_GAME_COVERED);
  show(view, "main-covered");

  view.status[0] = "Playing...";
  view.autoPlay = {ButtonFace::Stop, true};
  view.showHint.enabled = false;
  view.playHint.enabled = false;
  view.board.marker = false;
  show(view, "main-auto-play");

  view.expanded = false;
  view.collapse.face = ButtonFace::Expand;
  show(view, "main-collapsed-auto-play");

  // Collapsed, Show Hint rests.
  view.status[0] = "Monitoring game...";
  view.autoPlay = {ButtonFace::AutoPlay, true};
  view.playHint.enabled = true;
  show(view, "main-collapsed");
}

TEST_F(ReviewTest, TrayMenu) {
  WindowView view = statisticsView();
  view.hiddenToTray = true;
  dialog.showView(view);
  ::SetCursorPos(700, 500);
  dialog.whileTrayMenuOpen = [](HMENU) {
    pumpFor(200);
    RECT menu{500, 380, 720, 520};
    if (const HWND popup = ::FindWindowW(L"#32768", nullptr)) {
      ::GetWindowRect(popup, &menu);
      ::InflateRect(&menu, 8, 8);
    }
    saveScreenForReview(menu, "tray-menu");
    ::EndMenu();
  };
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

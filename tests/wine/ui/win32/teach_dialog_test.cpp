// "Teach Vantro this game" on Windows: it draws the teaching presenter's view, hands the
// commands on, and is off the screen whenever it looks at the game (Take, and the test read
// after Keep).
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "core/teach/teach_screens.h"
#include "ui/win32/dialog_keyboard.h"
#include "ui/win32/teach_dlg.h"
#include "ui/win32/win32_text.h"
#include "unit/core/config/temp_folder.h"
#include "window_test_support.h"

namespace vantro {
namespace {

class TeachWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CTeachDlg::open([this] {
      return TeachPresenter(
          [this] {
            ++captures;
            shownWhileLooking |= ::IsWindowVisible(CTeachDlg::openWindow()) != FALSE;
            return picture;
          },
          config.path(), [this] { ++changes; },
          [this] {
            ++testReads;
            shownWhileLooking |= ::IsWindowVisible(CTeachDlg::openWindow()) != FALSE;
            return std::string("Test read: nothing to read.");
          });
    });
    ASSERT_NE(window, nullptr);
    pumpFor(100);
  }
  void TearDown() override {
    if (::IsWindow(window)) ::DestroyWindow(window);
    EXPECT_EQ(CTeachDlg::openWindow(), nullptr);
  }

  HWND control(int id) const { return ::GetDlgItem(window, id); }
  void click(int id) const {
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(control(id)));
  }
  // Until the window is back from stepping aside.
  void waitUntilBack() const {
    for (int waited = 0; waited < 3000 && !::IsWindowVisible(window); waited += 20) pumpFor(20);
  }

  test_support::TempFolder config;
  Bitmap picture = Bitmap(300, 200);  // a window without the game in it
  HWND window = nullptr;
  int captures = 0;
  int testReads = 0;
  int changes = 0;
  bool shownWhileLooking = false;
};

TEST_F(TeachWindowTest, DrawsThePresentersViewAndPassesTheCommandsOn) {
  wchar_t title[64] = {};
  ::GetWindowTextW(window, title, 64);
  EXPECT_STREQ(title, L"Teach Vantro this game");
  EXPECT_EQ(CTeachDlg::open([] { return TeachPresenter({}, "", {}); }), window);  // no second
  const TeachView& view = CTeachDlg::presenter()->view();
  EXPECT_EQ(::SendMessageW(control(CTeachDlg::SCREENS), CB_GETCOUNT, 0, 0),
            static_cast<LRESULT>(std::size(ALL_TEACH_SCREENS)));
  EXPECT_EQ(controlText(window, CTeachDlg::SCREENS), "result");
  EXPECT_EQ(controlText(window, CTeachDlg::REQUEST), view.request);
  EXPECT_TRUE(::IsWindowEnabled(control(CTeachDlg::SCORE)));
  EXPECT_FALSE(::IsWindowEnabled(control(CTeachDlg::KEEP)));
  EXPECT_EQ(::SendMessageW(control(CTeachDlg::PROGRESS), LB_GETCOUNT, 0, 0),
            static_cast<LRESULT>(view.progress.size()));

  // Take: off the screen for the picture, back with what came of it.
  setControlText(window, CTeachDlg::SCORE, "4071");
  setControlText(window, CTeachDlg::TOKENS, "40");
  click(CTeachDlg::TAKE);
  EXPECT_FALSE(::IsWindowVisible(window));
  waitUntilBack();
  EXPECT_EQ(captures, 1);
  EXPECT_FALSE(shownWhileLooking);
  EXPECT_NE(controlText(window, CTeachDlg::MESSAGE).find("not showing"), std::string::npos);
  pumpFor(300);  // painted again after coming back
  saveForReview(window, "teach-window");

  // Another screen chosen in the list.
  ::SendMessageW(control(CTeachDlg::SCREENS), CB_SETCURSEL, 1, 0);
  ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(CTeachDlg::SCREENS, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control(CTeachDlg::SCREENS)));
  EXPECT_EQ(CTeachDlg::presenter()->view().screen, ALL_TEACH_SCREENS[1]);
  EXPECT_FALSE(::IsWindowEnabled(control(CTeachDlg::SCORE)));
  click(CTeachDlg::SKIP);
  EXPECT_EQ(CTeachDlg::presenter()->view().screen, ALL_TEACH_SCREENS[2]);

  // Keep steps aside as well, for the test read of the game that follows a kept lesson.
  click(CTeachDlg::KEEP);
  EXPECT_FALSE(::IsWindowVisible(window));
  waitUntilBack();
  EXPECT_FALSE(shownWhileLooking);
  EXPECT_NE(controlText(window, CTeachDlg::MESSAGE).find("Nothing has been learned"),
            std::string::npos);

  click(CTeachDlg::BUILT_IN);
  EXPECT_EQ(changes, 1);
  EXPECT_NE(controlText(window, CTeachDlg::MESSAGE).find("own pictures"), std::string::npos);
}

TEST_F(TeachWindowTest, EscapeClosesItThroughTheProgramsOwnLoop) {
  ::SetForegroundWindow(window);
  ::SetFocus(control(CTeachDlg::TAKE));
  ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
  for (int pass = 0; pass < 5; ++pass) pumpQueuedMessages();
  EXPECT_FALSE(::IsWindow(window));
}

}  // namespace
}  // namespace vantro

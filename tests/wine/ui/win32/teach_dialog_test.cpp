// "Teach Vantro this game" on Windows: it draws the teaching presenter's view, hands the
// commands on, and is off the screen whenever it looks at the game (Take, and the test read
// after Keep).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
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

// The lettering of a control drawn in its own font, wrapped at its width as the control wraps it;
// buttons keep a few pixels each side for their edge.
SIZE drawnSize(HWND control, int margin) {
  RECT box{};
  ::GetClientRect(control, &box);
  box.right -= 2 * margin;
  wchar_t text[512] = {};
  ::GetWindowTextW(control, text, static_cast<int>(std::size(text)));
  const HDC dc = ::GetDC(control);
  const HGDIOBJ old =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
  ::DrawTextW(dc, text, -1, &box, DT_CALCRECT | DT_WORDBREAK);
  ::SelectObject(dc, old);
  ::ReleaseDC(control, dc);
  return {box.right - box.left, box.bottom - box.top};
}

// At 100 %, 125 %, 150 % and 200 % (each_dpi.sh) the window, its controls and its lettering grow
// together: every label, button and request is drawn whole inside its control, every control
// inside the window.
TEST_F(TeachWindowTest, IsDrawnWholeAtTheScreensResolution) {
  const UINT dpi = ::GetDpiForWindow(window);
  if (const char* expected = std::getenv("VANTRO_EXPECTED_DPI")) {
    EXPECT_EQ(dpi, std::strtoul(expected, nullptr, 10));
  }
  const auto scaled = [dpi](int pixels) { return ::MulDiv(pixels, static_cast<int>(dpi), 96); };
  RECT client{};
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, scaled(554));
  // Whole on the screen: a monitor too short for it at this scale gets a shorter window.
  RECT outer{};
  ::GetWindowRect(window, &outer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  EXPECT_TRUE(outer.left >= work.left && outer.top >= work.top && outer.right <= work.right &&
              outer.bottom <= work.bottom)
      << "the window reaches off its monitor's work area";
  if (client.bottom != scaled(560)) {
    EXPECT_LT(client.bottom, scaled(560));
    EXPECT_GE(outer.bottom - outer.top, work.bottom - work.top - scaled(3))
        << "shorter than it had to be";
  }
  RECT progress{};
  ::GetClientRect(control(CTeachDlg::PROGRESS), &progress);
  EXPECT_GE(progress.bottom, scaled(56)) << "the progress list is too short to read";

  const int ids[] = {CTeachDlg::INTRO,         CTeachDlg::SCREENS_LABEL,
                     CTeachDlg::REQUEST_LABEL, CTeachDlg::SCORE_LABEL,
                     CTeachDlg::TOKENS_LABEL,  CTeachDlg::TAKE,
                     CTeachDlg::SKIP,          CTeachDlg::KEEP,
                     CTeachDlg::BUILT_IN,      IDCANCEL,
                     CTeachDlg::SCREENS,       CTeachDlg::SCORE,
                     CTeachDlg::TOKENS,        CTeachDlg::MESSAGE,
                     CTeachDlg::PROGRESS,      CTeachDlg::REQUEST};
  for (const int id : ids) {
    const HWND child = control(id);
    ASSERT_NE(child, nullptr) << id;
    RECT r{};
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
        << "control " << id << " reaches out of the window";
    TEXTMETRICW metrics{};
    const HDC dc = ::GetDC(child);
    const HGDIOBJ old =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0)));
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(child, dc);
    EXPECT_GE(metrics.tmHeight, scaled(12)) << "control " << id << "'s lettering is too small";
  }
  const auto fits = [&](int id, int margin) {
    RECT box{};
    ::GetClientRect(control(id), &box);
    const SIZE drawn = drawnSize(control(id), margin);
    EXPECT_LE(drawn.cx, box.right - 2 * margin) << controlText(window, id);
    EXPECT_LE(drawn.cy, box.bottom) << controlText(window, id);
  };
  const int labels[] = {CTeachDlg::INTRO, CTeachDlg::SCREENS_LABEL, CTeachDlg::REQUEST_LABEL,
                        CTeachDlg::SCORE_LABEL, CTeachDlg::TOKENS_LABEL};
  for (const int label : labels) fits(label, 0);
  const int buttons[] = {CTeachDlg::TAKE, CTeachDlg::SKIP, CTeachDlg::KEEP, CTeachDlg::BUILT_IN,
                         IDCANCEL};
  for (const int button : buttons) fits(button, scaled(3));
  // What each screen asks for.
  for (std::size_t index = 0; index < std::size(ALL_TEACH_SCREENS); ++index) {
    ::SendMessageW(control(CTeachDlg::SCREENS), CB_SETCURSEL, index, 0);
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(CTeachDlg::SCREENS, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(control(CTeachDlg::SCREENS)));
    fits(CTeachDlg::REQUEST, 0);
  }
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

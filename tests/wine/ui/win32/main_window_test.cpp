// The main window as the core sees it through the front-end door: made from its template with
// the skin's size and layout, handing each button, menu, tray and minimise event over as a
// command, and drawing the views it is shown.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/view/state_line_font.h"
#include "core/app/view/status_texts.h"
#include "core/app/view/window_layout.h"
#include "core/screen/window_discovery.h"
#include "platform/win32/win32_desktop.h"
#include "recording_controller.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/base_template_dlg.h"
#include "ui/win32/com_apartment.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"
#include "ui/win32/win32_timer_service.h"
#include "window_test_support.h"

namespace vantro {
namespace {

RECT clientPlace(HWND dialog, HWND control) {
  RECT area{};
  ::GetWindowRect(control, &area);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

void expectAt(HWND dialog, HWND control, const PixelBounds& expected, int dy = 0) {
  const RECT place = clientPlace(dialog, control);
  EXPECT_EQ(place.left, expected.left);
  EXPECT_EQ(place.top, expected.top + dy);
  EXPECT_EQ(place.right, expected.right);
  EXPECT_EQ(place.bottom, expected.bottom + dy);
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.create());
    dialog.setController(&controller);
    controller.view = &view;
    ::SetWindowPos(dialog.handle(), nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog.OnInitDialog();
    dialog.showView(view);
    pumpFor(150);
  }
  void TearDown() override { dialog.setController(nullptr); }

  HWND control(int id) const { return ::GetDlgItem(dialog.handle(), id); }
  SIZE clientSize() const {
    RECT client{};
    ::GetClientRect(dialog.handle(), &client);
    return {client.right, client.bottom};
  }

  RecordingController controller;
  CBaseTemplateDlg dialog;
  WindowView view;
};

TEST_F(MainWindowTest, IsMadeWithTheSkinsSizeAndLayout) {
  EXPECT_EQ(controller.starts, 1);
  EXPECT_TRUE(::IsWindowVisible(dialog.handle()));
  EXPECT_EQ(clientSize().cx, SKIN_SIZE.width);
  EXPECT_EQ(clientSize().cy, SKIN_SIZE.height);
  wchar_t title[64] = {};
  ::GetWindowTextW(dialog.handle(), title, 64);
  EXPECT_STREQ(title, L"Vantro 5.1 - Pogo version");
  expectAt(dialog.handle(), control(IDC_SHOW_HINT), SHOW_HINT_BUTTON_RECT);
  expectAt(dialog.handle(), control(IDC_PLAY_HINT), PLAY_HINT_BUTTON_RECT);
  expectAt(dialog.handle(), control(IDC_AUTO_PLAY), AUTO_PLAY_BUTTON_RECT);
  expectAt(dialog.handle(), control(IDC_COLLAPSE), COLLAPSE_BUTTON_RECT);
  expectAt(dialog.handle(), control(IDC_DISPLAY), DISPLAY_RECT);
  // The buttons draw themselves, and the Tab key passes them by.
  for (const int id : {IDC_AUTO_PLAY, IDC_SHOW_HINT, IDC_PLAY_HINT, IDC_COLLAPSE}) {
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(control(id), GWL_STYLE));
    EXPECT_EQ(style & BS_TYPEMASK, DWORD{BS_OWNERDRAW}) << id;
    EXPECT_EQ(style & WS_TABSTOP, 0u) << id;
  }
  // The ticker's place hangs from the bottom right corner.
  const RECT ticker = clientPlace(dialog.handle(), control(IDC_TICKER));
  EXPECT_EQ(ticker.left, SKIN_SIZE.width - 75);
  EXPECT_EQ(ticker.top, SKIN_SIZE.height - 17);
}

TEST_F(MainWindowTest, HandsEveryButtonMenuAndTrayCommandToTheController) {
  const struct {
    int id;
    WindowCommand command;
  } cases[] = {
      {IDC_AUTO_PLAY, WindowCommand::AutoPlay},
      {IDC_SHOW_HINT, WindowCommand::ShowHint},
      {IDC_PLAY_HINT, WindowCommand::PlayHint},
      {IDC_COLLAPSE, WindowCommand::Collapse},
  };
  for (const auto& button : cases) {
    controller.commands.clear();
    ::SendMessageW(control(button.id), BM_CLICK, 0, 0);
    pumpFor(20);
    ASSERT_EQ(controller.commands.size(), 1u) << button.id;
    EXPECT_EQ(controller.commands[0], button.command) << button.id;
  }
  // The menu bar's items, as the menu sends them.
  const HMENU menu = ::GetMenu(dialog.handle());
  ASSERT_NE(menu, nullptr);
  std::vector<int> ids;
  for (int top = 0; top < ::GetMenuItemCount(menu); ++top) {
    const HMENU sub = ::GetSubMenu(menu, top);
    for (int item = 0; item < ::GetMenuItemCount(sub); ++item) {
      const UINT id = ::GetMenuItemID(sub, item);
      if (id != 0 && id != UINT(-1)) ids.push_back(static_cast<int>(id));
    }
  }
  const std::vector<int> expectedIds = {ID_OPTIONS_PROGRAMOPTIONS,
                                        ID_OPTIONS_TEACHGAME,
                                        ID_OPTIONS_BUILTINARTWORK,
                                        ID_OPTIONS_REQUESTAFEATURE,
                                        ID_ROOMS_POGO,
                                        ID_HELP_ABOUT,
                                        ID_HELP_WEBSITE,
                                        ID_HELP_INSTRUCTIONS,
                                        ID_HELP_PRACTICEGAME,
                                        ID_HELP_SUBMITABUGREPORT};
  EXPECT_EQ(ids, expectedIds);
  controller.commands.clear();
  for (const int id : ids) ::SendMessageW(dialog.handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
  ASSERT_EQ(controller.commands.size(), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(static_cast<int>(controller.commands[i]), ids[i]);
  }
  // Enter is Show Hint, but not while Show Hint is disabled; Escape leaves the window alone.
  controller.commands.clear();
  ::SendMessageW(dialog.handle(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  view.showHint.enabled = false;
  dialog.showView(view);
  ::SendMessageW(dialog.handle(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  ::SendMessageW(dialog.handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
  EXPECT_EQ(controller.commands, std::vector<WindowCommand>{WindowCommand::ShowHint});
  EXPECT_TRUE(::IsWindowVisible(dialog.handle()));
  // The close box is Exit.
  controller.commands.clear();
  ::SendMessageW(dialog.handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(controller.commands, std::vector<WindowCommand>{WindowCommand::Exit});
}

TEST_F(MainWindowTest, LooksFollowAutoPlayAndCollapse) {
  EXPECT_EQ(dialog.autoPlayButton().bitmapIds()[0], IDB_AUTO_PLAY_NORMAL);
  view.autoPlay = {ButtonFace::Stop, true};
  view.showHint.enabled = false;
  view.playHint.enabled = false;
  view.status[0] = "Playing...";
  dialog.showView(view);
  pumpFor(50);
  EXPECT_EQ(
      dialog.autoPlayButton().bitmapIds(),
      (std::array<int, 4>{IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED}));
  EXPECT_FALSE(::IsWindowEnabled(control(IDC_SHOW_HINT)));
  EXPECT_FALSE(::IsWindowEnabled(control(IDC_PLAY_HINT)));
  EXPECT_EQ(dialog.showHintButton().lastLook(), 3);  // drawn disabled
  EXPECT_EQ(dialog.statusText(0), "Playing...");

  RECT outer{};
  ::GetWindowRect(dialog.handle(), &outer);
  view.expanded = false;
  view.collapse.face = ButtonFace::Expand;
  dialog.showView(view);
  pumpFor(50);
  EXPECT_EQ(clientSize().cy, SKIN_SIZE.height - COLLAPSE_HEIGHT);
  EXPECT_FALSE(::IsWindowVisible(control(IDC_DISPLAY)));
  expectAt(dialog.handle(), control(IDC_COLLAPSE), COLLAPSE_BUTTON_RECT, -COLLAPSE_HEIGHT);
  expectAt(dialog.handle(), control(IDC_SHOW_HINT), SHOW_HINT_BUTTON_RECT, -COLLAPSE_HEIGHT);
  EXPECT_EQ(dialog.collapseButton().bitmapIds()[0], IDB_EXPAND_NORMAL);
  wchar_t caption[32] = {};
  ::GetWindowTextW(control(IDC_COLLAPSE), caption, 32);
  EXPECT_STREQ(caption, L"Expand");
  // The status line stays in the strip at the bottom.
  EXPECT_EQ(dialog.statusRect(0).top, 77);

  view.expanded = true;
  view.collapse.face = ButtonFace::Collapse;
  view.autoPlay = {ButtonFace::AutoPlay, true};
  dialog.showView(view);
  pumpFor(50);
  RECT back{};
  ::GetWindowRect(dialog.handle(), &back);
  EXPECT_EQ(back.bottom - back.top, outer.bottom - outer.top);
  EXPECT_TRUE(::IsWindowVisible(control(IDC_DISPLAY)));
  expectAt(dialog.handle(), control(IDC_COLLAPSE), COLLAPSE_BUTTON_RECT);
  EXPECT_EQ(dialog.autoPlayButton().bitmapIds()[0], IDB_AUTO_PLAY_NORMAL);
}

TEST_F(MainWindowTest, StaysOnTopWhenTheViewSaysSo) {
  const auto topmost = [this] {
    return (::GetWindowLongPtrW(dialog.handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  };
  EXPECT_FALSE(topmost());
  view.topmost = true;
  dialog.showView(view);
  EXPECT_TRUE(topmost());
  view.topmost = false;
  dialog.showView(view);
  EXPECT_FALSE(topmost());
}

TEST_F(MainWindowTest, MinimisesToTheTrayAndComesBack) {
  ::SendMessageW(dialog.handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  pumpFor(50);
  EXPECT_EQ(controller.commands, std::vector<WindowCommand>{WindowCommand::Minimize});
  EXPECT_TRUE(::IsIconic(dialog.handle()));

  view.hiddenToTray = true;
  dialog.showView(view);
  pumpFor(50);
  EXPECT_FALSE(::IsWindowVisible(dialog.handle()));
  EXPECT_TRUE(dialog.trayIconShown());

  // A click and a double click on the icon ask for the window back; a message for another icon
  // is not for this window.
  controller.commands.clear();
  dialog.OnTrayNotify(2, WM_LBUTTONDBLCLK);
  dialog.OnTrayNotify(TRAY_ICON_ID, WM_LBUTTONUP);
  dialog.OnTrayNotify(TRAY_ICON_ID, WM_LBUTTONDBLCLK);
  EXPECT_EQ(controller.commands,
            (std::vector<WindowCommand>{WindowCommand::TrayRestore, WindowCommand::TrayRestore}));

  view.hiddenToTray = false;
  dialog.showView(view);
  pumpFor(50);
  EXPECT_TRUE(::IsWindowVisible(dialog.handle()));
  EXPECT_FALSE(::IsIconic(dialog.handle()));
  EXPECT_FALSE(dialog.trayIconShown());
}

TEST_F(MainWindowTest, TrayMenuOffersRestoreOptionsAndExit) {
  view.hiddenToTray = true;
  dialog.showView(view);
  std::vector<std::pair<UINT, std::wstring>> items;
  whileMenuOpen([&](HWND, HMENU menu) {
    ASSERT_NE(menu, nullptr) << "no tray menu was open";
    for (int item = 0; item < ::GetMenuItemCount(menu); ++item) {
      wchar_t text[64] = {};
      ::GetMenuStringW(menu, static_cast<UINT>(item), text, 64, MF_BYPOSITION);
      items.emplace_back(::GetMenuItemID(menu, item), text);
    }
    // The user picks Exit.
    ::EndMenu();
    ::PostMessageW(dialog.handle(), WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
  });
  controller.commands.clear();
  dialog.OnTrayNotify(TRAY_ICON_ID, WM_RBUTTONDOWN);
  pumpFor(100);
  const std::vector<std::pair<UINT, std::wstring>> expected = {{ID_TRAY_RESTORE, L"Restore"},
                                                               {0, L""},
                                                               {ID_TRAY_OPTIONS, L"Options"},
                                                               {0, L""},
                                                               {ID_APP_EXIT, L"Exit"}};
  EXPECT_EQ(items, expected);
  EXPECT_EQ(controller.commands, std::vector<WindowCommand>{WindowCommand::Exit});
}

TEST_F(MainWindowTest, QuitEndsTheLoopFromTheTray) {
  view.hiddenToTray = true;
  dialog.showView(view);
  dialog.quit();
  EXPECT_FALSE(dialog.trayIconShown());
  EXPECT_EQ(dialog.run(), 0);  // returns at once: the quit was asked for before
}

TEST_F(MainWindowTest, TimersTickIntoTheController) {
  dialog.timers().setTimer(104, 10);
  EXPECT_TRUE(dialog.timers().isTimerArmed(104));
  pumpFor(80);
  dialog.timers().killTimer(104);
  EXPECT_FALSE(dialog.timers().isTimerArmed(104));
  ASSERT_FALSE(controller.ticks.empty());
  EXPECT_EQ(controller.ticks.front(), 104);
}

TEST_F(MainWindowTest, ADoubleClickOnAButtonIsOneCommand) {
  const HWND button = control(IDC_AUTO_PLAY);
  const LPARAM inside = MAKELPARAM(10, 10);
  controller.commands.clear();
  ::SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  ::SendMessageW(button, WM_LBUTTONUP, 0, inside);
  ::SendMessageW(button, WM_LBUTTONDBLCLK, MK_LBUTTON, inside);
  ::SendMessageW(button, WM_LBUTTONUP, 0, inside);
  // As an owner-drawn button reports the second click.
  ::SendMessageW(dialog.handle(), WM_COMMAND, MAKEWPARAM(IDC_AUTO_PLAY, BN_DOUBLECLICKED),
                 reinterpret_cast<LPARAM>(button));
  pumpFor(20);
  EXPECT_EQ(controller.commands, std::vector<WindowCommand>{WindowCommand::AutoPlay});
}

// The character height of a font, as the system made it.
LONG heightOf(HFONT font) {
  LOGFONTW record{};
  ::GetObjectW(font, sizeof record, &record);
  return record.lfHeight;
}

TEST_F(MainWindowTest, EveryStateLineTextIsDrawnWholeInsideItsSlot) {
  const PixelBounds slot = dialog.statusRect(SLOT_STATE);
  for (const std::string_view text : STATE_LINE_TEXTS) {
    SCOPED_TRACE(text);
    dialog.setStatusText(SLOT_STATE, std::string(text), true);
    ::RedrawWindow(dialog.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const HFONT font = dialog.fontForSlot(SLOT_STATE);
    ASSERT_NE(font, nullptr);  // made by the paint
    const HDC dc = ::GetDC(dialog.handle());
    const HGDIOBJ previous = ::SelectObject(dc, font);
    const std::wstring drawn = toWide(text);
    SIZE extent{};
    EXPECT_TRUE(
        ::GetTextExtentPoint32W(dc, drawn.c_str(), static_cast<int>(drawn.size()), &extent));
    ::SelectObject(dc, previous);
    ::ReleaseDC(dialog.handle(), dc);
    EXPECT_GT(extent.cx, 0);
    EXPECT_LE(extent.cx, slot.right - slot.left);
    EXPECT_LE(heightOf(font), -STATE_LINE_SMALLEST_PIXELS);
  }
}

TEST_F(MainWindowTest, StateLineKeepsTheStatusFontForTextsThatFitIt) {
  for (const std::string_view text : {TEXT_GAME_NOT_FOUND, TEXT_MONITORING, TEXT_PLAYING}) {
    SCOPED_TRACE(text);
    dialog.setStatusText(SLOT_STATE, std::string(text), true);
    ::RedrawWindow(dialog.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_NE(dialog.fontForSlot(SLOT_STATE), nullptr);
    EXPECT_EQ(heightOf(dialog.fontForSlot(SLOT_STATE)), heightOf(dialog.statusFont()));
    EXPECT_EQ(heightOf(dialog.statusFont()), -13);
  }
}

TEST_F(MainWindowTest, TheTrayIconComesBackWithANewTaskBar) {
  view.hiddenToTray = true;
  dialog.showView(view);
  pumpFor(50);
  ASSERT_TRUE(dialog.trayIconShown());
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = dialog.handle();
  icon.uID = TRAY_ICON_ID;
  // The old task bar goes, and its icons with it; a new one says so to every window.
  ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &icon));
  ::SendMessageW(dialog.handle(), ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(dialog.trayIconShown());
  // Only an icon that is there can be changed.
  EXPECT_TRUE(::Shell_NotifyIconW(NIM_MODIFY, &icon));
  view.hiddenToTray = false;
  dialog.showView(view);
}

TEST_F(MainWindowTest, AModalDialogKeepsItsKeyboardWhileAStepWaits) {
  CAboutDlg about([](const std::string&) {});
  about.onShown = [this](HWND box) {
    // A step's wait runs the program's own pump inside the dialog's loop.
    const HWND focus = ::GetFocus();
    ::PostMessageW(focus != nullptr ? focus : box, WM_KEYDOWN, VK_ESCAPE, 1);
    for (int pass = 0; pass < 5; ++pass) dialog.pumpMessages();
    if (::IsWindowVisible(box)) ::EndDialog(box, 999);  // Escape was lost: the test's way out
  };
  EXPECT_EQ(about.DoModal(dialog.handle()), IDCANCEL);
}

TEST_F(MainWindowTest, ComesBackOnScreenWhenTheMonitorsChange) {
  // Where a monitor that is gone had it.
  ::SetWindowPos(dialog.handle(), nullptr, 6000, 300, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(dialog.handle(), WM_DISPLAYCHANGE, 32,
                 MAKELPARAM(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
  RECT outer{};
  ::GetWindowRect(dialog.handle(), &outer);
  RECT usable{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &usable, 0);
  EXPECT_EQ(outer.right, usable.right);
  EXPECT_EQ(outer.top, 300);
}

TEST_F(MainWindowTest, TellsWhereTheUserLeftItAfterAMoveAndWhenTheSessionEnds) {
  std::vector<DesktopPoint> kept;
  dialog.setPlaceKeeper([&kept](DesktopPoint corner) { kept.push_back(corner); });
  ::SetWindowPos(dialog.handle(), nullptr, 310, 220, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // As the end of a drag by the title bar reports it.
  ::SendMessageW(dialog.handle(), WM_EXITSIZEMOVE, 0, 0);
  ::SetWindowPos(dialog.handle(), nullptr, 120, 90, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A session that only asked whether it may end, and did not, keeps nothing.
  ::SendMessageW(dialog.handle(), WM_ENDSESSION, FALSE, 0);
  ::SendMessageW(dialog.handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(kept, (std::vector<DesktopPoint>{{310, 220}, {120, 90}}));
  dialog.setPlaceKeeper(nullptr);
}

TEST(ComApartmentTest, PutsTheThreadInASingleThreadedApartment) {
  const ComApartment apartment;
  EXPECT_TRUE(apartment.entered());
  // The shell and the file dialogs need this kind; the other one is now refused.
  EXPECT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
}

TEST(TimerServiceTest, ATimerTheSystemRefusesIsNotArmed) {
  const HWND gone = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                      ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(gone, nullptr);
  ::DestroyWindow(gone);
  Win32TimerService timers;
  timers.attach(gone);
  timers.setTimer(104, 10);
  EXPECT_FALSE(timers.isTimerArmed(104));
}

TEST_F(MainWindowTest, KnowsWhereItsAutoPlayButtonIs) {
  RECT button{};
  ::GetWindowRect(control(IDC_AUTO_PLAY), &button);
  EXPECT_TRUE(dialog.isAutoPlayButtonAt({button.left + 5, button.top + 5}));
  EXPECT_FALSE(dialog.isAutoPlayButtonAt({button.left - 5, button.top + 5}));
}

TEST_F(MainWindowTest, IsAwareOfEachMonitorsScale) {
  // The program's manifest, linked into this test program too, asks for each monitor's own scale,
  // version 2 first: the system then stretches neither the window nor what the program captures.
  const HMODULE module = ::GetModuleHandleW(nullptr);
  const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, found)));
  const std::string manifest(bytes, ::SizeofResource(module, found));
  EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
  EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
  // Wine knows no version 2 of its own, but takes the declaration as per-monitor awareness.
  EXPECT_EQ(::GetAwarenessFromDpiAwarenessContext(::GetThreadDpiAwarenessContext()),
            DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST_F(MainWindowTest, ShowsTheWholeSkinAtTheScreensResolution) {
  // each_dpi.sh runs this at 96, 120, 144 and 192 dots per inch and names the one it set.
  if (const char* expected = std::getenv("VANTRO_EXPECTED_DPI")) {
    EXPECT_EQ(::GetDpiForWindow(dialog.handle()), std::strtoul(expected, nullptr, 10));
  }
  // Captions, borders and the menu bar grow with the resolution; the client area does not, so
  // the skin is never cut, and the status strip at its bottom is whole.
  EXPECT_EQ(clientSize().cx, SKIN_SIZE.width);
  EXPECT_EQ(clientSize().cy, SKIN_SIZE.height);
  ::RedrawWindow(dialog.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const HDC dc = ::GetDC(dialog.handle());
  for (int slot = 0; slot < STATUS_SLOT_COUNT; ++slot) {
    SCOPED_TRACE(slot);
    const PixelBounds box = dialog.statusRect(slot);
    EXPECT_LE(box.bottom, clientSize().cy);
    EXPECT_LE(box.right, clientSize().cx);
    const HGDIOBJ previous = ::SelectObject(dc, dialog.fontForSlot(slot));
    TEXTMETRICW metrics{};
    ASSERT_TRUE(::GetTextMetricsW(dc, &metrics));
    // Letters above the line, as the slots were drawn for; descenders may reach below.
    EXPECT_LE(metrics.tmAscent, box.bottom - box.top);
    ::SelectObject(dc, previous);
  }
  ::ReleaseDC(dialog.handle(), dc);
}

TEST_F(MainWindowTest, ItsWindowsAreNeverTakenForTheGameAtAnySize) {
  // Enlarged past the size a game window must have, as a desktop at 200 % makes it, and named
  // to no window discovery: the main window, and a window of an ordinary class as the teaching
  // window has, are still the program's own.
  ::SetWindowPos(dialog.handle(), HWND_TOP, 40, 40, 700, 800, SWP_NOACTIVATE);
  WNDCLASSW plainClass{};
  plainClass.lpfnWndProc = ::DefWindowProcW;
  plainClass.hInstance = ::GetModuleHandleW(nullptr);
  plainClass.lpszClassName = L"VantroOwnWindowTest";
  ::RegisterClassW(&plainClass);
  const HWND plain =
      ::CreateWindowExW(0, plainClass.lpszClassName, L"Balloon Pop - a page", WS_OVERLAPPEDWINDOW,
                        60, 60, 900, 700, nullptr, nullptr, plainClass.hInstance, nullptr);
  ASSERT_NE(plain, nullptr);
  ::ShowWindow(plain, SW_SHOWNOACTIVATE);
  pumpFor(150);

  Win32Desktop desktop;
  WindowChoiceRecords records;
  WindowDiscovery discovery(desktop, records);
  const WindowHandle mainWindow = Win32Desktop::handleOf(dialog.handle());
  const WindowHandle plainWindow = Win32Desktop::handleOf(plain);
  EXPECT_TRUE(desktop.isOwnProcessWindow(mainWindow));
  EXPECT_TRUE(discovery.isCandidate(plainWindow));
  WindowHandle chosen = 0;
  discovery.findGameWindow(chosen, {0, 0});
  EXPECT_NE(chosen, mainWindow);
  EXPECT_NE(chosen, plainWindow);
  ::DestroyWindow(plain);
}

}  // namespace
}  // namespace vantro

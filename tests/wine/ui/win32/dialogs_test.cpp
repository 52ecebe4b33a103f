// The options dialog and the About box as the user works them: every option goes through the
// dialog into the configuration file and back, a file that cannot be written is said so with
// the dialog kept open, and the About box shows its links and notices.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/view/options_form.h"
#include "core/config/config.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/bug_report_dlg.h"
#include "ui/win32/dialog_keyboard.h"
#include "ui/win32/program_options.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"
#include "window_test_support.h"

namespace vantro {
namespace {

// BM_CLICK makes the button send the dialog its usual click notification.
void click(HWND dialog, int id) {
  ::SendMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand, as a user's choice
// would send it.
void chooseFromList(HWND dialog, int id, int index) {
  ::SendDlgItemMessageW(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// TBM_SETPOS moves the thumb without notifying, so WM_HSCROLL with TB_THUMBPOSITION is sent to the
// dialog to let it update its caption.
void moveSlider(HWND dialog, int position) {
  const HWND slider = ::GetDlgItem(dialog, IDC_PLAY_SPEED);
  ::SendMessageW(slider, TBM_SETPOS, TRUE, position);
  ::SendMessageW(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                 reinterpret_cast<LPARAM>(slider));
}

bool checked(HWND dialog, int id) {
  return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// Each test gets a fresh temporary folder, removed afterwards. The counters record what the dialog
// did through its callbacks: `applied` for applied options, `played` for sounds and `failures` for
// failure messages.
class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = makeTemporaryFolder("options"); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Runs the dialog over the file, with `work` driving it once it is shown.
  INT_PTR runDialog(const std::string& path, std::function<void(HWND)> work) {
    // The options in force are what the file holds, as at a start of the program.
    Options current;
    // For a file that does not exist, the first test expects every control to show its default.
    CConfig(path).loadOptions(current);
    // The form saves through a CConfig over the same path and calls the lambda when options are
    // applied, which the tests read back from `applied`.
    OptionsForm form(current, CConfig(path), [this] { ++applied; });
    CProgramOptions::Services services;
    services.playSound = [this](const std::string& sound) { played.push_back(sound); };
    services.showFailure = [this](HWND, const std::string& message) {
      failures.push_back(message);
    };
    // The work runs once the dialog is shown. Each test's work ends it with OK or Cancel, so
    // DoModal can return.
    services.onShown = std::move(work);
    return CProgramOptions(form, services).DoModal(nullptr);
  }

  std::string folder;
  int applied = 0;
  std::vector<std::string> played;
  std::vector<std::string> failures;
};

TEST_F(OptionsDialogTest, ShowsTheDefaultsAndKeepsItsControlsConsistent) {
  const INT_PTR result = runDialog(folder + "\\none.ini", [&](HWND dialog) {
    EXPECT_TRUE(checked(dialog, IDC_ALWAYS_ON_TOP));
    EXPECT_TRUE(checked(dialog, IDC_ALWAYS_HINT));
    EXPECT_FALSE(checked(dialog, IDC_MINIMIZE_TO_TRAY));
    EXPECT_TRUE(checked(dialog, IDC_ALWAYS_PLAY_AGAIN));
    EXPECT_EQ(::SendDlgItemMessageW(dialog, IDC_PLAY_TIME, CB_GETCURSEL, 0, 0), 6);
    EXPECT_FALSE(checked(dialog, IDC_PLAY_SOUND_ON_START));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_SOUND_FILE)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_TEST_SOUND)));
    EXPECT_EQ(controlText(dialog, IDC_SOUND_FILE), "Quillet.wav");
    EXPECT_EQ(::SendDlgItemMessageW(dialog, IDC_PLAY_SPEED, TBM_GETPOS, 0, 0), 4);
    // The caption carries the speed with its exact spacing, so the whole text is compared.
    EXPECT_EQ(controlText(dialog, IDC_SPEED_GROUP), "Play Speed        4  ");
    EXPECT_EQ(controlText(dialog, IDC_TRY_FOR), "0");
    // Switching "Always play again" off chooses "Never Stop" and locks the list; a time limit
    // switches it on again.
    click(dialog, IDC_ALWAYS_PLAY_AGAIN);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_PLAY_TIME)));
    click(dialog, IDC_ALWAYS_PLAY_AGAIN);
    chooseFromList(dialog, IDC_PLAY_TIME, 1);
    click(dialog, IDC_ALWAYS_PLAY_AGAIN);
    // Switching the option off again throws away the time limit chosen from the list and restores
    // index 6.
    EXPECT_EQ(::SendDlgItemMessageW(dialog, IDC_PLAY_TIME, CB_GETCURSEL, 0, 0), 6);
    moveSlider(dialog, 10);
    EXPECT_EQ(controlText(dialog, IDC_SPEED_GROUP), "Play Speed        10  ");
    click(dialog, IDC_PLAY_SOUND_ON_START);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog, IDC_TEST_SOUND)));
    // Test Sound plays through `services.playSound`, which makes the single entry of `played`
    // checked after the dialog closes.
    click(dialog, IDC_TEST_SOUND);
    // Default puts everything back, and Cancel writes nothing.
    click(dialog, IDC_DEFAULT);
    EXPECT_EQ(::SendDlgItemMessageW(dialog, IDC_PLAY_SPEED, TBM_GETPOS, 0, 0), 4);
    EXPECT_FALSE(checked(dialog, IDC_PLAY_SOUND_ON_START));
    click(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(played.size(), 1u);
  // Cancel leaves no file behind and applies nothing.
  EXPECT_FALSE(std::filesystem::exists(folder + "\\none.ini"));
  EXPECT_EQ(applied, 0);
}

TEST_F(OptionsDialogTest, RoundTripsEveryOptionThroughTheFile) {
  // A folder and a sound file with letters beyond ASCII.
  const std::string path = folder + "\\Vantr\xc3\xb6 \xe6\x97\xa5\\Quillet.ini";
  // The path is held as UTF-8 bytes, and the folder is made from its `toWide` form so its
  // non-ASCII name comes out as written.
  std::filesystem::create_directories(std::filesystem::path(toWide(path)).parent_path());
  const std::string sound = "C:\\Kl\xc3\xa4nge\\pop \xe2\x99\xab.wav";
  const INT_PTR result = runDialog(path, [&](HWND dialog) {
    click(dialog, IDC_ALWAYS_ON_TOP);     // off
    click(dialog, IDC_ALWAYS_HINT);       // off
    click(dialog, IDC_MINIMIZE_TO_TRAY);  // on
    chooseFromList(dialog, IDC_PLAY_TIME, 2);
    click(dialog, IDC_PLAY_SOUND_ON_START);  // on
    ::SetDlgItemTextW(dialog, IDC_SOUND_FILE, toWide(sound).c_str());
    moveSlider(dialog, 7);
    chooseFromList(dialog, IDC_TRY_FOR, 2);
    click(dialog, IDC_EXACT_SOLVE);  // off
    click(dialog, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(applied, 1);
  Options stored;
  CConfig(path).loadOptions(stored);
  EXPECT_FALSE(stored.AlwaysOnTop);
  EXPECT_FALSE(stored.AlwaysHint);
  EXPECT_TRUE(stored.MinimizeToTray);
  // Never clicked in this test, this option keeps its default of on.
  EXPECT_TRUE(stored.AlwaysPlayAgain);
  EXPECT_EQ(stored.PlayTime, 2);
  EXPECT_TRUE(stored.PlaySoundOnStart2);
  EXPECT_EQ(stored.SoundFile, sound);
  EXPECT_EQ(stored.PlaySpeed, 7);
  // `numbersolve` is expected to hold the Try For list index chosen above, 2.
  EXPECT_EQ(stored.numbersolve, 2);
  EXPECT_FALSE(stored.exactsolve);

  // Shown again from the file, the dialog says the same.
  const INT_PTR again = runDialog(path, [&](HWND dialog) {
    EXPECT_FALSE(checked(dialog, IDC_ALWAYS_ON_TOP));
    EXPECT_TRUE(checked(dialog, IDC_MINIMIZE_TO_TRAY));
    EXPECT_EQ(::SendDlgItemMessageW(dialog, IDC_PLAY_SPEED, TBM_GETPOS, 0, 0), 7);
    EXPECT_EQ(controlText(dialog, IDC_SOUND_FILE), sound);
    click(dialog, IDCANCEL);
  });
  EXPECT_EQ(again, IDCANCEL);
}

TEST_F(OptionsDialogTest, SaysWhenTheFileCannotBeWrittenAndStaysOpen) {
  // A folder where the file should be: nothing can replace it.
  const std::string path = folder + "\\Quillet.ini";
  // A directory standing at the file's path makes the save fail. The failure must reach
  // `showFailure` with the file's name in its message.
  std::filesystem::create_directories(path);
  bool stillOpen = false;
  const INT_PTR result = runDialog(path, [&](HWND dialog) {
    click(dialog, IDOK);
    // Read right after OK: the failed save must leave the dialog shown. Cancel then ends it, so
    // the result is IDCANCEL.
    stillOpen = ::IsWindow(dialog) && ::IsWindowVisible(dialog);
    click(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Quillet.ini"), std::string::npos) << failures[0];
}

TEST(AboutBoxTest, ShowsItsLinksAndNoticesAndOpensThePages) {
  std::vector<std::string> opened;
  // Links open through this callback, so `opened` records the URLs and no browser starts.
  CAboutDlg about([&](const std::string& url) { opened.push_back(url); });
  about.onShown = [&](HWND dialog) {
    EXPECT_NE(controlText(dialog, IDC_LEGAL_WARNING).find("warranty"), std::string::npos);
    EXPECT_NE(controlText(dialog, IDC_TRADEMARK_NOTICE).find("trademark"), std::string::npos);
    // Each link is hit by placing the real cursor over it and sending WM_LBUTTONDOWN with lParam
    // 0, so the dialog must locate the click from the cursor. The third click, at (1, 1), hits no
    // link and must open nothing.
    RECT link{};
    ::GetWindowRect(::GetDlgItem(dialog, IDC_WEBSITE_LINK), &link);
    ::SetCursorPos(link.left + 5, link.top + 5);
    ::SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ::GetWindowRect(::GetDlgItem(dialog, IDC_CONTACT_LINK), &link);
    ::SetCursorPos(link.left + 5, link.top + 5);
    ::SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ::SetCursorPos(1, 1);
    ::SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    click(dialog, IDOK);
  };
  EXPECT_EQ(about.DoModal(nullptr), IDOK);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://vantro.app/",
                                              "https://vantro.app/contact-support.php"}));
}

}  // namespace
}  // namespace vantro

namespace vantro {
namespace {

TEST(BugReportTest, OneWindowOfTheClassTheMonitorPausesForSavesTheReport) {
  // The same caller and value are passed twice; the second call must return the window already
  // open.
  const HWND window = CBugReportDlg::open("hlpmenu", 0x1234);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(CBugReportDlg::open("hlpmenu", 0x1234), window);  // brought forward, not another
  wchar_t text[64] = {};
  ::GetClassNameW(window, text, 64);
  EXPECT_STREQ(text, L"libBRDlg");
  ::GetWindowTextW(window, text, 64);
  EXPECT_STREQ(text, L"Send Bug Report");
  ::SetDlgItemTextW(window, 100, L"The hint marker stayed\r\non an empty cell \u00e9.");
  pumpFor(300);
  saveForReview(window, "bug-report");

  const std::string folder = makeTemporaryFolder("bug-report");
  const std::wstring path = toWide(folder) + L"\\report \u00e9.txt";
  // The saved report must contain the caller name and the description, with the description's \r\n
  // stored as \n and é encoded as UTF-8.
  ASSERT_TRUE(CBugReportDlg::saveReport(window, path));
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string report = read.str();
  EXPECT_NE(report.find("hlpmenu"), std::string::npos) << report;
  EXPECT_NE(report.find("The hint marker stayed\non an empty cell \xc3\xa9."), std::string::npos)
      << report;
  // The stream is closed before `remove_all`, since an open file cannot be deleted on Windows.
  in.close();
  std::filesystem::remove_all(folder);

  ::SendMessageW(window, WM_CLOSE, 0, 0);
  // Closing must clear the class's record of its open window as well as destroying the window.
  EXPECT_EQ(CBugReportDlg::openWindow(), nullptr);
  EXPECT_FALSE(::IsWindow(window));
}

// The keys as the keyboard queues them for the focused control.
void pressKey(UINT message, WPARAM key, LPARAM flags = 0) {
  // The key is posted to the focused control with a repeat count of 1 in the low bits of lParam,
  // as real keystrokes carry. A caller adds bit 29 to mark Alt held for WM_SYSCHAR.
  const HWND focus = ::GetFocus();
  ASSERT_NE(focus, nullptr);
  ::PostMessageW(focus, message, key, flags | 1);
}

TEST(BugReportTest, AnswersTabAltSAndEscapeAsADialogDoes) {
  const HWND window = CBugReportDlg::open("hlpmenu", 0);
  ASSERT_NE(window, nullptr);
  ::SetForegroundWindow(window);
  ::SetFocus(::GetDlgItem(window, 100));
  // Lets the focus change be processed before any key is posted.
  pumpQueuedMessages();

  // Tab leaves the description for the next control instead of typing a tab.
  pressKey(WM_KEYDOWN, VK_TAB);
  // Several passes, since handling one message can post others, such as the focus move.
  for (int pass = 0; pass < 5; ++pass) pumpQueuedMessages();
  EXPECT_EQ(controlText(window, 100), "");
  EXPECT_NE(::GetFocus(), ::GetDlgItem(window, 100));

  // Alt+S is Save Report: its file dialog opens (and is cancelled here).
  static bool saveDialogSeen = false;
  saveDialogSeen = false;
  // The save dialog is modal and runs its own message loop, which still dispatches this thread
  // timer. The callback finds the dialog by its title and cancels it. The flag is static because a
  // captureless lambda cannot reach locals.
  const UINT_PTR watcher = ::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND save = ::FindWindowW(L"#32770", L"Save Bug Report");
    if (save == nullptr) return;
    saveDialogSeen = true;
    ::PostMessageW(save, WM_COMMAND, IDCANCEL, 0);
  });
  pressKey(WM_SYSCHAR, 's', LPARAM{1} << 29);
  for (int pass = 0; pass < 5; ++pass) pumpQueuedMessages();
  ::KillTimer(nullptr, watcher);
  EXPECT_TRUE(saveDialogSeen);
  // Cancelling the file dialog leaves the report window open.
  EXPECT_EQ(CBugReportDlg::openWindow(), window);

  // Escape closes the window.
  pressKey(WM_KEYDOWN, VK_ESCAPE);
  for (int pass = 0; pass < 5; ++pass) pumpQueuedMessages();
  EXPECT_EQ(CBugReportDlg::openWindow(), nullptr);
  // Destroys the window if Escape did not, so it does not outlive the test.
  if (::IsWindow(window)) ::DestroyWindow(window);
}

}  // namespace
}  // namespace vantro

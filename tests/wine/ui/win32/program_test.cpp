// vantro.exe as a process: it answers --version, ends (the process gone, not only its window)
// when its tray menu's Exit is chosen or its window is closed, and a second start with the same
// configuration file brings the first window forward instead of opening another.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"
#include "window_test_support.h"
#include "wine/support/vantro_main_window.h"

namespace vantro {
namespace {

// The program's path as Windows names it (Wine shows the build tree on drive Z:).
std::wstring programPath() {
  std::wstring path = toWide(VANTRO_PROGRAM_PATH);
  if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

class Program {
 public:
  explicit Program(const std::wstring& arguments) {
    std::wstring command = L"\"" + programPath() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, &startup, &process_) != FALSE;
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (!started_) return;
    if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      ::TerminateProcess(process_.hProcess, 99);
    }
    ::CloseHandle(process_.hProcess);
    ::CloseHandle(process_.hThread);
  }

  bool started() const { return started_; }
  HANDLE process() const { return process_.hProcess; }
  // The process's visible main window, waited for up to ten seconds.
  HWND mainWindow() const {
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (const HWND found = testing::vantroMainWindow(process_.dwProcessId)) return found;
      ::Sleep(50);
    }
    return nullptr;
  }
  // The exit status once the process ended within `milliseconds`, else -1.
  int exitWithin(DWORD milliseconds) const {
    if (::WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD status = 0;
    ::GetExitCodeProcess(process_.hProcess, &status);
    return static_cast<int>(status);
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = makeTemporaryFolder("program");
    // A name beyond ASCII, which reaches the program through its wide command line.
    config = toWide(folder) + L"\\Quill\u00e9t \u65e5.ini";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::wstring arguments() const { return L"--no-ticker --config \"" + config + L"\""; }

  std::string folder;
  std::wstring config;
};

TEST_F(ProgramTest, AnswersVersionAndRefusesUnknownOptions) {
  const Program version(L"--version");
  ASSERT_TRUE(version.started());
  EXPECT_EQ(version.exitWithin(10000), 0);
  const Program wrong(L"--no-such-option");
  EXPECT_EQ(wrong.exitWithin(10000), 2);
}

TEST_F(ProgramTest, EndsWhenTheTrayMenusExitIsChosenOrTheWindowIsClosed) {
  for (const UINT message : {UINT{WM_COMMAND}, UINT{WM_CLOSE}}) {
    const Program vantro(arguments());
    ASSERT_TRUE(vantro.started());
    const HWND window = vantro.mainWindow();
    ASSERT_NE(window, nullptr);
    // What the tray menu's Exit sends, or the close box.
    ::PostMessageW(window, message, message == WM_COMMAND ? MAKEWPARAM(ID_APP_EXIT, 0) : 0, 0);
    EXPECT_EQ(vantro.exitWithin(10000), 0) << message;
  }
}

TEST_F(ProgramTest, ASecondStartWithTheSameFileBringsTheFirstForward) {
  const Program first(arguments());
  const HWND window = first.mainWindow();
  ASSERT_NE(window, nullptr);
  ::ShowWindow(window, SW_MINIMIZE);
  pumpFor(200);
  const Program second(arguments());
  EXPECT_EQ(second.exitWithin(10000), 0);
  pumpFor(300);
  EXPECT_FALSE(::IsIconic(window));
  EXPECT_EQ(first.exitWithin(0), -1);  // still running
  ::PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.exitWithin(10000), 0);
}

TEST_F(ProgramTest, OptionsMenuOpensTheTeachingWindowBesideTheMainWindow) {
  const Program vantro(arguments());
  const HWND window = vantro.mainWindow();
  ASSERT_NE(window, nullptr);
  // As the menu sends it.
  ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(ID_OPTIONS_TEACHGAME, 0), 0);
  // The window exists a moment before it is shown (its controls are made in between).
  HWND teaching = nullptr;
  for (int waited = 0; waited < 10000; waited += 50) {
    teaching = ::FindWindowW(L"VantroTeach", L"Teach Vantro this game");
    if (teaching != nullptr && ::IsWindowVisible(teaching)) break;
    ::Sleep(50);
  }
  ASSERT_NE(teaching, nullptr);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(teaching, &owner);
  EXPECT_EQ(owner, ::GetProcessId(vantro.process()));
  EXPECT_TRUE(::IsWindowVisible(teaching));
  EXPECT_TRUE(::IsWindowVisible(window));  // not modal: the main window works on
  ::PostMessageW(teaching, WM_CLOSE, 0, 0);
  for (int waited = 0; waited < 5000 && ::IsWindow(teaching); waited += 50) ::Sleep(50);
  EXPECT_FALSE(::IsWindow(teaching));
  ::PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(vantro.exitWithin(10000), 0);
}

TEST_F(ProgramTest, OpensWhereItWasLeftOnAMonitorThatIsThere) {
  const auto outerOf = [](HWND window) {
    RECT outer{};
    ::GetWindowRect(window, &outer);
    return outer;
  };
  const auto runAndLeaveAt = [&](int x, int y) {
    const Program vantro(arguments());
    const HWND window = vantro.mainWindow();
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return RECT{};
    const RECT opened = outerOf(window);
    ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pumpFor(200);
    ::PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(vantro.exitWithin(10000), 0);
    return opened;
  };
  // A file without a remembered place: where it always opened.
  const RECT first = runAndLeaveAt(300, 200);
  EXPECT_EQ(first.left, 0);
  EXPECT_EQ(first.top, 0);
  // Left at (300, 200): it comes back there.
  const RECT second = runAndLeaveAt(6000, 5000);
  EXPECT_EQ(second.left, 300);
  EXPECT_EQ(second.top, 200);
  // Left where no monitor is any longer: it opens wholly on the screen, as close as it can.
  const RECT third = runAndLeaveAt(0, 0);
  RECT usable{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &usable, 0);
  EXPECT_EQ(third.right, usable.right);
  EXPECT_EQ(third.bottom, usable.bottom);
}

}  // namespace
}  // namespace vantro

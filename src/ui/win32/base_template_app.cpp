/*
 * Starts and runs the Win32 program. InitInstance parses the command line, and answers help,
 * version, mistakes and the practice game without a window. Otherwise it builds the desktop,
 * clock, main dialog and Application, and stops if another instance is running. It then wires the
 * dialog to the controller and the dialog openers, places the window, optionally starts the news
 * ticker, and runs the dialog's loop. Afterwards it stores the window's place and unhooks the
 * dialog's callbacks before the locals are destroyed.
 */
#include "ui/win32/base_template_app.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/app/controller/application.h"
#include "core/app/controller/event_log.h"
#include "core/app/support/command_line.h"
#include "core/app/support/practice_game_page.h"
#include "core/app/support/program_identity.h"
#include "core/app/support/support_pages.h"
#include "core/ticker/status_bar_ticker.h"
#include "platform/win32/win32_desktop.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/base_template_dlg.h"
#include "ui/win32/bug_report_dlg.h"
#include "ui/win32/com_apartment.h"
#include "ui/win32/console_text.h"
#include "ui/win32/program_options.h"
#include "ui/win32/single_instance.h"
#include "ui/win32/teach_dlg.h"
#include "ui/win32/ticker_strip.h"
#include "ui/win32/win32_text.h"
#include "ui/win32/window_placement.h"
#include "ui/win32/winhttp_ticker_downloader.h"

namespace vantro {

namespace {

void openPage(const std::string& url) {
  ::ShellExecuteW(nullptr, L"open", toWide(url).c_str(), nullptr, nullptr, SW_SHOW);
}

DialogOpeners dialogOpeners(Application& application) {
  DialogOpeners openers;
  // The openers capture the Application by reference.
  openers.options = [&application](HWND owner) {
    // The form applies what it commits, also when Cancel follows a failed OK.
    OptionsForm form = application.optionsForm();
    // The dialog object lives only while it runs modally.
    CProgramOptions(form, standardOptionsServices()).DoModal(owner);
  };
  openers.about = [](HWND owner) { CAboutDlg(openPage).DoModal(owner); };
  openers.bugReport = [](HWND, WindowHandle gameWindow) {
    CBugReportDlg::open("hlpmenu", gameWindow);
  };
  openers.teach = [&application](HWND) {
    // The teaching window is never taken for the game's, while it is open.
    const HWND window =
        CTeachDlg::open([&application] { return application.teachPresenter(); },
                        [&application](HWND closing) {
                          application.removeOwnWindow(Win32Desktop::handleOf(closing));
                        });
    // When no teaching window was made, nothing is added. The closing callback removes the window
    // from the program's own windows again.
    if (window != nullptr) application.addOwnWindow(Win32Desktop::handleOf(window));
  };
  openers.builtIn = [&application](HWND owner) {
    TeachPresenter presenter = application.teachPresenter();
    // The presenter switches to the built-in artwork, and its resulting message is shown in a box
    // titled with the program name.
    presenter.useBuiltInArtwork();
    ::MessageBoxW(owner, toWide(presenter.view().message).c_str(), toWide(PROGRAM_NAME).c_str(),
                  MB_OK | MB_ICONINFORMATION);
  };
  return openers;
}

int openPracticeFromCommandLine() {
  const PracticeGamePage practice = locatePracticeGame();
  // An empty page means the practice game was not found. Its text is reported as an error, with
  // status 1.
  if (practice.page.empty()) {
    tellUser(practice.missingText, true);
    return 1;
  }
  openPage(practice.page);
  return 0;
}

// The command lines that are answered without a window: help, version, a mistake, the practice
// game. Nothing for a command line that runs the program.
std::optional<int> answerWithoutWindow(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
      // Help and version text goes out as plain output with status 0; mistakes exit with status 2.
      tellUser(commandLine.text, false);
      return 0;
    case CommandLine::Action::Fail:
      tellUser("vantro: " + commandLine.text + " (try --help)", true);
      return 2;
    case CommandLine::Action::OpenPractice:
      return openPracticeFromCommandLine();
    case CommandLine::Action::Run:
      break;
  }
  // Run breaks out of the switch to here, so the caller goes on to open the window.
  return std::nullopt;
}

// Where the window was when the program last ended, if that is known, and on a monitor still
// there.
void openWhereItWas(HWND window, Application& application) {
  const PixelBounds opened = restoredWindowBounds(window);
  const std::vector<PixelBounds> monitors = monitorWorkAreas();
  // The application picks a place from the window's size and the monitors. With no place, the
  // window stays where it was created.
  if (const std::optional<PixelBounds> place =
          application.openingWindowPlace({opened.width(), opened.height()}, monitors)) {
    moveWindowTo(window, {place->left, place->top});
  }
}

}  // namespace

int CBaseTemplateApp::InitInstance(const std::vector<std::string>& arguments) {
  // Before the first shell call or file dialog, whichever way the program goes.
  const ComApartment apartment;
  CommandLine commandLine = parseCommandLine(arguments);
  // An answered command line returns before any log, window or Application exists.
  if (const std::optional<int> status = answerWithoutWindow(commandLine)) return *status;

  std::unique_ptr<FileEventLog> log;
  // Without a log path, log stays null and the Application gets a null log.
  if (!commandLine.logPath.empty()) {
    log = std::make_unique<FileEventLog>(commandLine.logPath);
    if (!log->isOpen()) {
      tellUser("vantro: cannot write the log file " + commandLine.logPath, true);
      return 1;
    }
  }
  // This registers the bar controls and the standard control classes before any window uses them.
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  commandLine.ticker =
      tickerOptionsAtStartup(commandLine.ticker, (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0);

  Win32Desktop desktop;
  SystemClock clock;
  CBaseTemplateDlg dialog;
  // The dialog is made before the Application, which takes it by reference.
  if (!dialog.create()) {
    tellUser("vantro: the main window could not be made", true);
    return 1;
  }
  Application application(desktop, clock, dialog, commandLine.configPath, log.get());
  const SingleInstance instance(application.optionsForm().configPath());
  if (instance.isSecond()) {
    instance.bringFirstToFront();
    // A second instance brings the first one forward and ends with status 0, before its window is
    // wired to anything.
    return 0;
  }
  instance.markWindow(dialog.handle());
  dialog.setController(&application.controller());
  dialog.setDialogOpeners(dialogOpeners(application));
  // The program's own window is never taken for the game's.
  application.addOwnWindow(Win32Desktop::handleOf(dialog.handle()));
  // The window is placed before OnInitDialog runs.
  openWhereItWas(dialog.handle(), application);
  dialog.setPlaceKeeper(
      [&application](DesktopPoint corner) { application.rememberWindowPlace(corner); });
  dialog.OnInitDialog();

  // These are declared after the dialog and the Application, so they are destroyed before them.
  // The strip goes first, then the downloader, then the ticker.
  StatusBarTicker ticker;
  WinHttpTickerDownloader downloader;
  std::unique_ptr<TickerStrip> strip;
  // Only a configured ticker gets a strip, a child of the main window; otherwise nothing is
  // downloaded.
  if (configureTickerAtStartup(ticker, commandLine.ticker)) {
    strip = std::make_unique<TickerStrip>(ticker, clock, dialog.handle());
    dialog.setTickerStrip(strip.get());
    strip->start(downloader);
  }

  // run returns when the main window's loop ends, and its status becomes the program's.
  const int status = dialog.run();
  // The window's final corner is stored for the next start.
  const PixelBounds closed = restoredWindowBounds(dialog.handle());
  application.rememberWindowPlace({closed.left, closed.top});
  // No tick or strip outlives what it reaches.
  dialog.setPlaceKeeper(nullptr);
  dialog.setController(nullptr);
  dialog.setTickerStrip(nullptr);
  return status;
}

}  // namespace vantro

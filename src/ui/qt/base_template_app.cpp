#include "ui/qt/base_template_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/controller/application.h"
#include "core/app/controller/event_log.h"
#include "core/app/support/screen_share_token.h"
#include "core/ticker/status_bar_ticker.h"
#include "ui/qt/base_template_dlg.h"
#include "ui/qt/command_line.h"
#include "ui/qt/dialogs/about_dialog.h"
#include "ui/qt/dialogs/own_window_watch.h"
#include "ui/qt/dialogs/program_options.h"
#include "ui/qt/dialogs/teach_dialog.h"
#include "ui/qt/support/support_commands.h"
#include "ui/qt/ticker/qt_ticker_downloader.h"
#include "ui/qt/ticker/ticker_strip.h"
#include "ui/qt/trans_bmp.h"
#include "ui/qt/window_placement.h"

#ifdef VANTRO_HAVE_WAYLAND
#include "platform/wayland/wayland_desktop.h"
#endif
// Xlib's macros (None, Bool, Status) clash with Qt's names: its header comes after Qt's.
#include "platform/x11/x11_desktop.h"

namespace vantro {

namespace {

bool isControlKeyHeld() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// The X display the program will use, or a one-line reason why there is none (for example a
// Wayland session without XWayland).
std::unique_ptr<X11Desktop> openDisplay(std::string& whyNot) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    whyNot = "DISPLAY is not set";
    return nullptr;
  }
  return X11Desktop::open("", whyNot);
}

#ifdef VANTRO_HAVE_WAYLAND
// The Wayland desktop, which starts asking the user for the screen and the pointer at once. The
// screen's token is kept with the options, written on the user-interface thread.
std::unique_ptr<Desktop> openWayland(const std::string& configPath, Clock& clock) {
  auto save = [configPath](const std::string& token) {
    QMetaObject::invokeMethod(
        qApp, [configPath, token] { saveScreenShareToken(configPath, token); },
        Qt::QueuedConnection);
  };
  return std::make_unique<WaylandDesktop>(loadScreenShareToken(configPath), save, clock);
}
#endif

// Every window of Vantro's own is kept out of the search for the game's browser.
OwnWindowCallbacks ownWindowCallbacks(Application& application) {
  return {[&application](std::uint64_t window) { application.addOwnWindow(window); },
          [&application](std::uint64_t window) { application.removeOwnWindow(window); }};
}

// The other windows the core may ask for, and what the support tools need from the program.
DialogOpeners dialogOpeners(CBaseTemplateDlg& dialog, Application& application, Desktop& desktop) {
  const OwnWindowCallbacks own = ownWindowCallbacks(application);
  setSupportHooks({.ownWindows = own, .captureGameWindow = [&desktop](std::uint64_t window) {
                     const PixelBounds outer = desktop.windowRect(window);
                     return toQImage(desktop.captureScreen(
                         {outer.left, outer.top, outer.right - 1, outer.bottom - 1}));
                   }});
  DialogOpeners openers;
  openers.options = [&dialog, &application, own] {
    // The form applies what it commits, also when Cancel follows a failed OK.
    OptionsForm form = application.optionsForm();
    CProgramOptions::Services services;
    services.ownWindows = own;
    CProgramOptions options(form, services, &dialog);
    options.exec();
  };
  openers.about = [&dialog, own] {
    CAboutDlg about(own, &dialog);
    about.exec();
  };
  openers.bugReport = [](WindowHandle gameWindow) { BugReport("hlpmenu", gameWindow); };
  // Not modal: the user works in the browser while it is open, and it steps aside (hides)
  // while it takes the game's picture, which would end a modal run. One at a time.
  auto teachWindow = std::make_shared<QPointer<CTeachDlg>>();
  openers.teach = [&dialog, &application, own, teachWindow] {
    if (teachWindow->isNull()) {
      *teachWindow = new CTeachDlg(application.teachPresenter(), own, &dialog);
      (*teachWindow)->setAttribute(Qt::WA_DeleteOnClose);
    }
    (*teachWindow)->show();
    (*teachWindow)->raise();
    (*teachWindow)->activateWindow();
  };
  openers.builtIn = [&dialog, &application] {
    TeachPresenter presenter = application.teachPresenter();
    presenter.useBuiltInArtwork();
    QMessageBox::information(&dialog, QObject::tr("Vantro"),
                             QString::fromStdString(presenter.view().message));
  };
  return openers;
}

// The help, the version or a mistake, printed; the exit status. None when the program runs.
std::optional<int> answerCommandLine(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
      std::printf("%s\n", commandLine.text.c_str());
      return 0;
    case CommandLine::Action::Fail:
      std::fprintf(stderr, "vantro: %s (try --help)\n", commandLine.text.c_str());
      return 2;
    case CommandLine::Action::Run:
    case CommandLine::Action::OpenPractice:
      break;
  }
  return std::nullopt;
}

// The X11 desktop, unless the game is played on Wayland (whose desktop is opened once the
// application runs); the exit status when the chosen desktop cannot be had.
std::optional<int> openX11Desktop(bool wayland, std::unique_ptr<Desktop>& desktop) {
  if (!wayland) {
    std::string whyNot;
    desktop = openDisplay(whyNot);
    if (!desktop) {
      std::fprintf(stderr, "vantro: no X11 display: %s\n", whyNot.c_str());
      return 1;
    }
  }
#ifndef VANTRO_HAVE_WAYLAND
  if (wayland) {
    std::fprintf(stderr, "vantro: no Wayland desktop: %s\n",
                 "this build has no Wayland support (try --desktop x11)");
    return 1;
  }
#endif
  return std::nullopt;
}

// The event log, when one is asked for; the exit status when its file cannot be written.
std::optional<int> openLog(const std::string& path, std::unique_ptr<FileEventLog>& log) {
  if (path.empty()) return std::nullopt;
  log = std::make_unique<FileEventLog>(path);
  if (log->isOpen()) return std::nullopt;
  std::fprintf(stderr, "vantro: cannot write the log file %s\n", path.c_str());
  return 1;
}

// The main window with the controller behind it and the news strip, until the window closes;
// the exit status.
int runMainWindow(Desktop& desktop, Clock& clock, bool wayland, const CommandLine& commandLine,
                  FileEventLog* log) {
  CBaseTemplateDlg dialog;
  Application application(desktop, clock, dialog, commandLine.configPath, log);
  // Only the X11 desktop in a Wayland session can miss a browser that runs natively there.
  application.setWaylandSession(!wayland && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
  dialog.setController(&application.controller());
  dialog.setDialogOpeners(dialogOpeners(dialog, application, desktop));

  // The program's own window is never taken for the game's: it is named to the core under the
  // id of the native window that shows it, from the moment it is shown. (No timer ticks before
  // the event loop runs, so nothing looks for the game before then.)
  watchOwnWindow(&dialog, ownWindowCallbacks(application));
  // The options decide how the window first appears (on top or not, its size), so they are
  // loaded before it is mapped. No timer ticks before the event loop runs, so arming them before
  // the ticker starts below is not seen.
  dialog.OnInitDialog();
  // Where it was when the program last ended, if that is known, and on a screen still there. A
  // Wayland compositor places its clients' windows itself: there the window is not moved.
  const PixelBounds opened = restoredWindowBounds(dialog);
  if (const std::optional<PixelBounds> place =
          application.openingWindowPlace({opened.width(), opened.height()}, screenWorkAreas());
      place && !wayland) {
    dialog.move(place->left, place->top);
  }
  dialog.show();
  if (!wayland) keepWindowOnScreens(dialog);

  StatusBarTicker ticker;
  QtTickerDownloader downloader;
  std::unique_ptr<TickerStrip> strip;
  if (configureTickerAtStartup(ticker, commandLine.ticker)) {
    strip = std::make_unique<TickerStrip>(ticker, clock, dialog.client());
    dialog.setTickerStrip(strip.get());
    strip->start(downloader);
  }

  const int status = QApplication::exec();
  const PixelBounds closed = restoredWindowBounds(dialog);
  // A desktop that does not tell programs where their windows are (Wayland) has nothing to keep.
  if (!wayland) application.rememberWindowPlace({closed.left, closed.top});
  // No tick or strip outlives what it reaches.
  dialog.setController(nullptr);
  dialog.setTickerStrip(nullptr);
  return status;
}

}  // namespace

int CBaseTemplateApp::InitInstance(int argc, char** argv) {
  QtCommandLine commandLine = parseQtCommandLine(std::vector<std::string>(argv, argv + argc));
  if (const auto status = answerCommandLine(commandLine)) return *status;

  // Before the log file is opened, which empties it: a run that cannot start leaves it alone.
  const bool wayland =
      resolveDesktop(commandLine.desktop, std::getenv("WAYLAND_DISPLAY")) == DesktopChoice::Wayland;
  SystemClock clock;  // before the desktop, which may read it until it goes
  std::unique_ptr<Desktop> desktop;
  if (const auto status = openX11Desktop(wayland, desktop)) return *status;
  std::unique_ptr<FileEventLog> log;
  if (const auto status = openLog(commandLine.logPath, log)) return *status;

  // A game found and played through X11 has the window there too, also in a Wayland session
  // that offers XWayland; on the Wayland desktop the toolkit picks the session's own way.
  if (!wayland) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vantro"));
  if (commandLine.action == CommandLine::Action::OpenPractice) return PracticeGameFromCommandLine();
  commandLine.ticker = tickerOptionsAtStartup(commandLine.ticker, isControlKeyHeld());
#ifdef VANTRO_HAVE_WAYLAND
  if (wayland) desktop = openWayland(commandLine.configPath, clock);
#endif
  return runMainWindow(*desktop, clock, wayland, commandLine, log.get());
}

}  // namespace vantro

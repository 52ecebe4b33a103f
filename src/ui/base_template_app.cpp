#include "ui/base_template_app.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ui/base_template_dlg.h"
#include "ui/command_line.h"

// Xlib's macros (None, Bool, Status) clash with Qt's names: its header comes after Qt's.
#include "platform/x11/x11_desktop.h"

namespace vantro {

namespace {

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

}  // namespace

int CBaseTemplateApp::InitInstance(int argc, char** argv) {
  const CommandLine commandLine = parseCommandLine(std::vector<std::string>(argv, argv + argc));
  switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
      std::printf("%s\n", commandLine.text.c_str());
      return 0;
    case CommandLine::Action::Fail:
      std::fprintf(stderr, "vantro: %s (try --help)\n", commandLine.text.c_str());
      return 2;
    case CommandLine::Action::Run:
      break;
  }

  std::string whyNot;
  std::unique_ptr<X11Desktop> desktop = openDisplay(whyNot);
  if (!desktop) {
    std::fprintf(stderr, "vantro: no X11 display: %s\n", whyNot.c_str());
    return 1;
  }
  // The game is found and played through X11, so the window lives there too, also in a
  // Wayland session that offers XWayland.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vantro"));

  CBaseTemplateDlg dialog;
  desktop->setPumpCallback([&dialog] { dialog.pumpMessages(); });
  dialog.show();
  dialog.OnInitDialog();
  return QApplication::exec();
}

}  // namespace vantro

// Shows the options dialog, the About box and the bug report window side by side on a real
// desktop, saves a picture of each into the folder given, prints their window ids, and keeps
// them open for the time given so that they can be inspected from outside (xprop, import).
//
//   vantro_dialogs_review OUTPUT_FOLDER HOLD_MS
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "core/config/config.h"
#include "ui/qt/dialogs/about_dialog.h"
#include "ui/qt/dialogs/program_options.h"
#include "ui/qt/support/bug_report_dialog.h"

namespace {

bool showAndSave(QWidget& window, const QPoint& place, const QString& file) {
  window.move(place);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  QTest::qWait(300);  // the window manager's frame and the first paint settle
  return window.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER HOLD_MS\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const int holdMs = std::atoi(argv[2]);

  vantro::OptionsForm form(vantro::Options{},
                           vantro::CConfig(out.filePath("Quillet.ini").toStdString()), {});
  vantro::CProgramOptions programOptions(form);
  vantro::CAboutDlg about;
  vantro::CBugReportDlg bugReport({"hlpmenu", 0, {}, {}});
  bugReport.findChild<QWidget*>("description")
      ->setProperty("plainText", QStringLiteral("The hint marker stayed on an empty cell."));

  const bool saved = showAndSave(programOptions, {20, 30}, out.filePath("options.png")) &&
                     showAndSave(about, {520, 30}, out.filePath("about.png")) &&
                     showAndSave(bugReport, {520, 420}, out.filePath("bug-report.png"));
  if (!saved) {
    std::fprintf(stderr, "could not show or save the windows\n");
    return 1;
  }
  std::printf("options=0x%llx\nabout=0x%llx\nbugreport=0x%llx\nready\n",
              static_cast<unsigned long long>(programOptions.winId()),
              static_cast<unsigned long long>(about.winId()),
              static_cast<unsigned long long>(bugReport.winId()));
  std::fflush(stdout);
  QTimer::singleShot(holdMs, &application, &QApplication::quit);
  return QApplication::exec();
}

/*
 * Carries out the support menu commands: opening web pages in the desktop's browser, opening the
 * local instructions page or warning where it belongs, and showing one bug report window. The
 * hooks given to setSupportHooks live in a function-local static. They are read only when a
 * message box or the bug report window is made, so they must be set before those commands run.
 */
#include "support/support_commands.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include "core/config/config_location.h"
#include "support/bug_report_dialog.h"
#include "support/help_file_location.h"
#include "support/support_pages.h"

namespace vantro {
namespace {

SupportHooks& hooks() {
  static SupportHooks instance;
  return instance;
}

// The one bug report window; a second command brings it forward instead of opening another.
QPointer<CBugReportDlg>& openBugReport() {
  // QPointer becomes null once the dialog is deleted, which WA_DeleteOnClose does when it closes,
  // so the next BugReport makes a fresh window.
  static QPointer<CBugReportDlg> window;
  return window;
}

void openPage(const char* url) {
  // A missing browser is the desktop's to report.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)));
}

}  // namespace

void setSupportHooks(SupportHooks newHooks) {
  hooks() = std::move(newHooks);
}

void RequestAFeature() {
  openPage(FEATURE_REQUEST_URL);
}

void Forum() {
  openPage(FORUM_URL);
}

void HelpFile() {
  const std::vector<std::string> candidates =
      helpFileCandidates(exeDirectory(), VANTRO_INSTALLED_HELP_DIR, VANTRO_SOURCE_HELP_DIR);
  const std::string page = findHelpFile(candidates);
  if (!page.empty()) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page)));
    return;
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Instructions"),
                  QStringLiteral("Vantro's instructions were not found. They belong in\n%1")
                      .arg(QDir::toNativeSeparators(QString::fromStdString(
                          candidates.empty() ? std::string("share/vantro/help/index.html")
                                             : candidates.front()))),
                  QMessageBox::Ok);
  watchOwnWindow(&box, hooks().ownWindows);
  box.exec();
}

void BugReport(const std::string& origin, std::uint64_t gameWindow) {
  QPointer<CBugReportDlg>& window = openBugReport();
  if (window.isNull()) {
    // origin and gameWindow are taken only when the window is created; a later call with other
    // values just brings the open window forward.
    window = new CBugReportDlg({QString::fromStdString(origin), gameWindow,
                                hooks().captureGameWindow, hooks().ownWindows});
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace vantro

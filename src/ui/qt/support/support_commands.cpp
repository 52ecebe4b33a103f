#include "ui/qt/support/support_commands.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QtGlobal>

#include <cctype>
#include <cstdio>

#include "core/app/support/help_file_location.h"
#include "core/app/support/local_page_texts.h"
#include "core/app/support/practice_game_page.h"
#include "core/app/support/support_pages.h"
#include "ui/qt/support/bug_report_dialog.h"

namespace vantro {
namespace {

SupportHooks& hooks() {
  static SupportHooks instance;
  return instance;
}

// The one bug report window; a second command brings it forward instead of opening another.
QPointer<CBugReportDlg>& openBugReport() {
  static QPointer<CBugReportDlg> window;
  return window;
}

void openPage(const char* url) {
  // A missing browser is the desktop's to report.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)));
}

// Opens a local page in the user's browser; false when no browser could be started. Qt's own
// warning about it is left out: the callers say it in their own words.
bool openLocalPage(const std::string& path) {
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  qInstallMessageHandler(previous);
  return opened;
}

void warn(const QString& title, const std::string& text) {
  QMessageBox box(QMessageBox::Warning, title, QString::fromStdString(text), QMessageBox::Ok);
  watchOwnWindow(&box, hooks().ownWindows);
  box.exec();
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
  const HelpFilePlace help = locateHelpFile();
  if (help.page.empty()) {
    warn(QString::fromUtf8(INSTRUCTIONS_TITLE),
         instructionsMissingText(
             QDir::toNativeSeparators(QString::fromStdString(help.expected)).toStdString()));
  } else if (!openLocalPage(help.page)) {
    warn(QString::fromUtf8(INSTRUCTIONS_TITLE), noBrowserText(help.page));
  }
}

void PracticeGame() {
  const PracticeGamePage practice = locatePracticeGame();
  if (practice.page.empty()) {
    warn(QString::fromUtf8(PRACTICE_GAME_TITLE), practice.missingText);
  } else if (!openLocalPage(practice.page)) {
    warn(QString::fromUtf8(PRACTICE_GAME_TITLE), noBrowserText(practice.page));
  }
}

int PracticeGameFromCommandLine() {
  const PracticeGamePage practice = locatePracticeGame();
  const std::string failure = practice.page.empty()          ? practice.missingText
                              : openLocalPage(practice.page) ? std::string()
                                                             : noBrowserText(practice.page);
  if (failure.empty()) return 0;
  // One line in the style of the program's other messages: "vantro: " and a lower-case start.
  std::fprintf(stderr, "vantro: %c%s\n",
               static_cast<char>(std::tolower(static_cast<unsigned char>(failure.front()))),
               failure.c_str() + 1);
  return 1;
}

void BugReport(const std::string& origin, std::uint64_t gameWindow) {
  QPointer<CBugReportDlg>& window = openBugReport();
  if (window.isNull()) {
    window = new CBugReportDlg({QString::fromStdString(origin), gameWindow,
                                hooks().captureGameWindow, hooks().ownWindows});
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace vantro

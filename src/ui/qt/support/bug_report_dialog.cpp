/*
 * Collects a problem description and saves it, with optional desktop facts and a game window
 * picture, as local files. The constructor takes the picture at once through the request's capture
 * hook and builds the form; Save runs OnSave, which asks for a path, calls saveReport and reports
 * the outcome. saveReport writes the PNG first and the text report second, and deletes the picture
 * again if the report cannot be written. picturePathFor ties the picture's name to the report's
 * name.
 */
#include "ui/qt/support/bug_report_dialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "core/app/support/bug_report_text.h"
#include "core/app/support/program_identity.h"
#include "ui/qt/support/desktop_description.h"
#include "ui/qt/support/window_class.h"

namespace vantro {
namespace {

// Year, month and day, a dash, then hours, minutes and seconds, so names sort by time.
QString stamp(const QDateTime& time) {
  return time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

}  // namespace

// completeBaseName drops only the last suffix: "/home/u/report.v1.txt" gives
// "/home/u/report.v1-game-window.png".
QString picturePathFor(const QString& reportPath) {
  const QFileInfo report(reportPath);
  return report.dir().filePath(report.completeBaseName() + QStringLiteral("-game-window.png"));
}

// The picture is taken only when a game window is known and a capture hook is set; otherwise
// picture_ stays null and the box below is disabled.
CBugReportDlg::CBugReportDlg(Request request, QWidget* parent)
    : QDialog(parent),
      request_(std::move(request)),
      description_(new QPlainTextEdit(this)),
      includePicture_(new QCheckBox(QStringLiteral("&Include a picture of the game window"), this)),
      saveButton_(new QPushButton(QStringLiteral("&Save Report..."), this)) {
  setObjectName(QStringLiteral("bugReportDialog"));
  setWindowTitle(QString::fromUtf8(BUG_REPORT_TITLE));
  setWindowClass(this, BUG_REPORT_CLASS);
  // Taken now, before this window can cover the game.
  if (request_.gameWindow != 0 && request_.captureGameWindow) {
    picture_ = request_.captureGameWindow(request_.gameWindow);
  }

  auto* prompt = new QLabel(
      QStringLiteral("&Describe the problem: what you did, what you expected and what happened."),
      this);
  prompt->setWordWrap(true);
  prompt->setBuddy(description_);
  description_->setObjectName(QStringLiteral("description"));
  description_->setTabChangesFocus(true);
  description_->setMinimumSize(420, 160);

  includePicture_->setObjectName(QStringLiteral("includePicture"));
  // Unticked by default: a picture is saved only when the user opts in.
  includePicture_->setChecked(false);
  if (picture_.isNull()) {
    includePicture_->setEnabled(false);
    // The tooltip tells apart an unknown game window from a capture that returned nothing.
    includePicture_->setToolTip(request_.gameWindow == 0
                                    ? QStringLiteral("Vantro has not found the game window")
                                    : QStringLiteral("The game window could not be pictured"));
  } else {
    includePicture_->setToolTip(
        QStringLiteral("Saves a picture of the game window, as it was when this window opened, "
                       "beside the report"));
  }

  auto* privacy = new QLabel(QStringLiteral("The report is saved as a file on this computer; "
                                            "nothing is sent. To send it, attach it to a "
                                            "message to %1.")
                                 .arg(QString::fromUtf8(SUPPORT_ADDRESS)),
                             this);
  privacy->setWordWrap(true);

  saveButton_->setObjectName(QStringLiteral("saveButton"));
  auto* buttons = new QDialogButtonBox(this);
  // The box's accepted signal is not connected, so Save never closes the dialog by itself; only
  // OnSave's accept after a successful save does.
  buttons->addButton(saveButton_, QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Close);
  connect(saveButton_, &QPushButton::clicked, this, &CBugReportDlg::OnSave);
  // Close has the reject role, so it and Escape both close without saving.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  // Stretch 1 gives the description all extra height when the dialog grows.
  layout->addWidget(description_, 1);
  layout->addWidget(includePicture_);
  layout->addWidget(privacy);
  layout->addWidget(buttons);
  description_->setFocus();

  watchOwnWindow(this, request_.ownWindows);
}

// A failed picture returns before any report is written. The report goes through QSaveFile, which
// replaces the target only on commit, so a failed write leaves any older file at `path` untouched.
CBugReportDlg::SaveResult CBugReportDlg::saveReport(const QString& path) {
  SaveResult result;
  result.reportPath = path;
  QString pictureNote = QStringLiteral("not included");
  if (includePicture_->isChecked() && !picture_.isNull()) {
    result.picturePath = picturePathFor(path);
    // The format is given explicitly, so the file is PNG whatever the path's suffix.
    if (!picture_.save(result.picturePath, "PNG")) {
      result.error = QStringLiteral("The picture could not be written to %1.")
                         .arg(QDir::toNativeSeparators(result.picturePath));
      // Cleared so the result never names a file that was not written.
      result.picturePath.clear();
      return result;
    }
    pictureNote = QFileInfo(result.picturePath).fileName();
  }

  BugReportFacts facts;
  facts.version = PROGRAM_VERSION;
  facts.origin = request_.origin.toStdString();
  // UTC in ISO form, unlike the local time in the suggested file name.
  facts.written = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  for (const QString& line : desktopDescription()) facts.desktop.push_back(line.toStdString());
  facts.gameWindow = request_.gameWindow;
  facts.pictureNote = pictureNote.toStdString();
  facts.description = description_->toPlainText().toStdString();

  QSaveFile file(path);
  const QByteArray text = QByteArray::fromStdString(bugReportText(facts));
  // A short write counts as failure; without a commit QSaveFile discards its temporary file.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    result.error = QStringLiteral("The report could not be written to %1: %2.")
                       .arg(QDir::toNativeSeparators(path), file.errorString());
    // The picture written just before is deleted, so a failed save leaves neither file.
    if (!result.picturePath.isEmpty()) QFile::remove(result.picturePath);
    result.picturePath.clear();
    return result;
  }
  result.saved = true;
  return result;
}

// Documents when it exists, else home; the local timestamp keeps saves made in different seconds
// from sharing a name.
QString CBugReportDlg::suggestedPath() const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(
      QStringLiteral("vantro-bug-report-%1.txt").arg(stamp(QDateTime::currentDateTime())));
}

// Cancelling the chooser returns with the dialog still open and nothing written.
void CBugReportDlg::OnSave() {
  QFileDialog chooser(this, QStringLiteral("Save Bug Report"), suggestedPath(),
                      QStringLiteral("Text files (*.txt)"));
  chooser.setObjectName(QStringLiteral("reportFileDialog"));
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without a suffix gets ".txt" appended.
  chooser.setDefaultSuffix(QStringLiteral("txt"));
  chooser.selectFile(suggestedPath());
  watchOwnWindow(&chooser, request_.ownWindows);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;

  const SaveResult result = saveReport(chooser.selectedFiles().constFirst());
  QMessageBox box(this);
  box.setWindowTitle(windowTitle());
  watchOwnWindow(&box, request_.ownWindows);
  // After a failure the dialog stays open, so the user can try another place.
  if (!result.saved) {
    box.setIcon(QMessageBox::Warning);
    box.setText(result.error + QStringLiteral("\n\nNothing was saved."));
    box.exec();
    return;
  }
  QString text = QStringLiteral("The report was saved to\n%1")
                     .arg(QDir::toNativeSeparators(result.reportPath));
  if (!result.picturePath.isEmpty()) {
    text += QStringLiteral("\nand the picture to\n%1")
                .arg(QDir::toNativeSeparators(result.picturePath));
  }
  // "files" becomes plural when a picture was written too.
  text += QStringLiteral("\n\nNothing has been sent. Attach the file%1 to a message to %2.")
              .arg(result.picturePath.isEmpty() ? QString() : QStringLiteral("s"),
                   QString::fromUtf8(SUPPORT_ADDRESS));
  box.setIcon(QMessageBox::Information);
  box.setText(text);
  box.exec();
  // The dialog closes only after a successful save has been acknowledged.
  accept();
}

}  // namespace vantro

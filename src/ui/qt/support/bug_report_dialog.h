#pragma once

#include <cstdint>
#include <functional>

#include <QDialog>
#include <QImage>
#include <QString>

#include "core/app/support/bug_report_window.h"
#include "ui/qt/dialogs/own_window_watch.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace vantro {

// The window where the user describes a problem and saves a report file: Vantro's version, the
// desktop, the description and, only when the user ticks it, a picture of the game window
// beside it. Nothing is sent anywhere.
class CBugReportDlg : public QDialog {
  Q_OBJECT

 public:
  struct Request {
    QString origin;                // where the user came from ("hlpmenu")
    std::uint64_t gameWindow = 0;  // 0: no game window is known
    // Pictures the game window; empty or a null image: no picture can be offered.
    std::function<QImage(std::uint64_t gameWindow)> captureGameWindow;
    OwnWindowCallbacks ownWindows;
  };

  struct SaveResult {
    bool saved = false;
    QString reportPath;
    QString picturePath;  // empty when no picture was written
    QString error;        // why nothing was saved
  };

  explicit CBugReportDlg(Request request, QWidget* parent = nullptr);

  // Writes the report to `path`, and the picture beside it when the box is ticked. On failure
  // nothing is left behind.
  SaveResult saveReport(const QString& path);
  // The picture a report would include: the game window as it was when the window opened.
  const QImage& gamePicture() const { return picture_; }

  // Save: asks where, saves, and says what was written.
  void OnSave();

 private:
  QString suggestedPath() const;

  Request request_;
  QImage picture_;
  QPlainTextEdit* description_;
  QCheckBox* includePicture_;
  QPushButton* saveButton_;
};

// Where the picture of a report saved at `reportPath` goes.
QString picturePathFor(const QString& reportPath);

}  // namespace vantro

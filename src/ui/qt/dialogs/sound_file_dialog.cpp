/*
 * Runs a modal file dialog for one existing WAV file and returns its full path, or nothing when
 * the user cancels.
 */
#include "ui/qt/dialogs/sound_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vantro {

std::optional<QString> chooseSoundFile(QWidget* parent, const QString& currentPath,
                                       const OwnWindowCallbacks& ownWindows) {
  const QFileInfo current(currentPath);
  // The dialog starts in currentPath's folder when the path is non-empty and that folder exists;
  // otherwise it starts in the home folder. For example, a path into a deleted folder opens the
  // home folder.
  const QString folder =
      !currentPath.isEmpty() && current.dir().exists() ? current.absolutePath() : QDir::homePath();
  QFileDialog dialog(parent, QStringLiteral("Choose a sound file"), folder,
                     QStringLiteral("WAV sound files (*.wav)"));
  dialog.setObjectName(QStringLiteral("soundFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("wav"));
  watchOwnWindow(&dialog, ownWindows);
  // An accepted dialog with no selection also counts as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace vantro

#pragma once

#include <optional>

#include <QString>

#include "ui/qt/dialogs/own_window_watch.h"

class QWidget;

namespace vantro {

// Asks the user for a WAV file with the desktop's own file dialog, starting in the folder of
// `currentPath` when there is one. The chosen file's full path; nothing when cancelled.
std::optional<QString> chooseSoundFile(QWidget* parent, const QString& currentPath,
                                       const OwnWindowCallbacks& ownWindows);

}  // namespace vantro

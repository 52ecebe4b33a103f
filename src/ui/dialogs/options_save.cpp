/*
 * Wraps the configuration store's save for the options dialog, turning its answer and errno into
 * an OptionsSaveResult, and builds the message shown when the save falls short.
 */
#include "ui/dialogs/options_save.h"

#include <cerrno>
#include <cstring>

#include <QStringList>

namespace vantro {
OptionsSaveResult saveDialogOptions(CConfig& config, const Options& values) {
  OptionsSaveResult result;
  // errno is cleared so a value left by an earlier call is never reported, and it is read straight
  // after the save.
  errno = 0;
  const SaveResult saved = config.saveOptions(values);
  const int error = errno;
  result.written = saved.written;
  result.refusedKeys = saved.refusedKeys;
  // A written file that dropped some keys still counts as not saved.
  result.saved = saved.written && saved.refusedKeys.empty();
  // A reason is recorded only when nothing was written and the system set errno.
  if (!saved.written && error != 0) result.reason = std::strerror(error);
  return result;
}

QString saveFailureMessage(const std::string& path, const OptionsSaveResult& result) {
  QString message =
      QStringLiteral("The options could not be saved to\n%1\n\n").arg(QString::fromStdString(path));
  // Refused keys take priority over a system reason in the message.
  if (!result.refusedKeys.empty()) {
    QStringList keys;
    for (const std::string& key : result.refusedKeys) keys << QString::fromStdString(key);
    message += QStringLiteral(
                   "The file cannot keep a line break or a NUL character; these values hold "
                   "one: %1")
                   .arg(keys.join(QStringLiteral(", ")));
  } else if (!result.reason.empty()) {
    message += QStringLiteral("Reason: %1.").arg(QString::fromLocal8Bit(result.reason));
  } else {
    message += QStringLiteral("The file could not be written.");
  }
  // The closing line depends on whether the file was replaced with the other values.
  message +=
      result.written
          ? QStringLiteral("\n\nThe other options were saved. Correct the value, or choose Cancel.")
          : QStringLiteral("\n\nNothing was saved. Correct the values, or choose Cancel.");
  return message;
}

}  // namespace vantro

#include "ui/dialogs/options_save.h"

#include <cerrno>
#include <cstring>

#include <QStringList>

#include "core/config/profile_text.h"

namespace vantro {
namespace {

// The store refuses a value it could not read back as written; of the dialog's values only the
// sound file name is free text.
std::vector<std::string> keysTheFileCannotKeep(const Options& values) {
  std::vector<std::string> refused;
  if (!profile::withValue("", "SOUND", "SoundFile:", values.SoundFile)) {
    refused.emplace_back("SoundFile:");
  }
  return refused;
}

}  // namespace

OptionsSaveResult saveDialogOptions(CConfig& config, const Options& values) {
  OptionsSaveResult result;
  errno = 0;
  result.saved = config.saveOptions(values);
  const int error = errno;
  if (result.saved) return result;
  result.refusedKeys = keysTheFileCannotKeep(values);
  if (result.refusedKeys.empty() && error != 0) result.reason = std::strerror(error);
  return result;
}

QString saveFailureMessage(const std::string& path, const OptionsSaveResult& result) {
  QString message =
      QStringLiteral("The options could not be saved to\n%1\n\n").arg(QString::fromStdString(path));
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
  message += QStringLiteral("\n\nNothing was saved. Correct the values, or choose Cancel.");
  return message;
}

}  // namespace vantro

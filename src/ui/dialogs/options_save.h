#pragma once

#include <string>
#include <vector>

#include <QString>

#include "core/config/config.h"
#include "core/config/options.h"

namespace vantro {

// What became of the options dialog's save.
struct OptionsSaveResult {
  bool saved = false;    // every value is in the file
  bool written = false;  // the file was replaced: all but the refused keys are in it
  std::vector<std::string> refusedKeys;  // keys whose values the file cannot keep
  std::string reason;                    // the system's reason when the file could not be written
};

// Writes the dialog's values with the configuration store and says why it failed. The one place
// the dialog calls the store, so a change of the store's answer is met here alone.
OptionsSaveResult saveDialogOptions(CConfig& config, const Options& values);

// The message shown when the options were not saved: names the file, the refused keys and the
// reason.
QString saveFailureMessage(const std::string& path, const OptionsSaveResult& result);

}  // namespace vantro

#include "core/app/event_log.h"

namespace vantro {

// Binary, so that the log has the same "\n" line ends on every system.
FileEventLog::FileEventLog(const std::string& path)
    : out_(path, std::ios::out | std::ios::trunc | std::ios::binary) {}

void FileEventLog::write(const std::string& line) {
  if (!out_.is_open()) return;
  out_ << line << '\n';
  out_.flush();
}

}  // namespace vantro

#include "core/app/controller/event_log.h"

#include "core/common/utf8_path.h"

namespace vantro {

// Binary, so that the log has the same "\n" line ends on every system. The path is UTF-8; taken
// as a narrow path, Windows would read it in the ANSI code page and miss most names.
FileEventLog::FileEventLog(const std::string& path)
    : out_(openablePath(path), std::ios::out | std::ios::trunc | std::ios::binary) {}

void FileEventLog::write(const std::string& line) {
  if (!out_.is_open()) return;
  out_ << line << '\n';
  out_.flush();
}

}  // namespace vantro

#pragma once

#include <fstream>
#include <string>

namespace vantro {

// Where the controller tells what it does, one line per event, for troubleshooting and for the
// end-to-end tests. Nothing is logged unless the user asks for it.
class EventLog {
 public:
  virtual ~EventLog() = default;
  virtual void write(const std::string& line) = 0;
};

// The default: every line is dropped.
class NullEventLog final : public EventLog {
 public:
  void write(const std::string&) override {}
};

// Appends lines to a file, flushed one by one so that a test or a crash sees every line written.
class FileEventLog final : public EventLog {
 public:
  // Creates or truncates the file; isOpen() tells whether that worked.
  explicit FileEventLog(const std::string& path);
  bool isOpen() const { return out_.is_open(); }
  void write(const std::string& line) override;

 private:
  std::ofstream out_;
};

}  // namespace vantro

#pragma once

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace vantro::testing {

// Vantro's statistics as its event log states them.
struct LoggedStatistics {
  long long games = 0, hiscore = 0, tokens = 0;
  bool operator==(const LoggedStatistics&) const = default;
};

// vantro.exe run by a test as a program of its own, with its own options file and event log
// in a folder of its own; ended (and the folder removed) when the object goes.
class VantroProgram {
 public:
  VantroProgram() = default;
  ~VantroProgram();
  VantroProgram(const VantroProgram&) = delete;
  VantroProgram& operator=(const VantroProgram&) = delete;

  // The program beside the running test program.
  static std::wstring program();

  // Writes the options file (INI text) and starts the program on it, logging its events, then
  // waits for its window and puts the window's corner at (left, top); false when any of it fails.
  bool start(const std::string& options, int left, int top);

  HWND window() const { return window_; }
  // A command as the window's button or menu sends it.
  void command(int id) const;
  bool running() const;

  // The event log's lines that match, in order.
  std::vector<std::string> logLines(const std::regex& pattern) const;
  // Waits until more than `already` lines match; false when none came within `limit`.
  bool waitForLog(const std::regex& pattern, std::chrono::milliseconds limit,
                  std::size_t already = 0) const;
  // The last lines of the log, for a failure's message.
  std::string logTail(std::size_t lines = 15) const;
  // The statistics of the last "statistics" line, if any.
  std::optional<LoggedStatistics> lastStatistics() const;
  // Screen points of the clicks the log reports.
  std::vector<POINT> clickPoints() const;
  // Whether auto-play is on by the log's last word on it.
  bool autoPlayOn() const;

  // The program's working set in bytes (0 when it cannot be read).
  std::size_t workingSet() const;

 private:
  std::string readLog() const;

  std::wstring folder_;
  std::wstring logPath_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

}  // namespace vantro::testing

#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace vantro::integration {

// A program started for a test, in a process group of its own so that everything it spawns can
// be ended together. It dies with the test process too (the parent-death signal), so a crashed
// test leaves no server or browser behind. Destroying the object stops the group.
class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> arguments;              // arguments[0] is looked up in PATH
    std::map<std::string, std::string> environment;  // added to / replacing the test's own
    std::string logPath;                             // stdout and stderr; /dev/null when empty
    int inheritedFd = -1;                            // passed on to the program as descriptor 3
  };

  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ~ChildProcess() { stop(); }

  // Starts the program; false (with the reason in `error`) when it cannot be run.
  bool start(const Options& options, std::string& error);
  bool running();
  // SIGTERM to the group, then SIGKILL after `graceMs`; waits for the program itself.
  void stop(int graceMs = 2000);
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// The full path of a program in PATH, empty when there is none.
std::string findProgram(const std::string& name);

}  // namespace vantro::integration

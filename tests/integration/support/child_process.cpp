/*
 * Starts a test's helper program with fork and execve, and tracks it by the process id in pid_,
 * which is -1 whenever nothing is owned. start prepares the program path, arguments and
 * environment before forking. It puts the child in a process group whose id equals its pid and
 * redirects its standard streams. running and stop then signal that whole group through the
 * negative pid. Moving transfers pid_ and leaves the source at -1, so only one object stops a
 * given group.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace vantro::integration {

std::string findProgram(const std::string& name) {
  // A name with a slash is used as given, without searching PATH, but must still be executable.
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  // An unset PATH falls back to a fixed list of common directories.
  std::stringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty PATH entry, as in "a::b", means the current directory.
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_) {
  // Leaving -1 behind makes the source's destructor return from stop at once.
  other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    // The group this object already owns is ended before taking over the other's.
    stop();
    pid_ = other.pid_;
    other.pid_ = -1;
  }
  return *this;
}

bool ChildProcess::start(const Options& options, std::string& error) {
  stop();
  if (options.arguments.empty()) {
    error = "no program given";
    return false;
  }
  const std::string program = findProgram(options.arguments[0]);
  if (program.empty()) {
    error = options.arguments[0] + " is not installed (not found in PATH)";
    return false;
  }
  // Everything the child needs is prepared here: after fork only async-signal-safe calls.
  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string key = entry.substr(0, entry.find('='));
    // Inherited variables whose key the options also set are dropped, so a DISPLAY in options
    // replaces the test's own instead of appearing twice.
    if (!options.environment.count(key)) envStrings.push_back(entry);
  }
  for (const auto& [key, value] : options.environment) envStrings.push_back(key + "=" + value);
  std::vector<char*> argv, envp;
  for (const std::string& a : options.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string logPath = options.logPath.empty() ? "/dev/null" : options.logPath;
  const pid_t parent = getpid();

  const pid_t pid = fork();
  if (pid < 0) {
    error = std::string("fork failed: ") + std::strerror(errno);
    return false;
  }
  if (pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl ran, the death signal would never come and the child would
    // already be reparented, so it quits instead.
    if (getppid() != parent) _exit(127);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, 0);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    // dup2 leaves descriptor 3 without close-on-exec, so it survives execve even when its source
    // was opened with O_CLOEXEC.
    if (options.inheritedFd >= 0) dup2(options.inheritedFd, 3);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  setpgid(pid, pid);  // also here, so the group exists before any kill
  pid_ = pid;
  return true;
}

bool ChildProcess::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // A return of pid_ means the program exited and is now reaped; 0 means it still runs.
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    kill(-pid_, SIGKILL);  // the program is gone; end what it left in its group
    pid_ = -1;
    return false;
  }
  return true;
}

void ChildProcess::stop(int graceMs) {
  if (pid_ <= 0) return;
  // The negative pid addresses the whole group, reaching anything the program spawned.
  kill(-pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
  int status = 0;
  bool reaped = false;
  // Polls every 10 ms; with graceMs 0 the loop never runs and the group is killed at once.
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(-pid_, SIGKILL);  // stragglers of the group, or the program itself
  // Without this blocking wait the killed program would stay a zombie.
  if (!reaped) waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace vantro::integration

#include "vantro_program.h"

#include <psapi.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "wine/support/vantro_main_window.h"

namespace vantro::testing {

VantroProgram::~VantroProgram() {
  if (process_.hProcess) {
    if (window_ && running()) {
      ::PostMessageW(window_, WM_CLOSE, 0, 0);
      ::WaitForSingleObject(process_.hProcess, 5000);
    }
    if (running()) ::TerminateProcess(process_.hProcess, 99);
    ::WaitForSingleObject(process_.hProcess, 5000);
    ::CloseHandle(process_.hProcess);
    ::CloseHandle(process_.hThread);
  }
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::wstring VantroProgram::program() {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  return (std::filesystem::path(self).parent_path() / "vantro.exe").wstring();
}

bool VantroProgram::start(const std::string& options, int left, int top) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("vantro-e2e-" + std::to_string(::GetCurrentProcessId()) + "-" +
                       std::to_string(::GetTickCount64()));
  std::filesystem::create_directories(folder);
  folder_ = folder.wstring();
  const std::wstring config = (folder / "Quillet.ini").wstring();
  logPath_ = (folder / "vantro-events.log").wstring();
  std::ofstream(folder / "Quillet.ini", std::ios::binary) << options;

  std::wstring line = L"\"" + program() + L"\" --no-ticker --config \"" + config + L"\" --log \"" +
                      logPath_ + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
    return false;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!(window_ = vantroMainWindow(process_.dwProcessId))) {
    if (std::chrono::steady_clock::now() > end || !running()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void VantroProgram::command(int id) const {
  ::PostMessageW(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(window_, id)));
}

bool VantroProgram::running() const {
  return process_.hProcess && ::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::string VantroProgram::readLog() const {
  std::ifstream file{std::filesystem::path(logPath_), std::ios::binary};
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> VantroProgram::logLines(const std::regex& pattern) const {
  std::vector<std::string> lines;
  std::istringstream text(readLog());
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::regex_search(line, pattern)) lines.push_back(line);
  }
  return lines;
}

bool VantroProgram::waitForLog(const std::regex& pattern, std::chrono::milliseconds limit,
                               std::size_t already) const {
  const auto end = std::chrono::steady_clock::now() + limit;
  do {
    if (logLines(pattern).size() > already) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

std::string VantroProgram::logTail(std::size_t count) const {
  const auto lines = logLines(std::regex("."));
  std::string tail =
      running() ? "vantro is running; its log ends:\n" : "vantro ended; its log ends:\n";
  for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
    tail += lines[i] + "\n";
  return tail;
}

std::optional<LoggedStatistics> VantroProgram::lastStatistics() const {
  static const std::regex line(R"( statistics games=(\d+) hiscore=(\d+) tokens=(\d+))");
  const auto lines = logLines(line);
  if (lines.empty()) return std::nullopt;
  std::smatch m;
  std::regex_search(lines.back(), m, line);
  return LoggedStatistics{std::stoll(m[1]), std::stoll(m[2]), std::stoll(m[3])};
}

std::vector<POINT> VantroProgram::clickPoints() const {
  static const std::regex line(R"( play moves=\S+ click=(-?\d+),(-?\d+))");
  std::vector<POINT> points;
  for (const std::string& text : logLines(line)) {
    std::smatch m;
    std::regex_search(text, m, line);
    points.push_back({std::stoi(m[1]), std::stoi(m[2])});
  }
  return points;
}

bool VantroProgram::autoPlayOn() const {
  const auto lines = logLines(std::regex(R"( auto-play (on|off)$)"));
  return !lines.empty() && lines.back().ends_with(" on");
}

std::size_t VantroProgram::workingSet() const {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!::GetProcessMemoryInfo(process_.hProcess, &counters, sizeof counters)) return 0;
  return counters.WorkingSetSize;
}

}  // namespace vantro::testing

/*
 * Starts vantro-practice.exe from beside the test program, then follows it only through the titles
 * of the desktop's top-level windows. `waitForTitle` polls those titles and remembers the last
 * matching window and title. The `field`, `scale` and `onScreen` methods parse the state that
 * title carries after " |". `start` calls `release` first and `close` calls it last, so at most
 * one process is held. `release` ends the process by force and forgets the window and title.
 */
#include "practice_host_process.h"

#include <cmath>
#include <filesystem>
#include <thread>

namespace vantro::testing {

PracticeHostProcess::~PracticeHostProcess() {
  release();
}

void PracticeHostProcess::release() {
  if (!process_.hProcess) return;
  TerminateProcess(process_.hProcess, 0);
  // Waits up to five seconds for the termination before the handles are closed.
  WaitForSingleObject(process_.hProcess, 5000);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
  process_ = {};
  window_ = 0;
  title_.clear();
}

bool PracticeHostProcess::close() {
  if (!process_.hProcess) return true;
  // The posted WM_CLOSE asks the program to close itself. If five seconds pass without it ending,
  // `release` then ends it by force.
  PostMessageW(reinterpret_cast<HWND>(window_), WM_CLOSE, 0, 0);
  const bool ended = WaitForSingleObject(process_.hProcess, 5000) == WAIT_OBJECT_0;
  release();
  return ended;
}

std::wstring PracticeHostProcess::program() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return (std::filesystem::path(self).parent_path() / "vantro-practice.exe").wstring();
}

bool PracticeHostProcess::start(const std::string& query, int left, int top) {
  release();
  // The corner is appended to the query: "seed=5" with (60, 50) becomes "seed=5&left=60&top=50",
  // passed as one quoted argument.
  const std::string placed =
      query + "&left=" + std::to_string(left) + "&top=" + std::to_string(top);
  std::wstring line =
      L"\"" + program() + L"\" \"" + std::wstring(placed.begin(), placed.end()) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    return false;
  }
  // It cuts its artwork from the plates first: a few seconds under Wine, more on a busy machine.
  return waitForTitle([](const std::string& title) { return !fieldOf(title, "client").empty(); },
                      std::chrono::seconds(20));
}

bool PracticeHostProcess::waitForTitle(const std::function<bool(const std::string&)>& done,
                                       std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The do-while makes one full pass even when the limit is zero.
  do {
    for (const WindowHandle window : desktop_.topLevelWindows()) {
      const std::string title = desktop_.windowTitle(window);
      // Both layouts' titles name the practice game before the state.
      if (title.find("Vantro practice") == std::string::npos ||
          title.find(" |") == std::string::npos) {
        continue;
      }
      // Each matching window is remembered even when `done` fails, so `title()` reports the last
      // state seen.
      window_ = window;
      title_ = title;
      if (done(title)) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

std::string PracticeHostProcess::fieldOf(const std::string& title, const std::string& key) {
  const auto state = title.find(" |");
  if (state == std::string::npos) return "";
  // Pairs are split on semicolons starting just after " |". For "X |screen=play;score=10", the key
  // "score" returns "10". A missing key or a missing " |" returns "".
  for (auto at = state + 2; at < title.size();) {
    const auto end = std::min(title.find(';', at), title.size());
    const std::string pair = title.substr(at, end - at);
    if (pair.starts_with(key + "=")) return pair.substr(key.size() + 1);
    at = end + 1;
  }
  return "";
}

double PracticeHostProcess::scale() const {
  const std::string text = field("scale");
  return text.empty() ? 1.0 : std::stod(text);
}

DesktopPoint PracticeHostProcess::onScreen(int canvasX, int canvasY) const {
  const std::string corner = field("client");
  const auto comma = corner.find(',');
  const double by = scale();
  // Canvas points are scaled and rounded to nearest: (45, 10) at scale 1.5 gives (68, 15). The
  // client corner is then added; without a client field, the scaled point is returned as it is.
  const int x = static_cast<int>(std::lround(canvasX * by));
  const int y = static_cast<int>(std::lround(canvasY * by));
  if (comma == std::string::npos) return {x, y};
  return {std::stoi(corner.substr(0, comma)) + x, std::stoi(corner.substr(comma + 1)) + y};
}

}  // namespace vantro::testing

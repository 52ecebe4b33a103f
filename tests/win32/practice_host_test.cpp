// The practice host as another program sees it: started as its own process, found by its title,
// clicked through the Win32 desktop, and followed through its title as its state changes.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/win32/win32_desktop.h"
#include "prerequisite.h"

namespace vantro::testing {
namespace {

constexpr int ANCHOR_X = 352, ANCHOR_Y = 400;  // on the game's canvas
constexpr int LARGE_PITCH = 45, FIRST_X = ANCHOR_X - 297, FIRST_Y = ANCHOR_Y - 247;

std::filesystem::path hostProgram() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::filesystem::path(self).parent_path() / "vantro-practice.exe";
}

// The value of `key` in the state the title carries after " |": "score=10;games=0".
std::string field(const std::string& title, const std::string& key) {
  const auto at = title.find(key + "=", title.find(" |"));
  if (at == std::string::npos) return "";
  const auto start = at + key.size() + 1;
  return title.substr(start, title.find(';', start) - start);
}

class PracticeHostWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (process_.hProcess) {
      TerminateProcess(process_.hProcess, 0);
      WaitForSingleObject(process_.hProcess, 5000);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
  }

  // Starts the host on `query` and waits for its window; false when it never shows.
  bool start(const std::string& query) {
    std::wstring line = L"\"" + hostProgram().wstring() + L"\" \"" +
                        std::wstring(query.begin(), query.end()) + L"&left=60&top=50\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
      return false;
    }
    return waitForTitle([](const std::string& title) { return !field(title, "client").empty(); });
  }

  // Polls the host's title until `done` holds for it, for at most five seconds.
  template <typename Done>
  bool waitForTitle(Done done) {
    for (int tries = 0; tries < 100; ++tries) {
      for (const WindowHandle window : desktop_.topLevelWindows()) {
        const std::string title = desktop_.windowTitle(window);
        if (title.find("Vantro practice game |") == std::string::npos) continue;
        window_ = window;
        title_ = title;
        if (done(title)) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // A left click at a point of the game's canvas.
  void clickCanvas(int x, int y) {
    const std::string corner = field(title_, "client");
    const int left = std::stoi(corner.substr(0, corner.find(',')));
    const int top = std::stoi(corner.substr(corner.find(',') + 1));
    desktop_.setForegroundWindow(window_);
    desktop_.moveMouseTo(left + x, top + y);
    desktop_.pressButton(MouseButton::Left);
    desktop_.releaseButton(MouseButton::Left);
  }

  const std::string& title() const { return title_; }

 private:
  Win32Desktop desktop_;
  PROCESS_INFORMATION process_{};
  WindowHandle window_ = 0;
  std::string title_;
};

TEST_F(PracticeHostWindowTest, PopsAGroupFinishesAndPlaysAgain) {
  VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(hostProgram()),
                              "vantro-practice.exe was not built");
  // Two blue pairs: popping one leaves the other, popping that clears the board.
  ASSERT_TRUE(
      start("seed=5&board=1100000" + std::string(7, '0') + "1100000" + std::string(28, '0')));
  EXPECT_EQ(field(title(), "screen"), "play");

  clickCanvas(FIRST_X + 3 * LARGE_PITCH, FIRST_Y);  // an empty cell: pops nothing
  ASSERT_TRUE(waitForTitle([](const std::string& t) { return field(t, "misses") == "1"; }))
      << title();

  clickCanvas(FIRST_X, FIRST_Y);
  ASSERT_TRUE(waitForTitle([](const std::string& t) { return field(t, "score") == "10"; }))
      << title();
  EXPECT_EQ(field(title(), "board"), "1100000" + std::string(42, '0'));  // the lower pair rose

  clickCanvas(FIRST_X + LARGE_PITCH, FIRST_Y);
  ASSERT_TRUE(waitForTitle([](const std::string& t) { return field(t, "screen") == "result"; }))
      << title();
  EXPECT_EQ(field(title(), "score"), "520");
  EXPECT_EQ(field(title(), "tokens"), "10");
  EXPECT_EQ(field(title(), "games"), "1");

  clickCanvas(ANCHOR_X + 70, ANCHOR_Y);  // PLAY AGAIN
  ASSERT_TRUE(waitForTitle([](const std::string& t) { return field(t, "screen") == "play"; }))
      << title();
  EXPECT_EQ(field(title(), "score"), "0");
  EXPECT_EQ(field(title(), "games"), "1");
  EXPECT_EQ(field(title(), "misses"), "1");
  EXPECT_EQ(field(title(), "board").find('0'), std::string::npos) << "a full new board";
}

}  // namespace
}  // namespace vantro::testing

// The vantro program end to end: started from the command line beside the practice game in a
// real browser on a private X server, it finds the game, shows hints, plays whole games with
// AutoPlay, counts them and plays again. Asserts on its --log lines and on the page's own state
// (the page mirrors it into its title with hooks=1). Screenshots of the main window and the
// screen are kept as review images under build/review/; the help page's pictures are made from
// them (scripts/help-pictures.sh).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "core/config/config.h"
#include "platform/x11/x11_desktop.h"
#include "prerequisite.h"
#include "support/child_process.h"
#include "support/x_session.h"  // and Xlib, after gtest: Xlib defines None

namespace vantro::integration {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path VANTRO = std::filesystem::path(VANTRO_BINARY_DIR) / "bin" / "vantro";
const std::filesystem::path REVIEW = std::filesystem::path(VANTRO_BINARY_DIR) / "review";

// Where the centres of the AutoPlay and Collapse buttons lie: x from the client area's left,
// y up from its bottom edge, from which the skin hangs.
constexpr int RIGHT_BUTTONS_X = 118 + 49;
constexpr int AUTO_PLAY_FROM_BOTTOM = 328 - (237 + 15);
constexpr int COLLAPSE_FROM_BOTTOM = 328 - (270 + 15);

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int titleField(const std::string& title, const std::string& name) {
  std::smatch m;
  if (std::regex_search(title, m, std::regex(name + "=([0-9]+)"))) return std::stoi(m[1].str());
  return -1;
}

class VantroJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(VANTRO),
                                "vantro is not built (needs Qt 6)");
    VANTRO_REQUIRE_PREREQUISITE(!findProgram("import").empty(),
                                "ImageMagick's import is not installed");
    std::string whyNot;
    session_ = XSession::start({.windowManager = true}, whyNot);
    VANTRO_REQUIRE_PREREQUISITE(session_, whyNot);
    const std::string url =
        "file://" + std::string(VANTRO_SOURCE_DIR) + "/practice/index.html?seed=7&hooks=1";
    // The browser on the right, so the window manager puts vantro beside it on the left.
    const bool browserStarted =
        session_->startChromium(url, whyNot, {.x = 300, .y = 40, .width = 1000, .height = 640});
    VANTRO_REQUIRE_PREREQUISITE(browserStarted, whyNot);
    browser_ = session_->waitForWindow("Balloon Pop");
    ASSERT_NE(browser_, 0u);

    const std::filesystem::path dir = session_->tempDir();
    logPath_ = dir / "vantro.log";
    const std::filesystem::path runtime = dir / "runtime";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    Options fast;
    fast.PlaySpeed = 1;
    fast.AlwaysPlayAgain = true;
    fast.AlwaysHint = true;
    ASSERT_TRUE(CConfig((dir / "Quillet.ini").string()).saveOptions(fast).written);

    ChildProcess::Options run;
    run.arguments = {VANTRO.string(), "--config",        (dir / "Quillet.ini").string(),
                     "--log",         logPath_.string(), "--no-ticker"};
    run.environment = {{"DISPLAY", session_->displayName()}, {"XDG_RUNTIME_DIR", runtime.string()}};
    run.logPath = (dir / "vantro.out").string();
    ASSERT_TRUE(vantro_.start(run, whyNot)) << whyNot;
    window_ = session_->waitForWindow("Vantro 5.1 - Pogo version");
    ASSERT_NE(window_, 0u) << readFile(dir / "vantro.out");
  }

  std::string log() const { return readFile(logPath_); }
  bool logHas(const std::string& text) const { return log().find(text) != std::string::npos; }
  std::string pageTitle() { return session_->desktop().windowTitle(browser_); }

  // Clicks a point of the client area given from its bottom-left corner.
  void clickFromBottom(int dx, int up) {
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(session_->display(), window_, &root, &x, &y, &width, &height, &border, &depth);
    XTranslateCoordinates(session_->display(), window_, root, 0, 0, &x, &y, &child);
    X11Desktop& desktop = session_->desktop();
    desktop.moveMouseTo(x + dx, y + static_cast<int>(height) - up);
    desktop.pressButton(MouseButton::Left);
    desktop.releaseButton(MouseButton::Left);
  }

  void keepReviewImage(const std::string& name) {
    std::filesystem::create_directories(REVIEW);
    const std::string command = "import -display " + session_->displayName() + " -window " +
                                std::to_string(window_) + " " + (REVIEW / (name + ".png")).string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  // The whole screen: the game in the browser with vantro beside it.
  void keepScreenImage(const std::string& name) {
    std::filesystem::create_directories(REVIEW);
    const std::string command = "import -display " + session_->displayName() + " -window root " +
                                (REVIEW / (name + ".png")).string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  std::unique_ptr<XSession> session_;  // declared first: destroyed last
  ChildProcess vantro_;
  WindowHandle browser_ = 0;
  WindowHandle window_ = 0;
  std::filesystem::path logPath_;
};

TEST_F(VantroJourneyTest, FindsTheGameHintsThenPlaysAndCountsWholeGames) {
  ASSERT_TRUE(waitUntil([&] { return logHas("status 0 Monitoring game..."); }, 60s)) << log();
  keepReviewImage("vantro-monitoring");
  keepScreenImage("desktop-monitoring");
  // With hints always shown the monitor keeps deciding and showing the move.
  ASSERT_TRUE(waitUntil([&] { return logHas("moves=70"); }, 30s)) << log();
  std::this_thread::sleep_for(600ms);
  keepReviewImage("vantro-hint");
  EXPECT_EQ(titleField(pageTitle(), "games"), 0);

  clickFromBottom(RIGHT_BUTTONS_X, AUTO_PLAY_FROM_BOTTOM);
  ASSERT_TRUE(waitUntil([&] { return logHas("status 0 Playing..."); }, 20s)) << log();
  ASSERT_TRUE(waitUntil([&] { return logHas("play moves=70 click="); }, 30s)) << log();
  keepReviewImage("vantro-autoplay");

  // A whole game, counted by the page and by vantro's statistics, then the next one started.
  ASSERT_TRUE(waitUntil([&] { return titleField(pageTitle(), "games") >= 1; }, 240s))
      << pageTitle() << "\n"
      << log();
  ASSERT_TRUE(waitUntil([&] { return logHas("statistics games=1 "); }, 30s)) << log();
  ASSERT_TRUE(waitUntil([&] { return logHas("play moves=55"); }, 60s)) << log();
  EXPECT_TRUE(waitUntil([&] { return pageTitle().find("screen=play;") != std::string::npos; }, 30s))
      << pageTitle();

  const std::size_t monitoring = occurrences(log(), "status 0 Monitoring game...");
  clickFromBottom(RIGHT_BUTTONS_X, AUTO_PLAY_FROM_BOTTOM);  // Stop
  EXPECT_TRUE(waitUntil(
      [&] { return occurrences(log(), "status 0 Monitoring game...") > monitoring; }, 20s))
      << log();

  clickFromBottom(RIGHT_BUTTONS_X, COLLAPSE_FROM_BOTTOM);
  std::this_thread::sleep_for(500ms);
  keepReviewImage("vantro-collapsed");
}

}  // namespace
}  // namespace vantro::integration

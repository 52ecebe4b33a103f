// The practice host as another program sees it: started as its own process, found by its title,
// clicked through the Win32 desktop, and followed through its title as its state changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/win32/win32_desktop.h"
#include "practice_host_process.h"
#include "prerequisite.h"

namespace vantro::testing {
namespace {

constexpr int ANCHOR_X = 352, ANCHOR_Y = 400;  // on the game's canvas
constexpr int LARGE_PITCH = 45, FIRST_X = ANCHOR_X - 297, FIRST_Y = ANCHOR_Y - 247;

class PracticeHostWindowTest : public ::testing::Test {
 protected:
  // A left click at a point of the game's canvas.
  void clickCanvas(int x, int y) {
    const DesktopPoint at = host.onScreen(x, y);
    desktop.setForegroundWindow(host.window());
    desktop.moveMouseTo(at.x, at.y);
    desktop.pressButton(MouseButton::Left);
    desktop.releaseButton(MouseButton::Left);
  }
  bool waitFor(const std::string& key, const std::string& value) {
    return host.waitForTitle([&](const std::string& title) {
      return PracticeHostProcess::fieldOf(title, key) == value;
    });
  }

  Win32Desktop desktop;
  PracticeHostProcess host{desktop};
};

TEST_F(PracticeHostWindowTest, PopsAGroupFinishesAndPlaysAgain) {
  VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(PracticeHostProcess::program()),
                              "vantro-practice.exe was not built");
  // Two blue pairs: popping one leaves the other, popping that clears the board.
  ASSERT_TRUE(
      host.start("seed=5&board=1100000" + std::string(7, '0') + "1100000" + std::string(28, '0')));
  EXPECT_EQ(host.field("screen"), "play");

  clickCanvas(FIRST_X + 3 * LARGE_PITCH, FIRST_Y);  // an empty cell: pops nothing
  ASSERT_TRUE(waitFor("misses", "1")) << host.title();

  clickCanvas(FIRST_X, FIRST_Y);
  ASSERT_TRUE(waitFor("score", "10")) << host.title();
  EXPECT_EQ(host.field("board"), "1100000" + std::string(42, '0'));  // the lower pair rose

  clickCanvas(FIRST_X + LARGE_PITCH, FIRST_Y);
  ASSERT_TRUE(waitFor("screen", "result")) << host.title();
  EXPECT_EQ(host.field("score"), "520");
  EXPECT_EQ(host.field("tokens"), "10");
  EXPECT_EQ(host.field("games"), "1");

  clickCanvas(ANCHOR_X + 70, ANCHOR_Y);  // PLAY AGAIN
  ASSERT_TRUE(waitFor("screen", "play")) << host.title();
  EXPECT_EQ(host.field("score"), "0");
  EXPECT_EQ(host.field("games"), "1");
  EXPECT_EQ(host.field("misses"), "1");
  EXPECT_EQ(host.field("board").find('0'), std::string::npos) << "a full new board";
}

TEST_F(PracticeHostWindowTest, TheFacebookHostPlaysAgainFromItsOwnButton) {
  VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(PracticeHostProcess::program()),
                              "vantro-practice.exe was not built");
  ASSERT_TRUE(host.start("seed=6&layout=facebook&screen=result&score=300"));
  EXPECT_NE(host.title().find("Pogo Games on Facebook"), std::string::npos) << host.title();
  EXPECT_EQ(host.field("screen"), "result");
  clickCanvas(ANCHOR_X + 70, ANCHOR_Y);  // where the ordinary button would be: nothing
  ASSERT_TRUE(waitFor("misses", "1")) << host.title();
  clickCanvas(ANCHOR_X + 452, ANCHOR_Y - 30);
  ASSERT_TRUE(waitFor("screen", "play")) << host.title();
  EXPECT_EQ(host.field("misses"), "1");
}

}  // namespace
}  // namespace vantro::testing

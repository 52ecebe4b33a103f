// The teaching window's test read after Keep: one look at the live game with what was just kept,
// told in a sentence. The game may lie anywhere in its window, and the read is the first one
// after the artwork changed, so no earlier read has narrowed the search.
#include <gtest/gtest.h>

#include <string>

#include "controller_fixture.h"

namespace vantro::testing {
namespace {

TEST(TestReadTest, FindsTheGameAnywhereInTheWindowAtTheFirstLook) {
  ControllerRig rig;
  rig.start();
  EXPECT_EQ(rig.app->testReadText(),
            "Test read: the game found at (" + std::to_string(ControllerRig::ANCHOR.x) + ", " +
                std::to_string(ControllerRig::ANCHOR.y) + "), a board of 49 balloons.");
}

TEST(TestReadTest, SaysSoWhenTheWindowShowsNoGame) {
  ControllerRig rig;
  rig.desktop.window(rig.gameWindow).picture = Bitmap(ControllerRig::WIDTH, ControllerRig::HEIGHT);
  rig.start();
  EXPECT_NE(rig.app->testReadText().find("Test read: Vantro does not find the game yet."),
            std::string::npos);
}

}  // namespace
}  // namespace vantro::testing

// The teaching window's rules: which screen it asks for, what a take without a game says, and
// keeping and forgetting what was taught.
#include "core/app/view/teach_presenter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/image/cx_image.h"
#include "core/teach/taught_files.h"
#include "unit/core/config/temp_folder.h"
#include "unit/core/teach/practice_pages.h"

namespace vantro {
namespace {

TEST(TeachPresenterTest, AsksForTheResultScreenFirstAndTellsWhyATakeFailed) {
  test_support::TempFolder config;
  Bitmap picture;  // no game window yet
  int changes = 0;
  TeachPresenter presenter([&] { return picture; }, config.path(), [&] { ++changes; });
  EXPECT_EQ(presenter.view().screen, TeachScreen::Result);
  EXPECT_TRUE(presenter.view().wantsNumbers);
  EXPECT_FALSE(presenter.view().finished);
  EXPECT_FALSE(presenter.view().canKeep);
  EXPECT_NE(presenter.view().progress.front().find("waiting  157"), std::string::npos);

  presenter.takeScreen(100, 1);
  EXPECT_NE(presenter.view().message.find("No game window"), std::string::npos);

  picture = Bitmap(200, 100);  // a window, but no game in it
  presenter.takeScreen(100, 1);
  EXPECT_NE(presenter.view().message.find("result screen is not showing"), std::string::npos);
  EXPECT_EQ(presenter.view().screen, TeachScreen::Result);

  presenter.skipScreen();
  EXPECT_EQ(presenter.view().screen, TeachScreen::LargeBoard);
  EXPECT_FALSE(presenter.view().wantsNumbers);
  presenter.chooseScreen(TeachScreen::FacebookResult);
  EXPECT_TRUE(presenter.view().wantsNumbers);

  presenter.keep();
  EXPECT_NE(presenter.view().message.find("Nothing has been learned"), std::string::npos);
  EXPECT_EQ(changes, 0);
}

TEST(TeachPresenterTest, BuiltInArtworkForgetsTheTaughtFiles) {
  test_support::TempFolder config;
  std::string error;
  Bitmap corner(11, 11);
  corner.setPixel(3, 3, rgb(200, 10, 10));
  ASSERT_TRUE(saveTaughtArtwork(config.path(), {{157, corner}}, {}, error)) << error;
  int changes = 0;
  TeachPresenter presenter([] { return Bitmap(); }, config.path(), [&] { ++changes; });
  presenter.useBuiltInArtwork();
  EXPECT_EQ(changes, 1);
  EXPECT_NE(presenter.view().message.find("Forgot 1 taught file:"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(taughtTemplatePath(config.path(), 157)));
}

TEST(TeachPresenterTest, AScreenNotRecognisedAsksToBePointedAtAndTheClickPlacesIt) {
  using namespace test_support;
  TempFolder config;
  // A board whose place nothing finds: the top-left balloon is asked for; a click after the
  // user moved on to another screen means nothing.
  Bitmap picture = loadPracticePage("alt-dealt-large");
  TeachPresenter presenter([&] { return picture; }, config.path(), [] {});
  EXPECT_TRUE(presenter.view().pointRequest.empty());
  presenter.chooseScreen(TeachScreen::LargeBoard);
  presenter.takeScreen(std::nullopt, std::nullopt);
  EXPECT_EQ(presenter.view().pointRequest,
            "Click the middle of the top-left balloon in the picture.");
  EXPECT_EQ(presenter.view().picture, picture);
  presenter.skipScreen();
  EXPECT_TRUE(presenter.view().pointRequest.empty());
  EXPECT_TRUE(presenter.view().picture.empty());
  presenter.pointAt(PAGE_TOP_LEFT_BALLOON);
  EXPECT_EQ(presenter.view().message, "");

  presenter.chooseScreen(TeachScreen::LargeBoard);
  presenter.takeScreen(std::nullopt, std::nullopt);
  presenter.pointAt(PAGE_TOP_LEFT_BALLOON);
  EXPECT_NE(presenter.view().message.find("Learned: 157"), std::string::npos)
      << presenter.view().message;
  EXPECT_TRUE(presenter.view().pointRequest.empty());

  // A result screen whose button and digits are in colours of the game's own.
  picture = invertedColours(loadPracticePage("alt-ordinary-result"));
  presenter.chooseScreen(TeachScreen::Result);
  presenter.takeScreen(ALT_RESULT_SCORE, ALT_RESULT_TOKENS);
  EXPECT_EQ(presenter.view().pointRequest, "Click the Play Again button in the picture.");
  // A click beside the button: asked again, with the reason.
  presenter.pointAt({PAGE_ANCHOR.x - 60, PAGE_ANCHOR.y - 60});
  EXPECT_NE(presenter.view().message.find("No button at the point"), std::string::npos);
  EXPECT_FALSE(presenter.view().pointRequest.empty());
  presenter.pointAt({PAGE_ANCHOR.x + 70, PAGE_ANCHOR.y});
  EXPECT_NE(presenter.view().message.find("Digits read back"), std::string::npos)
      << presenter.view().message;
  EXPECT_TRUE(presenter.view().pointRequest.empty());
  EXPECT_TRUE(presenter.view().canKeep);
}

}  // namespace
}  // namespace vantro

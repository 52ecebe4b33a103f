// The picture teaching shows for the user to point at (the Play Again button, the top-left
// balloon) on Windows: a click on it comes back in the game's own pixels, however much the
// picture was shrunk to fit the screen, and the window goes once it has been clicked.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/image/cx_image.h"
#include "ui/win32/point_picture_wnd.h"
#include "window_test_support.h"

namespace vantro {
namespace {

constexpr char REQUEST[] = "Click the Play Again button in the picture.";

// A picture whose every pixel differs from its neighbours, with a white cross at `mark`.
Bitmap markedPicture(int width, int height, ScreenPoint mark) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.setPixel(x, y,
                       rgb(static_cast<std::uint8_t>(x * 255 / width), 96,
                           static_cast<std::uint8_t>(y * 255 / height)));
    }
  }
  for (int d = -12; d <= 12; ++d) {
    picture.setPixel(mark.x + d, mark.y, rgb(255, 255, 255));
    picture.setPixel(mark.x, mark.y + d, rgb(255, 255, 255));
  }
  return picture;
}

// One pointing window, open for the length of a test, with what its clicks handed back.
struct PointingWindow {
  explicit PointingWindow(const Bitmap& picture) {
    window = openPointPicture(nullptr, REQUEST, picture, [this](ScreenPoint at) {
      ++clicks;
      handedBack = at;
    });
    pumpFor(150);
  }
  PointingWindow(const PointingWindow&) = delete;
  PointingWindow& operator=(const PointingWindow&) = delete;
  ~PointingWindow() {
    if (::IsWindow(window)) ::DestroyWindow(window);
  }
  SIZE shown() const {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
  }
  void click(POINT at) const {
    ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  }

  HWND window = nullptr;
  int clicks = 0;
  std::optional<ScreenPoint> handedBack;
};

struct PointingCase {
  const char* name;
  SIZE picture;
  SIZE shown;        // no wider than 640, the picture's proportions kept
  POINT clicked;     // in the window, as shown
  ScreenPoint game;  // in the picture's own pixels
};

const PointingCase POINTING_CASES[] = {
    {"AsLargeAsTaken", {400, 300}, {400, 300}, {120, 80}, {120, 80}},
    {"ShrunkToHalf", {1280, 800}, {640, 400}, {320, 200}, {640, 400}},
    {"ShrunkToHalfAtItsFarCorner", {1280, 800}, {640, 400}, {639, 399}, {1278, 798}},
    {"ShrunkByAnUnevenFactor", {1000, 600}, {640, 384}, {320, 192}, {500, 300}},
};

class PointPictureTest : public ::testing::TestWithParam<PointingCase> {};

TEST_P(PointPictureTest, HandsTheClickBackInGamePixelsOnceAndCloses) {
  const PointingCase& c = GetParam();
  PointingWindow pointing(markedPicture(c.picture.cx, c.picture.cy, c.game));
  ASSERT_NE(pointing.window, nullptr);
  EXPECT_TRUE(::IsWindowVisible(pointing.window));
  wchar_t title[64] = {};
  ::GetWindowTextW(pointing.window, title, 64);
  EXPECT_STREQ(title, L"Click the Play Again button in the picture.");
  const SIZE shown = pointing.shown();
  EXPECT_EQ(shown.cx, c.shown.cx);
  EXPECT_EQ(shown.cy, c.shown.cy);

  pointing.click(c.clicked);
  EXPECT_EQ(pointing.clicks, 1);
  ASSERT_TRUE(pointing.handedBack.has_value());
  EXPECT_EQ(*pointing.handedBack, c.game);
  EXPECT_FALSE(::IsWindow(pointing.window));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PointPictureTest, ::testing::ValuesIn(POINTING_CASES),
                         [](const auto& each) { return std::string(each.param.name); });

TEST(PointPicture, ClosedWithoutAClickHandsNothingBack) {
  PointingWindow pointing(markedPicture(300, 200, {150, 100}));
  ASSERT_NE(pointing.window, nullptr);
  ::SendMessageW(pointing.window, WM_CLOSE, 0, 0);
  pumpFor(50);
  EXPECT_FALSE(::IsWindow(pointing.window));
  EXPECT_EQ(pointing.clicks, 0);
}

TEST(PointPicture, NoPictureOpensNoWindow) {
  PointingWindow pointing{Bitmap()};
  EXPECT_EQ(pointing.window, nullptr);
}

// The practice game's result screen, as the screen taken while teaching shows it: wider than the
// window may be, so shrunk, and a click on the middle of its Play Again button comes back inside
// that button in the game's pixels.
TEST(PointPicture, APlayAgainClickOnTheShrunkResultScreenLandsOnTheButton) {
  CxImage image;
  const std::filesystem::path shot =
      std::filesystem::path(VANTRO_BINARY_DIR) / "practice-shots" / "result.png";
  if (!image.loadImageFile(shot)) GTEST_SKIP() << "no practice screenshot (scripts/windows.sh)";
  const Bitmap picture = image.makeBitmap();
  ASSERT_EQ(picture.width(), 920);
  // The practice page's Play Again button, in its canvas at the page's corner.
  const RECT button{349, 386, 509, 419};
  PointingWindow pointing(picture);
  ASSERT_NE(pointing.window, nullptr);
  const SIZE shown = pointing.shown();
  EXPECT_EQ(shown.cx, 640);
  EXPECT_EQ(shown.cy, 520 * 640 / 920);
  pumpFor(150);
  saveForReview(pointing.window, "point-picture");

  const double shrunk = 640.0 / 920;
  pointing.click({static_cast<LONG>((button.left + button.right) / 2 * shrunk),
                  static_cast<LONG>((button.top + button.bottom) / 2 * shrunk)});
  ASSERT_TRUE(pointing.handedBack.has_value());
  const ScreenPoint at = *pointing.handedBack;
  EXPECT_TRUE(at.x >= button.left && at.x < button.right && at.y >= button.top &&
              at.y < button.bottom)
      << at.x << "," << at.y;
}

}  // namespace
}  // namespace vantro

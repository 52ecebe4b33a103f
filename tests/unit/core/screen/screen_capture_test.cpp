#include "core/screen/screen_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_desktop.h"
#include "unit/core/image/filled_bitmap.h"

namespace vantro {
namespace {

// A picture whose every pixel tells where it is; never black.
Bitmap numbered(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.setPixel(x, y, rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 77));
  return b;
}

using testing::filled;

class ScreenCaptureTest : public ::testing::Test {
 protected:
  FakeDesktop desktop;
  ScreenCapture capture{desktop, TemplateStore::withoutFiles()};
};

TEST_F(ScreenCaptureTest, SnapshotTakesTheWindowRectangleAsInclusive) {
  FakeWindow game;
  game.rect = {10, 20, 30, 40};  // 20 x 20 as the desktop counts
  game.picture = numbered(20, 20);
  const WindowHandle window = desktop.addWindow(game);
  capture.snapshotGameWindow(window);
  const Bitmap& picture = capture.windowSnapshot();
  ASSERT_EQ(picture.width(), 21);
  ASSERT_EQ(picture.height(), 21);
  EXPECT_EQ(picture, desktop.captureScreen({10, 20, 30, 40}));
  EXPECT_EQ(picture.pixel(0, 0), game.picture.pixel(0, 0));
  EXPECT_EQ(picture.pixel(19, 19), game.picture.pixel(19, 19));
}

TEST_F(ScreenCaptureTest, RegionCutsAreBlackBeyondThePicture) {
  capture.setWindowSnapshot(numbered(20, 10));
  struct Case {
    const char* name;
    Rect r;
  };
  const std::vector<Case> cases = {
      {"inside", {3, 2, 8, 6}},
      {"one pixel wide", {5, 0, 5, 9}},
      {"one pixel", {19, 9, 19, 9}},
      {"the whole picture", {0, 0, 19, 9}},
      {"over the right and bottom edges", {15, 7, 24, 13}},
      {"over the left and top edges", {-4, -3, 2, 1}},
      {"around the whole picture", {-2, -2, 21, 11}},
      {"wholly outside", {30, 30, 35, 33}},
      {"wholly above", {0, -10, 5, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap cut = capture.captureRegion(c.r.left, c.r.top, c.r.right, c.r.bottom);
    ASSERT_EQ(cut.width(), c.r.width());
    ASSERT_EQ(cut.height(), c.r.height());
    for (int y = 0; y < cut.height(); ++y)
      for (int x = 0; x < cut.width(); ++x)
        ASSERT_EQ(cut.pixel(x, y), capture.windowSnapshot().pixel(c.r.left + x, c.r.top + y))
            << "at " << x << ", " << y;  // Bitmap::pixel is 0 (black) off the picture
  }
}

TEST_F(ScreenCaptureTest, ReversedOrHugeRectanglesGiveEmptyCuts) {
  capture.setWindowSnapshot(numbered(20, 10));
  EXPECT_TRUE(capture.captureRegion(5, 0, 4, 5).empty());
  EXPECT_TRUE(capture.captureRegion(0, 5, 5, 4).empty());
  EXPECT_TRUE(capture.captureRegion(INT32_MIN, 0, INT32_MAX, 3).empty());
  EXPECT_FALSE(capture.captureRegion(0, 0, 0, 0).empty());
  ScreenCapture nothingTaken(desktop, TemplateStore::withoutFiles());
  const Bitmap cut = nothingTaken.captureRegion(0, 0, 3, 3);
  EXPECT_EQ(cut, filled(4, 4, 0));
}

TEST_F(ScreenCaptureTest, RegionSearchesReportWindowCoordinates) {
  Bitmap picture = filled(50, 40, rgb(9, 9, 9));
  const Bitmap templ = filled(3, 3, rgb(200, 100, 50));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) picture.setPixel(30 + x, 20 + y, templ.pixel(x, y));
  capture.setWindowSnapshot(picture);
  capture.templates().add(500, templ);

  ScreenPoint point;
  EXPECT_TRUE(capture.findTemplateInRegion(templ, point, 25, 15, 40, 30));
  EXPECT_EQ(point, (ScreenPoint{31, 21}));
  point = {};
  EXPECT_TRUE(capture.findResourceTemplate(500, point, 25, 15, 40, 30));
  EXPECT_EQ(point, (ScreenPoint{31, 21}));
  point = {1, 2};
  EXPECT_FALSE(capture.findResourceTemplate(500, point, 0, 0, 31, 40));   // cuts the match off
  EXPECT_FALSE(capture.findResourceTemplate(501, point, 0, 0, 49, 39));   // no such template
  EXPECT_FALSE(capture.findResourceTemplate(500, point, 40, 0, 30, 39));  // right < left
  EXPECT_EQ(point, (ScreenPoint{1, 2}));
  EXPECT_TRUE(capture.findResourceTemplateInBitmap(picture, 500, point));
  EXPECT_EQ(point, (ScreenPoint{31, 21}));
}

TEST_F(ScreenCaptureTest, PixelsBeyondThePictureTakePartAsBlack) {
  capture.setWindowSnapshot(filled(10, 10, rgb(255, 255, 255)));
  const Bitmap black = filled(2, 2, 0);
  ScreenPoint point;
  EXPECT_TRUE(capture.findTemplateInRegion(black, point, 5, 5, 14, 14));
  EXPECT_EQ(point,
            (ScreenPoint{11, 6}));  // first black 2 x 2 from the top: x 10-11, y 5-6... centre
  EXPECT_EQ(capture.countColourInRegion(0, 8, 8, 11, 11, 0), 12);
}

TEST_F(ScreenCaptureTest, ColourCountingBounds) {
  Bitmap b(4, 1);
  b.setPixel(0, 0, rgb(10, 20, 30));
  b.setPixel(1, 0, rgb(11, 20, 30));
  b.setPixel(2, 0, rgb(0, 0, 0));
  b.setPixel(3, 0, rgb(255, 255, 255));
  struct Case {
    std::uint32_t colour;
    int tolerance;
    int expected;
  };
  const std::vector<Case> cases = {
      {rgb(10, 20, 30), 0, 1},      {rgb(10, 20, 30), 1, 2},    {rgb(10, 20, 30), 30, 3},
      {rgb(5, 5, 5), 5, 1},         {rgb(250, 250, 250), 5, 1}, {rgb(10, 20, 30), -1, 0},
      {rgb(128, 128, 128), 128, 4}, {rgb(0, 0, 0), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tolerance);
    EXPECT_EQ(ScreenCapture::countColourPixels(b, c.colour, c.tolerance), c.expected);
  }
  EXPECT_EQ(ScreenCapture::countColourPixels(Bitmap(), 0, 255), 0);
}

TEST_F(ScreenCaptureTest, MarkFoundDrawsTheClosedGreenOutlineOnly) {
  Bitmap b = filled(9, 9, rgb(1, 2, 3));
  ScreenCapture::markFound(b, 2, 2, 6, 6);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const bool onRing =
          (x >= 2 && x <= 6 && y >= 2 && y <= 6) && (x == 2 || x == 6 || y == 2 || y == 6);
      EXPECT_EQ(b.pixel(x, y), onRing ? MARK_COLOUR : rgb(1, 2, 3)) << x << ", " << y;
    }
  // Outlines reaching beyond the bitmap are clipped.
  Bitmap small = filled(3, 3, 0);
  ScreenCapture::markFound(small, -2, -2, 1, 1);
  ScreenCapture::markFound(small, INT32_MIN, 0, INT32_MAX, 0);
  EXPECT_EQ(small.pixel(1, 1), MARK_COLOUR);
  EXPECT_EQ(small.pixel(0, 1), MARK_COLOUR);
  EXPECT_EQ(small.pixel(2, 0), MARK_COLOUR);
  EXPECT_EQ(small.pixel(0, 2), 0u);
}

// The find-and-mark loop: each find is spoiled by its ring, so the next search returns the next
// occurrence, and the loop ends.
TEST_F(ScreenCaptureTest, MarkingLoopVisitsEveryOccurrenceOnce) {
  Bitmap fragment(7, 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x)
      fragment.setPixel(x, y, rgb(200, static_cast<std::uint8_t>(20 * x), 40));
  capture.templates().add(203, fragment);
  Bitmap strip = filled(60, 15, rgb(30, 30, 30));
  const std::vector<ScreenPoint> corners = {{40, 2}, {3, 6}, {20, 6}};
  for (const ScreenPoint c : corners)
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x) strip.setPixel(c.x + x, c.y + y, fragment.pixel(x, y));
  capture.setMatchTolerance(25);
  std::vector<ScreenPoint> found;
  ScreenPoint p;
  while (capture.findResourceTemplateInBitmap(strip, 203, p) && found.size() < 10) {
    found.push_back(p);
    ScreenCapture::markFound(strip, p.x - 2, p.y - 2, p.x + 2, p.y + 2);
  }
  EXPECT_EQ(found, (std::vector<ScreenPoint>{{43, 5}, {6, 9}, {23, 9}}));
}

TEST_F(ScreenCaptureTest, ToleranceStartsAtZero) {
  EXPECT_EQ(capture.matchTolerance(), 0);
  capture.setMatchTolerance(35);
  EXPECT_EQ(capture.matchTolerance(), 35);
}

}  // namespace
}  // namespace vantro

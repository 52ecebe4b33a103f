#include "core/screen/template_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/image/cx_image.h"
#include "core/screen/screen_capture.h"
#include "platform/fake/fake_desktop.h"
#include "unit/core/image/filled_bitmap.h"

namespace vantro {
namespace {

using testing::filled;

void paste(Bitmap& target, const Bitmap& source, int left, int top) {
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) target.setPixel(left + x, top + y, source.pixel(x, y));
}

// Moves every channel of every pixel by `delta` (clamped to the byte range).
Bitmap shaded(const Bitmap& source, int delta) {
  Bitmap out = source;
  auto shift = [delta](int v) { return static_cast<std::uint8_t>(std::clamp(v + delta, 0, 255)); };
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const std::uint32_t c = source.pixel(x, y);
      out.setPixel(x, y, rgb(shift(redOf(c)), shift(greenOf(c)), shift(blueOf(c))));
    }
  return out;
}

std::string describe(const std::optional<ScreenPoint>& p) {
  return p ? "(" + std::to_string(p->x) + ", " + std::to_string(p->y) + ")" : "none";
}

// A template with distinct pixels, so that its only matches are real copies.
Bitmap patterned(int width, int height, std::uint8_t seed) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.setPixel(x, y,
                 rgb(static_cast<std::uint8_t>(seed + 40 * x),
                     static_cast<std::uint8_t>(90 + 30 * y), seed));
  return b;
}

TEST(TemplateMatcherTest, SearchOrderSizesAndTolerance) {
  const Bitmap pattern = patterned(3, 2, 7);
  const std::uint32_t grey = rgb(128, 128, 128);
  struct Case {
    const char* name;
    Bitmap image;
    Bitmap templ;
    int tolerance;
    std::optional<ScreenPoint> expected;
  };
  std::vector<Case> cases;
  auto imageWith = [&](std::vector<std::pair<int, int>> at, int width = 40, int height = 12) {
    Bitmap image = filled(width, height, grey);
    for (auto [x, y] : at) paste(image, pattern, x, y);
    return image;
  };
  cases.push_back({"higher occurrence wins over a left one", imageWith({{2, 5}, {30, 4}}), pattern,
                   0, ScreenPoint{30, 4}});
  cases.push_back({"on one row the left one wins", imageWith({{30, 4}, {20, 4}}), pattern, 0,
                   ScreenPoint{20, 4}});
  cases.push_back(
      {"at the far bottom-right corner", imageWith({{37, 10}}), pattern, 0, ScreenPoint{37, 10}});
  cases.push_back({"template as large as the image", pattern, pattern, 0, ScreenPoint{0, 0}});
  cases.push_back(
      {"template wider than the image", filled(2, 5, grey), filled(3, 1, grey), 255, std::nullopt});
  cases.push_back({"template higher than the image", filled(5, 2, grey), filled(1, 3, grey), 255,
                   std::nullopt});
  cases.push_back({"one-pixel image and template", filled(1, 1, grey), filled(1, 1, grey), 0,
                   ScreenPoint{0, 0}});
  cases.push_back({"one-pixel template, one channel off", filled(1, 1, grey),
                   filled(1, 1, rgb(128, 129, 128)), 0, std::nullopt});
  cases.push_back({"empty image", Bitmap(), pattern, 0, std::nullopt});
  cases.push_back({"empty template", imageWith({}), Bitmap(), 0, std::nullopt});
  cases.push_back({"negative tolerance", imageWith({{3, 3}}), pattern, -1, std::nullopt});
  cases.push_back({"no occurrence", imageWith({}), pattern, 0, std::nullopt});
  {
    Bitmap image = imageWith({{25, 6}});
    image.setPixel(27, 7, image.pixel(27, 7) + 1);  // red of the last template pixel, one level up
    cases.push_back({"one channel off by one, tolerance 0", image, pattern, 0, std::nullopt});
    cases.push_back({"one channel off by one, tolerance 1", image, pattern, 1, ScreenPoint{25, 6}});
  }
  {
    Bitmap image = filled(40, 12, grey);
    paste(image, shaded(pattern, 35), 21, 3);
    cases.push_back({"shaded by 35, tolerance 35", image, pattern, 35, ScreenPoint{21, 3}});
    cases.push_back({"shaded by 35, tolerance 34", image, pattern, 34, std::nullopt});
    paste(image, shaded(pattern, -35), 5, 3);
    cases.push_back(
        {"darker copy at the left, tolerance 35", image, pattern, 35, ScreenPoint{5, 3}});
  }
  cases.push_back(
      {"tolerance above 255 matches anything", imageWith({}), pattern, 1000, ScreenPoint{0, 0}});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plain =
        findTemplatePlain(PixelView::of(c.image), PixelView::of(c.templ), c.tolerance);
    const auto fast = findTemplate(PixelView::of(c.image), PixelView::of(c.templ), c.tolerance);
    EXPECT_EQ(describe(plain), describe(c.expected));
    EXPECT_EQ(describe(fast), describe(c.expected));
  }
}

// The row scan must give the plain rule's answer on every input: random pictures of few colours
// (so near-misses abound), planted and shaded copies, tolerances from none to all, and both row
// orders (top-down bitmaps and bottom-up image buffers).
TEST(TemplateMatcherTest, RowScanAgreesWithThePlainRule) {
  std::mt19937 random(2024);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int tolerances[] = {-1, 0, 1, 2, 25, 30, 35, 254, 255, 400};
  int matches = 0;
  for (int round = 0; round < 4000; ++round) {
    const int width = 1 + below(round % 4 == 0 ? 120 : 40), height = 1 + below(20);
    const int levels = 2 + below(3);
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        image.setPixel(x, y,
                       rgb(static_cast<std::uint8_t>(100 + 20 * below(levels)),
                           static_cast<std::uint8_t>(100 + 20 * below(levels)),
                           static_cast<std::uint8_t>(100 + 20 * below(levels))));
    const int tw = 1 + below(std::min(width + 1, 9)), th = 1 + below(std::min(height + 1, 6));
    Bitmap templ(tw, th);
    if (tw <= width && th <= height && below(3) != 0) {
      // Cut the template from the image, then disturb it a little.
      const int left = below(width - tw + 1), top = below(height - th + 1);
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) templ.setPixel(x, y, image.pixel(left + x, top + y));
      templ = shaded(templ, below(5) - 2);
      if (below(2) == 0)
        templ.setPixel(below(tw), below(th), rgb(100, 140, static_cast<std::uint8_t>(below(256))));
    } else {
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
          templ.setPixel(x, y, rgb(static_cast<std::uint8_t>(100 + 20 * below(levels)), 100, 120));
    }
    const int tolerance = tolerances[below(static_cast<int>(std::size(tolerances)))];
    const auto expected = findTemplatePlain(PixelView::of(image), PixelView::of(templ), tolerance);
    ASSERT_EQ(describe(findTemplate(PixelView::of(image), PixelView::of(templ), tolerance)),
              describe(expected))
        << "round " << round << ", tolerance " << tolerance;
    CxImage imageBuffer, templBuffer;
    ASSERT_TRUE(imageBuffer.createFromBitmap(image));
    ASSERT_TRUE(templBuffer.createFromBitmap(templ));
    ASSERT_EQ(
        describe(findTemplate(PixelView::of(imageBuffer), PixelView::of(templBuffer), tolerance)),
        describe(expected))
        << "round " << round << " on bottom-up buffers";
    matches += expected.has_value();
  }
  EXPECT_GT(matches, 1000);  // the cases exercised both outcomes
}

// Region searches read the picture in place when the rectangle lies on it and through a cut
// (black beyond the picture) otherwise; either way the answer is that of the plain rule on the cut.
TEST(TemplateMatcherTest, RegionSearchesAgreeWithThePlainRuleOnTheCut) {
  std::mt19937 random(77);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  FakeDesktop desktop;
  ScreenCapture capture(desktop, TemplateStore::withoutFiles());
  for (int round = 0; round < 600; ++round) {
    const int width = 1 + below(70), height = 1 + below(20);
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        picture.setPixel(
            x, y, below(4) == 0 ? 0 : rgb(static_cast<std::uint8_t>(100 + 30 * below(2)), 90, 90));
    capture.setWindowSnapshot(picture);
    const int left = below(width + 10) - 5, top = below(height + 6) - 3;
    const int right = left + below(width + 5) - 2, bottom = top + below(height + 3) - 1;
    const int tw = 1 + below(4), th = 1 + below(3);
    Bitmap templ(tw, th);
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x)
        templ.setPixel(
            x, y, below(3) == 0 ? 0 : rgb(static_cast<std::uint8_t>(100 + 30 * below(2)), 90, 90));
    const int tolerance = below(3) == 0 ? 30 : 0;
    capture.setMatchTolerance(tolerance);
    const Bitmap cut = capture.captureRegion(left, top, right, bottom);
    std::optional<ScreenPoint> expected =
        findTemplatePlain(PixelView::of(cut), PixelView::of(templ), tolerance);
    if (expected) *expected = {expected->x + left + tw / 2, expected->y + top + th / 2};
    ScreenPoint point;
    const bool found = capture.findTemplateInRegion(templ, point, left, top, right, bottom);
    ASSERT_EQ(describe(found ? std::optional<ScreenPoint>(point) : std::nullopt),
              describe(expected))
        << "round " << round;
  }
}

TEST(TemplateMatcherTest, CentreIsTruncated) {
  FakeDesktop desktop;
  ScreenCapture capture(desktop, TemplateStore::withoutFiles());
  for (const int width : {6, 7}) {
    SCOPED_TRACE(width);
    const Bitmap templ = patterned(width, 25, 3);
    Bitmap image = filled(40, 60, 0);
    paste(image, templ, 10, 20);
    ScreenPoint point;
    ASSERT_TRUE(capture.matchTemplate(image, templ, point));
    EXPECT_EQ(point, (ScreenPoint{13, 32}));
  }
}

TEST(TemplateMatcherTest, FailedSearchLeavesThePointAlone) {
  FakeDesktop desktop;
  ScreenCapture capture(desktop, TemplateStore::withoutFiles());
  ScreenPoint point{5, 6};
  EXPECT_FALSE(capture.matchTemplate(filled(4, 4, 0), filled(2, 2, rgb(1, 1, 1)), point));
  EXPECT_EQ(point, (ScreenPoint{5, 6}));
}

TEST(TemplateMatcherTest, IndexedImagesMatchExactColoursOnly) {
  FakeDesktop desktop;
  ScreenCapture capture(desktop, TemplateStore::withoutFiles());
  capture.setMatchTolerance(50);
  CxImage image;
  image.Create(6, 4, 8);
  image.setPaletteColour(1, rgb(200, 10, 10));
  image.setPaletteColour(2, rgb(10, 200, 10));
  image.setPixelColour(3, 2, rgb(200, 10, 10));  // stored row 2 is row 1 from the top
  image.setPixelColour(4, 2, rgb(10, 200, 10));
  struct Case {
    std::uint32_t left, right;
    bool found;
  };
  for (const Case& c : {Case{rgb(200, 10, 10), rgb(10, 200, 10), true},
                        Case{rgb(200, 10, 10), rgb(10, 201, 10), false}}) {
    CxImage templ;
    templ.Create(2, 1, 24);
    templ.setPixelColour(0, 0, c.left);
    templ.setPixelColour(1, 0, c.right);
    ScreenPoint point;
    EXPECT_EQ(capture.matchTemplate(image, templ, point), c.found);
    if (c.found) {
      EXPECT_EQ(point, (ScreenPoint{4, 1}));
    }
  }
  // Without a palette on either side the tolerance applies.
  CxImage trueColour, near;
  trueColour.createFromBitmap(filled(3, 3, rgb(50, 50, 50)));
  near.createFromBitmap(filled(1, 1, rgb(90, 90, 90)));
  ScreenPoint point;
  EXPECT_TRUE(capture.matchTemplate(trueColour, near, point));
  EXPECT_EQ(point, (ScreenPoint{0, 0}));
}

}  // namespace
}  // namespace vantro

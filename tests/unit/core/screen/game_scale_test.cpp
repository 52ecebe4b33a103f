#include "core/screen/game_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "core/app/view/status_texts.h"
#include "core/image/bitmap_cut.h"
#include "core/image/cx_image.h"
#include "core/image/resample.h"
#include "core/screen/game_layout.h"
#include "core/screen/game_scale_finder.h"
#include "core/screen/game_screen.h"
#include "core/screen/smoothed_text.h"
#include "core/screen/template_matcher.h"
#include "platform/fake/fake_desktop.h"
#include "unit/core/image/filled_bitmap.h"

namespace vantro {
namespace {

using namespace layout;

constexpr std::uint32_t FRAME = rgb(44, 62, 112);
constexpr std::uint32_t WHITE = rgb(255, 255, 255);
constexpr std::uint32_t SKY = rgb(170, 215, 248);
constexpr std::uint32_t GREEN = rgb(71, 216, 81);
// The anchor of the drawn game page, as the practice page puts it.
constexpr ScreenPoint PAGE_ANCHOR{352, 400};

using testing::filled;

void fill(Bitmap& b, const Rect& r, std::uint32_t colour) {
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) b.setPixel(x, y, colour);
}

// A game page at 100 %: the frame, the sky panel in its white rim where the game has it, and a
// green block on the sky.
Bitmap gamePage() {
  Bitmap page = filled(920, 520, FRAME);
  const int left = PAGE_ANCHOR.x + SKY_RIM_LEFT, top = PAGE_ANCHOR.y + SKY_RIM_TOP;
  fill(page, {left, top, left + SKY_RIM_WIDTH - 1, top + 446}, WHITE);
  fill(page, {left + 2, top + 2, left + SKY_RIM_WIDTH - 3, top + 444}, SKY);
  fill(page, {100, 150, 159, 209}, GREEN);
  return page;
}

// The page as a browser draws it at a scale: smoothed (bilinear), at the window's top-left.
Bitmap drawnAt(const Bitmap& page, double scale) {
  return resampleRegion(page, {0, 0, page.width(), page.height()}, scale, ResampleFilter::Triangle);
}

TEST(GameScaleTest, MapsGamePixelsToTheWindowPixelsUnderThem) {
  const GameScale unit;
  EXPECT_TRUE(unit.isUnit());
  EXPECT_EQ(unit.percent(), 100);
  EXPECT_EQ(unit.toWindow(ScreenPoint{12, 34}), (ScreenPoint{12, 34}));
  EXPECT_EQ(unit.toWindow(Rect{1, 2, 3, 4}), (Rect{1, 2, 3, 4}));

  struct Case {
    GameScale scale;
    ScreenPoint game;
    ScreenPoint window;
    Rect gameRect;
    Rect windowRect;
    int percent;
  };
  const Case cases[] = {
      // Game pixel 10 covers window 15..16.5 at 1.5: its centre 15.75.
      {{1.5, 0, 0}, {10, 10}, {15, 15}, {10, 10, 11, 11}, {15, 15, 17, 17}, 150},
      {{2.0, 7.5, 3.0}, {0, 0}, {8, 4}, {0, 0, 0, 0}, {8, 3, 8, 4}, 200},
      {{0.67, 100, 50}, {300, 300}, {301, 251}, {0, 0, 2, 2}, {100, 50, 101, 51}, 67},
      {{1.125, 0, 0}, {8, 0}, {9, 0}, {8, 0, 15, 0}, {9, 0, 17, 0}, 113},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale.factor);
    EXPECT_FALSE(c.scale.isUnit());
    EXPECT_EQ(c.scale.toWindow(c.game), c.window);
    EXPECT_EQ(c.scale.toWindow(c.gameRect), c.windowRect);
    EXPECT_EQ(c.scale.percent(), c.percent);
  }
  // A game pixel smaller than a window pixel still gives a rectangle to click.
  const Rect tiny = GameScale{0.5, 0.2, 0.2}.toWindow(Rect{3, 3, 3, 3});
  EXPECT_LE(tiny.left, tiny.right);
  EXPECT_LE(tiny.top, tiny.bottom);
}

TEST(GameScaleTest, TheStatusLineNamesAScaleOtherThanOneHundredPercent) {
  EXPECT_EQ(monitoringText(100), "Monitoring game...");
  EXPECT_EQ(monitoringText(150), "Monitoring game (150 %)");
  EXPECT_EQ(monitoringText(GameScale{1.125, 0, 0}.percent()), "Monitoring game (113 %)");
}

TEST(GameScaleTest, FindsTheScaleAndPlaceFromTheSkyPanel) {
  const Bitmap page = gamePage();
  for (double scale : {0.5, 0.67, 0.8, 0.9, 1.1, 1.125, 1.25, 1.333, 1.5, 2.0, 2.5, 3.0}) {
    SCOPED_TRACE(scale);
    const auto found = findGameScale(drawnAt(page, scale));
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->factor, scale, 0.001 * scale);
    // Game picture pixel (0, 0) lies where the page's pixel anchor - picture anchor does.
    EXPECT_NEAR(found->originX, (PAGE_ANCHOR.x - GAME_PICTURE_ANCHOR.x) * scale, 0.25);
    EXPECT_NEAR(found->originY, (PAGE_ANCHOR.y - GAME_PICTURE_ANCHOR.y) * scale, 0.25);
  }
  // Pixel for pixel the answer is the unit scale, which changes nothing.
  const auto unit = findGameScale(page);
  ASSERT_TRUE(unit.has_value());
  EXPECT_TRUE(unit->isUnit());
}

// A window picture holds the window's caption over the game: a white or light grey bar wider
// than the panel is no sky, nor is a light blue line across it, and the game below it is found
// where it lies.
TEST(GameScaleTest, FindsTheScaleBelowALightCaptionWiderThanThePanel) {
  constexpr int CAPTION = 22;
  for (const std::uint32_t caption : {WHITE, rgb(228, 227, 225), rgb(240, 244, 250)}) {
    for (const double scale : {0.8, 1.25, 1.5, 2.0}) {
      SCOPED_TRACE(::testing::Message() << std::hex << caption << std::dec << " at " << scale);
      const Bitmap drawn = drawnAt(gamePage(), scale);
      Bitmap window = filled(drawn.width() + 6, drawn.height() + CAPTION + 3, FRAME);
      fill(window, {0, 0, window.width() - 1, CAPTION - 1}, caption);
      // An active caption's highlight: a few rows of light sky blue across the whole width.
      fill(window, {0, 3, window.width() - 1, 5}, rgb(173, 211, 255));
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
          window.setPixel(x + 3, y + CAPTION, drawn.pixel(x, y));
      const auto found = findGameScale(window);
      ASSERT_TRUE(found.has_value());
      EXPECT_NEAR(found->factor, scale, 0.001 * scale);
      EXPECT_NEAR(found->originX, 3 + (PAGE_ANCHOR.x - GAME_PICTURE_ANCHOR.x) * scale, 0.25);
      EXPECT_NEAR(found->originY, CAPTION + (PAGE_ANCHOR.y - GAME_PICTURE_ANCHOR.y) * scale, 0.25);
    }
  }
}

// The page in a browser window whose light toolbar and tab strip, wider than the sky panel, lie
// above it: the panel is still found below them, at each scale.
TEST(GameScaleTest, FindsThePanelBelowWiderLightRunsOfTheBrowser) {
  const Bitmap page = gamePage();
  for (double scale : {0.9, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    const Bitmap drawn = drawnAt(page, scale);
    constexpr int TOOLBAR = 130;
    Bitmap window = filled(drawn.width() + 120, drawn.height() + TOOLBAR + 20, rgb(240, 240, 240));
    // A white address bar with grey icons either side, a white tab, as a browser draws them.
    fill(window, {60, 50, window.width() - 60, 90}, WHITE);
    fill(window, {10, 8, 260, 40}, WHITE);
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        window.setPixel(x + 4, y + TOOLBAR, drawn.pixel(x, y));
    const auto found = findGameScale(window);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->factor, scale, 0.001 * scale);
    EXPECT_NEAR(found->originX, 4 + (PAGE_ANCHOR.x - GAME_PICTURE_ANCHOR.x) * scale, 0.25);
    EXPECT_NEAR(found->originY, TOOLBAR + (PAGE_ANCHOR.y - GAME_PICTURE_ANCHOR.y) * scale, 0.25);
  }
}

TEST(GameScaleTest, BringsFlatColoursBackExactly) {
  const Bitmap page = gamePage();
  for (double scale : {0.67, 0.9, 1.25, 1.5, 2.0, 2.5}) {
    SCOPED_TRACE(scale);
    const auto found = findGameScale(drawnAt(page, scale));
    ASSERT_TRUE(found.has_value());
    const Bitmap game = gamePicture(drawnAt(page, scale), *found);
    ASSERT_EQ(game.width(), GAME_PICTURE_WIDTH);
    ASSERT_EQ(game.height(), GAME_PICTURE_HEIGHT);
    const int dx = GAME_PICTURE_ANCHOR.x - PAGE_ANCHOR.x,
              dy = GAME_PICTURE_ANCHOR.y - PAGE_ANCHOR.y;
    // The green block, away from its edges, and the sky beside it.
    for (int y = 153; y <= 206; ++y)
      for (int x = 103; x <= 156; ++x)
        ASSERT_EQ(game.pixel(x + dx, y + dy), GREEN) << x << ',' << y;
    EXPECT_EQ(game.pixel(200 + dx, 300 + dy), SKY);
  }
}

TEST(GameScaleTest, SeesNoGameWhereNoSkyPanelIs) {
  std::mt19937 random(7);
  Bitmap noise(1200, 800);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random() & 0xFFFFFF);
  // A light blue banner as wide as the panel but not as high; a panel four times too wide; a
  // light page from edge to edge.
  Bitmap banner = filled(1200, 800, FRAME);
  fill(banner, {100, 100, 600, 140}, SKY);
  Bitmap tooWide = filled(1600, 1000, FRAME);
  fill(tooWide, {10, 10, 10 + 4 * SKY_RIM_WIDTH, 900}, SKY);
  Bitmap lightPage = filled(1000, 700, SKY);
  for (const Bitmap* picture : {&noise, &banner, &tooWide, &lightPage})
    EXPECT_FALSE(findGameScale(*picture).has_value());
}

TEST(GameScaleTest, GameScreenLocatesNothingOnASkyPanelWithoutTheGame) {
  // The sky panel alone at 150 %: the scale is seen, but no anchor lies where the sky puts it.
  FakeDesktop desktop;
  const Bitmap drawn = drawnAt(gamePage(), 1.5);
  desktop.setScreenSize({drawn.width() + 1, drawn.height() + 1});
  FakeWindow window;
  window.title = "Game";
  window.className = "Chromium";
  window.rect = {0, 0, drawn.width(), drawn.height()};
  window.picture = drawn;
  desktop.setFocusedWindow(desktop.addWindow(std::move(window)));
  GameScreenRecords records;
  GameScreen screen(desktop, desktop.clock(), records);
  for (int call = 0; call < 2 * SEARCH_PHASE_COUNT; ++call) {
    EXPECT_FALSE(screen.readSnapshot().located);
    EXPECT_TRUE(screen.located().scale.isUnit());
  }
}

TEST(SmoothedMatchTest, ToleratesSmoothedEdgesButNotAnotherPicture) {
  // An orange edge and a yellow body, as the play-again button's edge template.
  Bitmap templ = filled(7, 25, rgb(254, 226, 2));
  fill(templ, {0, 0, 1, 24}, rgb(255, 150, 0));
  Bitmap image = filled(40, 40, rgb(20, 30, 70));
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 7; ++x) image.setPixel(10 + x, 8 + y, templ.pixel(x, y));
  // Smoothed: the column where orange meets yellow is half of each.
  for (int y = 8; y < 33; ++y) image.setPixel(12, y, rgb(254, 188, 1));
  const SmoothedRule rule{SMOOTHED_NEAR, SMOOTHED_FAR, SMOOTHED_NEAR_SHARE};
  EXPECT_FALSE(findTemplate(PixelView::of(image), PixelView::of(templ), 25).has_value());
  const auto found = findTemplateSmoothed(PixelView::of(image), PixelView::of(templ), rule);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, (ScreenPoint{10, 8}));
  // Yellow alone, without the orange edge, is not the template.
  const Bitmap yellow = filled(40, 40, rgb(254, 226, 2));
  EXPECT_FALSE(findTemplateSmoothed(PixelView::of(yellow), PixelView::of(templ), rule));
}

// The play-again edge (two orange columns) drawn at 67 % and brought back: its closest place is
// where it was drawn; a panel without it has no place close enough.
TEST(SmoothedMatchTest, AThinEdgeDrawnSmallerIsFoundAtItsClosestPlace) {
  Bitmap templ = filled(7, 25, rgb(254, 226, 2));
  fill(templ, {0, 0, 1, 24}, rgb(255, 150, 0));
  Bitmap page = filled(60, 60, rgb(20, 30, 70));
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 7; ++x) page.setPixel(21 + x, 18 + y, templ.pixel(x, y));
  fill(page, {28, 18, 40, 42}, rgb(254, 226, 2));
  const double scale = 0.67;
  const Bitmap back = resampleGrid(drawnAt(page, scale), {0, 0, scale}, 60, 60);
  const auto found =
      findTemplateClosest(PixelView::of(back), PixelView::of(templ), BUTTON_EDGE_MEAN_SMOOTHED);
  ASSERT_TRUE(found.has_value());
  EXPECT_LE(std::abs(found->x - 21), 1);
  EXPECT_LE(std::abs(found->y - 18), 1);
  const Bitmap panel = filled(60, 60, rgb(20, 30, 70));
  EXPECT_FALSE(
      findTemplateClosest(PixelView::of(panel), PixelView::of(templ), BUTTON_EDGE_MEAN_SMOOTHED));
}

// A sand bag (a tan box in a one-pixel brown rim, a darker diagonal) on the sky drawn at 67 %
// and brought back: its rim melts into the sky, its inside is found at its closest place; a
// yellow balloon's body is not that close to it.
TEST(SmoothedMatchTest, ASandBagDrawnSmallerIsFoundByItsInside) {
  constexpr std::uint32_t TAN = rgb(232, 200, 150), BROWN = rgb(150, 110, 60);
  Bitmap bag = filled(10, 9, BROWN);
  fill(bag, {1, 1, 8, 7}, TAN);
  for (int i = 0; i < 5; ++i) bag.setPixel(2 + i, 6 - i, rgb(200, 165, 110));
  const Bitmap inside = cutRegion(bag, 1, 1, 8, 7);
  Bitmap page = filled(60, 40, SKY);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 10; ++x) page.setPixel(13 + x, 11 + y, bag.pixel(x, y));
  fill(page, {36, 5, 55, 35}, rgb(202, 191, 69));
  const double scale = 0.67;
  const Bitmap back = resampleGrid(drawnAt(page, scale), {0, 0, scale}, 60, 40);
  const auto found =
      findTemplateClosest(PixelView::of(back), PixelView::of(inside), ITEM_INSIDE_MEAN_SMOOTHED);
  ASSERT_TRUE(found.has_value());
  EXPECT_LE(std::abs(found->x - 14), 1);
  EXPECT_LE(std::abs(found->y - 12), 1);
  const Bitmap balloon = cutRegion(back, 30, 0, 59, 39);
  EXPECT_FALSE(findTemplateClosest(PixelView::of(balloon), PixelView::of(inside),
                                   ITEM_INSIDE_MEAN_SMOOTHED));
}

// Of the places within the limit the closest wins, the first in reading order among equals; a
// template larger than the image or a negative limit has none.
TEST(SmoothedMatchTest, TheClosestPlaceIsTheOneWithTheLeastDifference) {
  const Bitmap templ = filled(2, 2, rgb(100, 100, 100));
  Bitmap image = filled(8, 4, rgb(130, 130, 130));
  fill(image, {1, 0, 2, 1}, rgb(110, 110, 110));
  fill(image, {5, 2, 6, 3}, rgb(104, 104, 104));
  struct Case {
    int limit;
    std::optional<ScreenPoint> want;
  };
  for (const Case& c : {Case{30, ScreenPoint{5, 2}}, Case{4, ScreenPoint{5, 2}},
                        Case{3, std::nullopt}, Case{-1, std::nullopt}}) {
    SCOPED_TRACE(c.limit);
    EXPECT_EQ(findTemplateClosest(PixelView::of(image), PixelView::of(templ), c.limit), c.want);
  }
  const Bitmap twins = filled(6, 2, rgb(100, 100, 100));
  EXPECT_EQ(findTemplateClosest(PixelView::of(twins), PixelView::of(templ), 0),
            (ScreenPoint{0, 0}));
  EXPECT_FALSE(findTemplateClosest(PixelView::of(templ), PixelView::of(twins), 255));
}

// A smoothed template on a picture drawn pixel for pixel: a look-alike above passes first, the
// closest place anywhere is the one asked for, and a place marked found no longer passes.
TEST(SmoothedMatchTest, ASmoothedTemplateCountsItsClosestPlaceAndNoMarkedOne) {
  const Bitmap templ = filled(5, 5, rgb(40, 200, 40));
  Bitmap image = filled(14, 8, rgb(200, 200, 200));
  fill(image, {1, 0, 5, 4}, rgb(50, 210, 50));
  fill(image, {8, 3, 12, 7}, rgb(44, 204, 44));
  SmoothedRule rule{SMOOTHED_TEMPLATE_NEAR, SMOOTHED_TEMPLATE_FAR, SMOOTHED_TEMPLATE_NEAR_SHARE};
  EXPECT_EQ(findTemplateSmoothed(PixelView::of(image), PixelView::of(templ), rule),
            (ScreenPoint{1, 0}));
  rule.closestAnywhere = true;
  EXPECT_EQ(findTemplateSmoothed(PixelView::of(image), PixelView::of(templ), rule),
            (ScreenPoint{8, 3}));
  // The marking green lies within the rule's reach of a green template.
  image.setPixel(10, 5, rgb(0, 255, 0));
  EXPECT_EQ(findTemplateSmoothed(PixelView::of(image), PixelView::of(templ), rule),
            (ScreenPoint{8, 3}));
  rule.spoiltBy = std::array<std::uint8_t, 3>{0, 255, 0};
  EXPECT_EQ(findTemplateSmoothed(PixelView::of(image), PixelView::of(templ), rule),
            (ScreenPoint{1, 0}));
}

TEST(SmoothedTextTest, DigitsBecomeTextOrPanelByWhichTheyAreNearer) {
  Bitmap picture = filled(10, 5, rgb(26, 36, 74));
  picture.setPixel(2, 2, rgb(200, 205, 220));  // mostly ink
  picture.setPixel(3, 2, rgb(90, 100, 130));   // mostly panel
  picture.setPixel(4, 2, WHITE);
  picture.setPixel(9, 4, rgb(200, 205, 220));  // outside the rectangle
  sharpenText(picture, {1, 1, 8, 3}, WHITE);
  EXPECT_EQ(picture.pixel(2, 2), WHITE);
  EXPECT_EQ(picture.pixel(3, 2), rgb(26, 36, 74));
  EXPECT_EQ(picture.pixel(4, 2), WHITE);
  EXPECT_EQ(picture.pixel(9, 4), rgb(200, 205, 220));
}

// The result screen at 150 % read as the statistics read it: located, then read again from a
// fresh picture of the window while the numbers settle. Each fresh picture is brought back to
// game pixels as a read's is; read as window pixels its numbers were nothing.
TEST(GameScaleTest, AFreshWindowPictureReadsTheResultScreenAtItsScale) {
  CxImage page;
  ASSERT_TRUE(page.loadImageFile(std::filesystem::path(VANTRO_SOURCE_DIR) /
                                 "tests/unit/tools/vantro-practice/pages/ordinary-result.png"));
  const Bitmap drawn = drawnAt(page.makeBitmap(), 1.5);
  FakeDesktop desktop;
  desktop.setScreenSize({drawn.width() + 1, drawn.height() + 1});
  FakeWindow window;
  window.title = "Game";
  window.className = "Chromium";
  window.rect = {0, 0, drawn.width(), drawn.height()};
  window.picture = drawn;
  desktop.setFocusedWindow(desktop.addWindow(std::move(window)));
  GameScreenRecords records;
  GameScreen screen(desktop, desktop.clock(), records);
  bool located = false;
  for (int call = 0; call <= SEARCH_PHASE_COUNT && !located; ++call)
    located = screen.readSnapshot().located;
  ASSERT_TRUE(located);
  ASSERT_NEAR(screen.located().scale.factor, 1.5, 0.01);
  // The page's query: score=777&tokens=8.
  EXPECT_EQ(screen.readScore(), 777);
  EXPECT_EQ(screen.readTokensWon(), 8);
  for (int retake = 0; retake < 2; ++retake) {
    screen.retakeWindowPicture();
    EXPECT_EQ(screen.readScore(), 777) << "retake " << retake;
    EXPECT_EQ(screen.readTokensWon(), 8) << "retake " << retake;
  }
}

// Brought back from another scale a stroke one pixel wide may keep a third of its ink, and a gap
// of one pixel between two strokes take more than half: each is told by its neighbours across.
TEST(SmoothedTextTest, ThinStrokesAndGapsAreToldByTheirNeighbours) {
  const std::uint32_t PANEL = rgb(26, 36, 74);
  const std::uint32_t FAINT = rgb(100, 111, 135);   // about a third of the way to white
  const std::uint32_t STRONG = rgb(163, 169, 187);  // about three fifths of the way
  struct Case {
    const char* name;
    std::uint32_t left, middle, right;  // a row of three in the middle of the panel
    std::uint32_t above;                // the pixels above and below the middle one
    bool middleIsText;
  };
  const Case cases[] = {
      {"a faint stroke down, panel either side", PANEL, FAINT, PANEL, FAINT, true},
      {"a faint stroke across, panel above and below", FAINT, FAINT, FAINT, PANEL, true},
      {"a faint edge beside a stroke", PANEL, FAINT, WHITE, FAINT, false},
      {"a gap between two strokes", WHITE, STRONG, WHITE, STRONG, false},
      {"a strong stroke beside the panel", PANEL, STRONG, PANEL, STRONG, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap picture = filled(9, 7, PANEL);
    picture.setPixel(3, 3, c.left);
    picture.setPixel(4, 3, c.middle);
    picture.setPixel(5, 3, c.right);
    picture.setPixel(4, 2, c.above);
    picture.setPixel(4, 4, c.above);
    sharpenText(picture, {0, 0, 8, 6}, WHITE);
    EXPECT_EQ(picture.pixel(4, 3), c.middleIsText ? WHITE : PANEL);
  }
}

}  // namespace
}  // namespace vantro

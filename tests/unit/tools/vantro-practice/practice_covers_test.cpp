// What the host lays over its game: shown and hidden at the times the query gives, every press
// on one counted and kept from the game, the advertisement's close button working only once it
// shows, and the overlays drawn in none of the game's colours.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "practice_covers.h"
#include "practice_geometry.h"

namespace vantro::practice {
namespace {

// With banner=1000,500,2000 the banner first shows at 1000 for 500 ms and then every 2000 ms
// (3000, 5000); with still=300 the box appears at 300 and stays.
TEST(PracticeHostCoversTest, ShowsAndHidesEachOverlayAtItsTimes) {
  const PracticeCovers covers(parseOptions("banner=1000,500,2000&still=300", 0), 0);
  const struct {
    double now;
    const char* covered;
  } steps[] = {
      {0, ""},
      {299, ""},
      {300, "still"},
      {1000, "banner+still"},
      {1499, "banner+still"},
      {1500, "still"},
      {2999, "still"},
      {3000, "banner+still"},
      {3600, "still"},
      {5000, "banner+still"},
  };
  // Updates go to a copy because the original is const.
  PracticeCovers running = covers;
  for (const auto& step : steps) {
    running.update(step.now);
    EXPECT_EQ(running.coveredText(), step.covered) << step.now;
  }
  // A tick that comes late shows and hides what was due meanwhile, on the first showing's beat.
  PracticeCovers late(parseOptions("banner=1000,500,2000", 0), 0);
  late.update(1600);
  EXPECT_EQ(late.coveredText(), "");
  late.update(3100);
  EXPECT_EQ(late.coveredText(), "banner");
  late.update(3500);
  EXPECT_EQ(late.coveredText(), "");
  EXPECT_EQ(late.history().size(), 2U);
}

// ad= takes game numbers or "all"; an empty or malformed list shows the advertisement before no
// game.
TEST(PracticeHostCoversTest, ShowsTheAdvertisementBeforeTheChosenGames) {
  const struct {
    const char* query;
    std::set<int> games;
  } cases[] = {{"ad=2,3", {2, 3}}, {"ad=all", {1, 2, 3, 4}}, {"", {}}, {"ad=0,x", {}}};
  for (const auto& c : cases) {
    for (int game = 1; game <= 4; ++game) {
      PracticeCovers covers(parseOptions(c.query, 0), 0);
      covers.beforeGame(game, 0);
      EXPECT_EQ(covers.shown(CoverKind::AD), c.games.contains(game)) << c.query << " " << game;
    }
  }
  // Shown at 100 with adtime=3000, the advertisement is gone at 3100; adtime=0 keeps it until it
  // is closed.
  PracticeCovers timed(parseOptions("ad=1&adtime=3000&adclose=1500", 0), 0);
  timed.beforeGame(1, 100);
  timed.update(3099);
  EXPECT_TRUE(timed.shown(CoverKind::AD));
  timed.update(3100);
  EXPECT_FALSE(timed.shown(CoverKind::AD));
  PracticeCovers lasting(parseOptions("ad=1&adtime=0", 0), 0);
  lasting.beforeGame(1, 0);
  lasting.update(600000);
  EXPECT_TRUE(lasting.shown(CoverKind::AD)) << "0: until closed";
}

// press returns true when an overlay takes the press, so the game never sees it. A press 10 ms
// after the banner appeared is counted but not settled.
TEST(PracticeHostCoversTest, TakesEveryPressOnAnOverlayAndItsButtonsCloseIt) {
  const PracticeOptions options = parseOptions("ad=1&adclose=1500&adtime=0&banner=0", 0);
  PracticeCovers covers(options, 0);
  const CoverRect banner = coverRect(CoverKind::BANNER, options);
  // The banner covers the three left columns of large balloons and the strings below them.
  EXPECT_TRUE(banner.holds(LARGE_GRID.firstX + 2 * LARGE_GRID.pitch + LARGE_GRID.radius,
                           LARGE_GRID.firstY + 6 * LARGE_GRID.pitch + LARGE_GRID.radius + 8));
  EXPECT_FALSE(banner.holds(LARGE_GRID.firstX + 3 * LARGE_GRID.pitch - LARGE_GRID.radius,
                            LARGE_GRID.firstY));
  EXPECT_TRUE(covers.press(LARGE_GRID.firstX, LARGE_GRID.firstY, 10));
  EXPECT_EQ(covers.settledPresses(), 0) << "a press in the banner's first moments";
  EXPECT_FALSE(covers.press(LARGE_GRID.firstX + 4 * LARGE_GRID.pitch, LARGE_GRID.firstY, 10))
      << "beside the banner the game takes the press";
  EXPECT_EQ(covers.presses(), 1);

  covers.beforeGame(1, 100);
  const CoverRect close = closingParts(CoverKind::AD).front();
  // The centre of the advertisement's first closing part.
  const int x = (close.left + close.right) / 2, y = (close.top + close.bottom) / 2;
  EXPECT_TRUE(covers.press(x, y, 1000));
  EXPECT_TRUE(covers.shown(CoverKind::AD)) << "the close button does not show yet";
  // Shown at 100 with adclose=1500, it becomes closable at 1600. The press at 1000 is taken but
  // leaves it open.
  EXPECT_FALSE(covers.closable(1599));
  EXPECT_TRUE(covers.closable(1600));
  EXPECT_TRUE(covers.press(x, y, 1600));
  EXPECT_FALSE(covers.shown(CoverKind::AD));
  EXPECT_TRUE(covers.shown(CoverKind::BANNER));
  EXPECT_EQ(covers.presses(), 3);
  // Both presses on the advertisement came 900 ms or more after it showed, unlike the banner press
  // at 10 ms, so only those two are settled.
  EXPECT_EQ(covers.settledPresses(), 2) << "the presses on the advertisement shown 900 ms";

  // Any one of the still box's closing parts closes it; the press at (300, 200) lands on its body
  // and is taken without closing it.
  for (const CoverRect& button : closingParts(CoverKind::STILL)) {
    PracticeCovers box(parseOptions("still=0", 0), 0);
    EXPECT_TRUE(box.press(300, 200, 5)) << "the box's body";
    EXPECT_TRUE(box.shown(CoverKind::STILL));
    EXPECT_TRUE(box.press(button.left + 1, button.top + 1, 5));
    EXPECT_FALSE(box.shown(CoverKind::STILL));
    EXPECT_EQ(box.presses(), 2);
  }
}

// The frame starts with every pixel at 0, so any non-zero pixel outside the banner means the
// drawing spilled over.
TEST(PracticeHostCoversTest, DrawsTheOverlaysInNoneOfTheGamesColours) {
  const PracticeOptions options = parseOptions("banner=0&bannercols=2", 0);
  PracticeCovers covers(options, 0);
  Bitmap frame(CANVAS_WIDTH, CANVAS_HEIGHT);
  drawCovers(frame, covers, options, 0);
  const CoverRect banner = coverRect(CoverKind::BANNER, options);
  for (int y = 0; y < CANVAS_HEIGHT; ++y) {
    for (int x = 0; x < CANVAS_WIDTH; ++x) {
      const std::uint32_t c = frame.pixel(x, y);
      if (!banner.holds(x, y)) {
        ASSERT_EQ(c, 0U) << "drawn outside the banner at " << x << "," << y;
      } else {
        // Light and nearly grey: no balloon, crate or button colour.
        const int low = std::min({redOf(c), greenOf(c), blueOf(c)});
        const int high = std::max({redOf(c), greenOf(c), blueOf(c)});
        // Every channel must be at least 170 and the channels at most 40 apart, which gives light,
        // nearly grey pixels.
        ASSERT_GE(low, 170) << x << "," << y;
        ASSERT_LE(high - low, 40) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace vantro::practice

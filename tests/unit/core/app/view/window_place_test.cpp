/*
 * Checks keepOnVisibleMonitor, which moves a window rectangle only as far as needed to keep its
 * title bar within reach on some monitor's usable area, and the x,y text a window place is stored
 * as. Rectangles are left, top, right, bottom, and the test windows are 235 x 362. The last test
 * stores the place in the options file through CConfig and shows that saving the options keeps
 * that extra line.
 */
#include "core/app/view/window_place.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/config/config.h"
#include "unit/core/config/temp_folder.h"

namespace vantro {
namespace {

// Two monitors side by side, the left one with a task bar 40 pixels high at its bottom; the
// right one 1280 x 1024 and lower by 100 pixels.
const PixelBounds LEFT{0, 0, 1920, 1040};
// The right monitor covers y 100 to 1124, so the band above y 100 at x 1920 to 3200 lies on no
// monitor.
const PixelBounds RIGHT{1920, 100, 3200, 1124};

struct PlaceCase {
  const char* what;
  PixelBounds window;
  std::vector<PixelBounds> monitors;
  PixelBounds expected;
};

TEST(WindowPlaceTest, KeepsTheWindowWithinReachOfTheMouse) {
  const std::vector<PixelBounds> both = {LEFT, RIGHT};
  // Worked cases: at x 3160 only 40 pixels of title bar remain on the right monitor, so the window
  // is moved to end at its edge, 3200 - 235 = 2965, while at x 3100 the 100 pixels left are
  // enough; under the task bar at y 1045 it is lifted so its bottom meets 1040, top 1040 - 362 =
  // 678; with no monitors known the rectangle is returned unchanged.
  const std::vector<PlaceCase> cases = {
      {"wholly on a monitor", {100, 200, 335, 562}, both, {100, 200, 335, 562}},
      {"on the second monitor", {2000, 300, 2235, 662}, both, {2000, 300, 2235, 662}},
      {"across both monitors", {1800, 300, 2035, 662}, both, {1800, 300, 2035, 662}},
      {"partly off the right edge, title bar still in reach",
       {3100, 300, 3335, 662},
       both,
       {3100, 300, 3335, 662}},
      {"bottom below the task bar, top in reach",
       {100, 900, 335, 1262},
       both,
       {100, 900, 335, 1262}},
      {"only a sliver of the title bar on the monitor: pulled in",
       {3160, 300, 3395, 662},
       both,
       {2965, 300, 3200, 662}},
      {"title bar above every monitor: pulled down",
       {100, -30, 335, 332},
       both,
       {100, 0, 335, 362}},
      {"title bar in the gap above the lower monitor: moved onto it",
       {2500, 20, 2735, 382},
       both,
       {2500, 100, 2735, 462}},
      {"on a monitor that was unplugged: onto the nearest",
       {3500, 400, 3735, 762},
       both,
       {2965, 400, 3200, 762}},
      {"far left of everything", {-5000, 500, -4765, 862}, both, {0, 500, 235, 862}},
      {"under the task bar: lifted onto the usable area",
       {100, 1045, 335, 1407},
       both,
       {100, 678, 335, 1040}},
      {"larger than the monitor: its top-left corner on it",
       {-50, -50, 1000, 900},
       {{0, 0, 800, 600}},
       {0, 0, 1050, 950}},
      {"no monitor known: left alone",
       {-5000, -5000, -4765, -4638},
       {},
       {-5000, -5000, -4765, -4638}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(keepOnVisibleMonitor(c.window, c.monitors), c.expected);
  }
}

// Parsing accepts only the exact shape the writer produces, two decimal integers joined by a
// comma; the empty, one-number, trailing-character, non-numeric, wrong-separator and out-of-range
// texts all give nullopt.
TEST(WindowPlaceTest, ReadsOnlyTheTextItWrites) {
  EXPECT_EQ(windowPlaceText({-1200, 35}), "-1200,35");
  EXPECT_EQ(parseWindowPlace("-1200,35"), (DesktopPoint{-1200, 35}));
  EXPECT_EQ(parseWindowPlace("0,0"), (DesktopPoint{0, 0}));
  for (const char* damaged : {"", "12", "12,", ",5", "12,5x", "a,b", "12;5", "99999999999,1"}) {
    SCOPED_TRACE(damaged);
    EXPECT_FALSE(parseWindowPlace(damaged).has_value());
  }
}

// The file starts with a [SPEED] section; the place goes under its own section and key, loading
// still finds the speed, and rewriting the speed from 7 to 3 leaves the place line readable as
// 40,60.
TEST(WindowPlaceTest, IsRememberedInTheOptionsFileBesideTheOptions) {
  test_support::TempFolder folder;
  const std::string path = folder.file("Quillet.ini");
  test_support::writeFile(path, "[SPEED]\nPlaySpeed:=7\n");
  CConfig config(path);
  EXPECT_TRUE(
      config.writeString(WINDOW_PLACE_SECTION, WINDOW_PLACE_KEY, windowPlaceText({40, 60})));
  Options options;
  config.loadOptions(options);
  EXPECT_EQ(options.PlaySpeed, 7);
  // Saving the options keeps the place.
  options.PlaySpeed = 3;
  EXPECT_TRUE(config.saveOptions(options).written);
  EXPECT_EQ(parseWindowPlace(config.getString(WINDOW_PLACE_SECTION, WINDOW_PLACE_KEY, "")),
            (DesktopPoint{40, 60}));
}

}  // namespace
}  // namespace vantro

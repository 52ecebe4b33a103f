// The carried artwork templates against the practice page they were cut from: each is found
// where the page draws it, the ones searched in a marking loop cannot match a marked spot, and
// cutting them again from the unchanged page gives the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/screen/screen_capture.h"
#include "core/screen/template_store.h"
#include "platform/fake/fake_desktop.h"
#include "practice/practice_page.h"
#include "prerequisite.h"

namespace vantro::testing {
namespace {

// Anchor coordinates in page pixels; every region and expected centre below is an offset from
// them.
constexpr int AX = PRACTICE_ANCHOR.x;
constexpr int AY = PRACTICE_ANCHOR.y;

// Top rows the fragments are cut from; the same boards as tools/practice/cut-templates.sh.
const std::string LARGE_BOARD = "31452o3" + std::string(42, '1');
// Each board is one 7-cell top row followed by 42 '1's, giving 49 cells. In LARGE_BOARD the 'o' in
// column 5 is the crate that template 214 is expected at, largeX(5).
const std::string SMALL_BOARD = "2341512" + std::string(42, '1');

// One template that the reader should find at one spot. The tolerance is set on the capture before
// each search, because the capture keeps its last setting.
struct Placement {
  int id;
  int tolerance;  // the tolerance the reader searches it with
  Rect region;    // where the reader searches it
  ScreenPoint centre;
};

// One screen of the page and the templates drawn on it.
struct ScreenPlacements {
  const char* name;
  std::string query;
  std::vector<Placement> placements;
};

void PrintTo(const ScreenPlacements& s, std::ostream* os) {
  *os << s.query;
}

// Spans page pixels 0..919 by 0..519, which suggests the search rectangles treat right and bottom
// as inclusive.
const Rect WHOLE{0, 0, PRACTICE_WIDTH - 1, PRACTICE_HEIGHT - 1};
// With the anchor at (352, 400) the strip covers x 30..336 and y 125..161, a band around
// FRAGMENT_Y = 143 that holds the top row's balloon centres.
const Rect STRIP{AX - 322, AY - 275, AX - 16, AY - 239};
const Rect GREEN_BUTTON{AX + 372, AY - 42, AX + 532, AY - 16};
const Rect LOWER_BUTTON{AX + 7, AY + 8, AX + 83, AY + 33};
const Rect FACEBOOK_LETTERING{AX + 362, AY - 45, AX + 532, AY - 12};
const Rect FRAMED_BUTTON{AX + 84, AY - 98, AX + 193, AY - 72};

// Column centres on the large board, 45 pixels apart: column 0 is at x 55 and column 5 at 280. On
// the small board they are 35 apart, with column 0 at 85.
int largeX(int column) {
  return AX - 297 + 45 * column;
}
int smallX(int column) {
  return AX - 267 + 35 * column;
}
constexpr int FRAGMENT_Y = AY - 257;

// SetUp skips the test when Chromium or ImageMagick is missing. The capture searches the rendered
// picture set through setWindowSnapshot, not a real window.
class PracticeTemplateTest : public ::testing::TestWithParam<ScreenPlacements> {
 protected:
  void SetUp() override { VANTRO_REQUIRE_PREREQUISITE(page.available(), page.missing()); }
  PracticePage page;
  FakeDesktop desktop;
  ScreenCapture capture{desktop};
};

// The first match in the region the reader searches is the place the page drew the template.
TEST_P(PracticeTemplateTest, FoundWhereThePageDrawsThem) {
  const ScreenPlacements& screen = GetParam();
  const PracticeRender render = page.render(screen.query);
  ASSERT_FALSE(render.picture.empty());
  capture.setWindowSnapshot(render.picture);
  // Each placement searches its own region. A found centre must equal the expected one exactly,
  // with no pixel of slack.
  for (const Placement& p : screen.placements) {
    SCOPED_TRACE("template " + std::to_string(p.id));
    ASSERT_TRUE(capture.templates().has(p.id)) << capture.templates().problem(p.id);
    capture.setMatchTolerance(p.tolerance);
    ScreenPoint found;
    EXPECT_TRUE(capture.findResourceTemplate(p.id, found, p.region.left, p.region.top,
                                             p.region.right, p.region.bottom));
    EXPECT_EQ(found, p.centre);
  }
}

// Each case's name becomes its test name. The anchor variants and the framed layout all expect the
// match at (AX, AY), while template 996 on the result screen is expected one pixel lower.
INSTANTIATE_TEST_SUITE_P(
    Artwork, PracticeTemplateTest,
    ::testing::Values(
        ScreenPlacements{"Play", "seed=1", {{157, 25, WHOLE, {AX, AY}}}},
        ScreenPlacements{"Skip", "seed=1&anchor=188", {{188, 25, WHOLE, {AX, AY}}}},
        ScreenPlacements{"Tab197", "seed=1&anchor=197", {{197, 30, WHOLE, {AX, AY}}}},
        ScreenPlacements{"Tab201", "seed=1&anchor=201", {{201, 30, WHOLE, {AX, AY}}}},
        ScreenPlacements{"Tab174", "seed=1&anchor=174", {{174, 30, WHOLE, {AX, AY}}}},
        ScreenPlacements{"Framed", "seed=1&layout=framed", {{215, 25, WHOLE, {AX, AY}}}},
        ScreenPlacements{"Result",
                         "seed=1&screen=result",
                         {{998, 35, WHOLE, {AX, AY}}, {996, 35, WHOLE, {AX, AY + 1}}}},
        ScreenPlacements{"Buttons",
                         "seed=1&buttons=green,lower",
                         {{166, 25, GREEN_BUTTON, {AX + 443, AY - 29}},
                          {217, 0, LOWER_BUTTON, {AX + 15, AY + 18}}}},
        ScreenPlacements{"GreenButtonLit",
                         "seed=1&buttons=green&hover=green",
                         {{167, 25, GREEN_BUTTON, {AX + 443, AY - 29}}}},
        ScreenPlacements{"LowerButtonLit",
                         "seed=1&buttons=lower&hover=lower",
                         {{218, 0, LOWER_BUTTON, {AX + 15, AY + 18}}}},
        ScreenPlacements{"FacebookResult",
                         "seed=1&layout=facebook&screen=result",
                         {{198, 25, FACEBOOK_LETTERING, {AX + 442, AY - 29}},
                          {200, 25, FACEBOOK_LETTERING, {AX + 466, AY - 29}}}},
        ScreenPlacements{"FacebookResultLit",
                         "seed=1&layout=facebook&screen=result&hover=fb",
                         {{199, 25, FACEBOOK_LETTERING, {AX + 442, AY - 29}}}},
        ScreenPlacements{"FramedResult",
                         "seed=1&layout=framed&screen=result",
                         {{216, 25, FRAMED_BUTTON, {AX + 103, AY - 93}}}},
        ScreenPlacements{"LargeBalloons",
                         "board=" + LARGE_BOARD,
                         {{203, 25, STRIP, {largeX(0), FRAGMENT_Y}},
                          {204, 25, STRIP, {largeX(1), FRAGMENT_Y}},
                          {205, 25, STRIP, {largeX(2), FRAGMENT_Y}},
                          {206, 25, STRIP, {largeX(3), FRAGMENT_Y}},
                          {207, 25, STRIP, {largeX(4), FRAGMENT_Y}},
                          {214, 25, STRIP, {largeX(5), FRAGMENT_Y}}}},
        ScreenPlacements{"SmallBalloons",
                         "size=small&board=" + SMALL_BOARD,
                         {{208, 25, STRIP, {smallX(0), FRAGMENT_Y}},
                          {209, 25, STRIP, {smallX(1), FRAGMENT_Y}},
                          {210, 25, STRIP, {smallX(2), FRAGMENT_Y}},
                          {211, 25, STRIP, {smallX(3), FRAGMENT_Y}},
                          {212, 25, STRIP, {smallX(4), FRAGMENT_Y}}}}),
    [](const ::testing::TestParamInfo<ScreenPlacements>& param) {
      return std::string(param.param.name);
    });

// A marked spot is a ring of pure green two pixels around the match's centre; every template
// searched in a marking loop differs from that green by more than 25 somewhere on that ring.
TEST(PracticeTemplateRingTest, MarkedSpotNeverMatchesAgain) {
  // This test reads the stored templates only, so it needs no browser. It covers ids 203 through
  // 214, twelve templates.
  TemplateStore store;
  for (int id = 203; id <= 214; ++id) {
    SCOPED_TRACE("template " + std::to_string(id));
    const Bitmap* t = store.find(id);
    ASSERT_NE(t, nullptr) << store.problem(id);
    const int cx = t->width() / 2;
    const int cy = t->height() / 2;
    int largest = 0;
    // The ring is the 16 border pixels of the 5×5 square around (width/2, height/2). Pixels
    // falling outside a small template are skipped.
    for (int y = cy - 2; y <= cy + 2; ++y) {
      for (int x = cx - 2; x <= cx + 2; ++x) {
        const bool onRing = y == cy - 2 || y == cy + 2 || x == cx - 2 || x == cx + 2;
        if (!onRing || x < 0 || y < 0 || x >= t->width() || y >= t->height()) continue;
        const std::uint32_t c = t->pixel(x, y);
        // Takes the largest single-channel distance from pure green (0,255,0). A pixel of
        // (30,200,40) scores max(30,55,40) = 55, which is enough by itself to pass the check
        // against 25.
        largest = std::max(
            {largest, std::abs(redOf(c) - 0), std::abs(greenOf(c) - 255), std::abs(blueOf(c) - 0)});
      }
    }
    EXPECT_GT(largest, 25);
  }
}

// A file that cannot be opened yields an empty vector, which is why the carried files are also
// checked for being non-empty.
std::vector<char> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cutting the templates again from the unchanged page reproduces the carried files byte for byte.
TEST(PracticeTemplateCutTest, CuttingAgainGivesTheSameFiles) {
  PracticePage page;
  VANTRO_REQUIRE_PREREQUISITE(page.available(), page.missing());
  const std::filesystem::path root(VANTRO_SOURCE_DIR);
  // The cut output lies inside the page's temporary folder, so the PracticePage destructor removes
  // it. The script's output is discarded, and only its exit status is checked.
  const std::filesystem::path out = page.folder() / "cut";
  const std::string command = "bash '" + (root / "tools/practice/cut-templates.sh").string() +
                              "' '" + out.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // Twenty-three ids, compared byte for byte against resources/templates/<id>.bmp.
  const std::vector<int> ids = {157, 166, 167, 188, 198, 199, 200, 203, 204, 205, 206, 207,
                                208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218};
  for (const int id : ids) {
    const std::string name = std::to_string(id) + ".bmp";
    const std::vector<char> carried = fileBytes(root / "resources/templates" / name);
    EXPECT_FALSE(carried.empty()) << name;
    EXPECT_EQ(fileBytes(out / name), carried) << name;
  }
}

}  // namespace
}  // namespace vantro::testing

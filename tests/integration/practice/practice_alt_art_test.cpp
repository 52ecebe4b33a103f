// The practice page's other artwork (art=alt): drawn differently wherever the game's own pixels
// are the templates' business, so the carried templates and digit patterns do not see it.
#include <gtest/gtest.h>

#include <string>

#include "core/screen/game_screen.h"
#include "platform/fake/fake_desktop.h"
#include "practice/practice_page.h"
#include "prerequisite.h"
#include "unit/screen/fixed_random.h"

namespace vantro::testing {
namespace {

// What the carried templates make of one rendering of the page.
struct CarriedRead {
  bool located = false;
  ScreenPoint anchor{};
  BoardSnapshot text = BLANK_SNAPSHOT;
  std::string board;
  int tokens = 0;
  int score = 0;
};

CarriedRead readWithCarriedTemplates(const PracticeRender& render) {
  FakeDesktop desktop;
  FakeWindow w;
  w.title = render.title;
  w.className = "Chromium";
  w.rect = {0, 0, PRACTICE_WIDTH, PRACTICE_HEIGHT};
  w.picture = render.picture;
  const WindowHandle window = desktop.addWindow(w);
  desktop.setFocusedWindow(window);
  FixedRandom random{{7, 3, 11}};
  GameScreenRecords records;
  SnapshotRecords snapshot;
  GameScreen screen{desktop, desktop.clock(), random, records, snapshot};
  CarriedRead read;
  for (int call = 0; call < 7 && !screen.isGameReady(); ++call) read.text = screen.readSnapshot();
  read.located = screen.isGameReady();
  read.anchor = screen.anchor();
  for (const balloon& cell : snapshot.screenBoard) {
    read.board += cell.isObject ? 'o' : static_cast<char>('0' + cell.colour);
  }
  if (read.text[POS_PLAY_AGAIN] == MARK_SET) {
    read.tokens = screen.readTokensWon();
    read.score = screen.readScore();
  }
  return read;
}

class PracticeAltArtTest : public ::testing::Test {
 protected:
  void SetUp() override { VANTRO_REQUIRE_PREREQUISITE(page.available(), page.missing()); }
  PracticePage page;
};

TEST_F(PracticeAltArtTest, CarriedTemplatesReadTheOrdinaryArtButNotTheOther) {
  for (const std::string seed : {"41", "42"}) {
    SCOPED_TRACE("seed " + seed);
    const PracticeRender ordinary = page.render("seed=" + seed + "&items=1");
    const CarriedRead good = readWithCarriedTemplates(ordinary);
    ASSERT_TRUE(good.located);
    EXPECT_EQ(good.board, ordinary.state.board);

    // The play screen: no board anchor of the other artwork is recognised at all.
    const PracticeRender alt = page.render("seed=" + seed + "&items=1&art=alt", "alt-play-" + seed);
    EXPECT_EQ(alt.state.board, ordinary.state.board);
    EXPECT_FALSE(readWithCarriedTemplates(alt).located);

    // The result screen is found by its uniform edge, but its digits are not read.
    const std::string result = "seed=" + seed + "&screen=result&score=4071&tokens=40";
    const CarriedRead goodResult = readWithCarriedTemplates(page.render(result));
    EXPECT_EQ(goodResult.score, 4071);
    EXPECT_EQ(goodResult.tokens, 40);
    const CarriedRead altResult =
        readWithCarriedTemplates(page.render(result + "&art=alt", "alt-result-" + seed));
    ASSERT_TRUE(altResult.located);
    EXPECT_EQ(altResult.anchor, PRACTICE_ANCHOR);
    EXPECT_NE(altResult.score, 4071);
    EXPECT_NE(altResult.tokens, 40);
  }
}

}  // namespace
}  // namespace vantro::testing

// The tokens and the score on the practice page's result screens: each place the number readers
// look at reads as the page prints it there, and the readers' order of attempts gives the page's
// numbers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "core/ocr/text_recog.h"
#include "core/screen/game_layout.h"
#include "core/screen/game_screen_records.h"
#include "core/screen/number_readers.h"
#include "core/screen/screen_capture.h"
#include "platform/fake/fake_desktop.h"
#include "practice/practice_page.h"
#include "prerequisite.h"

namespace vantro::testing {
namespace {

using layout::NumberPlace;

// What the recogniser reads at one place, relative to the practice page's anchor.
std::string readPlace(TextRecog& recog, const ScreenCapture& capture, const NumberPlace& place) {
  recog.setContext(capture.windowSnapshot(), place.font);
  return recog.readText(place.rect.at(PRACTICE_ANCHOR), place.textColour, place.otherColour,
                        place.tolerance, 1, true);
}

struct NumbersCase {
  const char* name;
  std::string query;  // a result screen
  bool facebook;
  int tokens;
  int score;
  // What each place shows as text ("" where the page prints nothing there).
  std::string tokensWhite, tokensGreen, tokensDark, tokensFacebook;
  std::string scoreWhite, scoreGreen, scoreFacebook;
};

void PrintTo(const NumbersCase& c, std::ostream* os) {
  *os << c.query;
}

class PracticeNumbersTest : public ::testing::TestWithParam<NumbersCase> {
 protected:
  void SetUp() override { VANTRO_REQUIRE_PREREQUISITE(page.available(), page.missing()); }
  PracticePage page;
  FakeDesktop desktop;
  ScreenCapture capture{desktop};
  TextRecog recog;
};

TEST_P(PracticeNumbersTest, ReadAsThePageShowsThem) {
  const NumbersCase& c = GetParam();
  const PracticeRender render = page.render(c.query, std::string("numbers-") + c.name);
  ASSERT_FALSE(render.picture.empty());
  ASSERT_EQ(render.state.screen, "result");
  ASSERT_EQ(render.state.tokens, c.tokens);
  ASSERT_EQ(render.state.score, c.score);
  capture.setWindowSnapshot(render.picture);

  EXPECT_EQ(readPlace(recog, capture, layout::TOKENS_DARK_ON_LIGHT), c.tokensDark);
  if (c.facebook) {
    EXPECT_EQ(readPlace(recog, capture, layout::TOKENS_FACEBOOK), c.tokensFacebook);
    EXPECT_EQ(readPlace(recog, capture, layout::SCORE_FACEBOOK), c.scoreFacebook);
  } else {
    EXPECT_EQ(readPlace(recog, capture, layout::TOKENS_WHITE), c.tokensWhite);
    EXPECT_EQ(readPlace(recog, capture, layout::TOKENS_GREEN), c.tokensGreen);
    EXPECT_EQ(readPlace(recog, capture, layout::SCORE_WHITE), c.scoreWhite);
    EXPECT_EQ(readPlace(recog, capture, layout::SCORE_GREEN), c.scoreGreen);
  }

  // The readers the statistics use, on the located game.
  LocatedGame game;
  game.anchor = PRACTICE_ANCHOR;
  WindowChoiceRecords window;
  window.facebookHost = c.facebook;
  RecogTextReader reader(recog, capture);
  NumberReaders readers(reader, game, window);
  EXPECT_EQ(readers.readTokensWon(), c.tokens);
  EXPECT_EQ(readers.readScore(), c.score);
}

INSTANTIATE_TEST_SUITE_P(
    ResultScreens, PracticeNumbersTest,
    ::testing::Values(
        // The card's white numbers, with the scoreboard's green ones behind them; every digit.
        NumbersCase{"CardAllDigits", "seed=1&screen=result&score=9876543&tokens=1023456", false,
                    1023456, 9876543, "1023456", "1023456", "", "", "9876543", "9876543", ""},
        NumbersCase{"CardOtherDigits", "seed=2&screen=result&score=1023456&tokens=98765", false,
                    98765, 1023456, "98765", "98765", "", "", "1023456", "1023456", ""},
        NumbersCase{"CardZero", "seed=3&screen=result&score=0&tokens=0", false, 0, 0, "0", "0", "",
                    "", "0", "0", ""},
        // No white numbers: the readers go on to the scoreboard.
        NumbersCase{"Scoreboard", "seed=4&screen=result&score=52&tokens=7&numbers=side", false, 7,
                    52, "", "7", "", "", "", "52", ""},
        // Tokens only on the white badge.
        NumbersCase{"Badge", "seed=5&screen=result&score=8093&tokens=46&numbers=badge", false, 46,
                    8093, "", "", "46", "", "8093", "8093", ""},
        NumbersCase{"Framed", "seed=6&layout=framed&screen=result&score=4321&tokens=43", false, 43,
                    4321, "43", "43", "", "", "4321", "4321", ""},
        NumbersCase{"Facebook", "seed=7&layout=facebook&screen=result&score=905&tokens=9", true, 9,
                    905, "", "", "", "9", "", "", "905"},
        NumbersCase{"FacebookBadge",
                    "seed=8&layout=facebook&screen=result&score=1776&tokens=17&numbers=badge", true,
                    17, 1776, "", "", "17", "", "", "", "1776"}),
    [](const ::testing::TestParamInfo<NumbersCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace vantro::testing

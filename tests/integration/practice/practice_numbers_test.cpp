// The tokens and the score on the practice page's result screens, read with the glyph patterns
// at the places, in the colours and fonts the number readers use, in their order of attempts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "core/ocr/glyph_codes.h"
#include "core/ocr/parse_number.h"
#include "core/ocr/text_recog.h"
#include "core/screen/screen_capture.h"
#include "platform/fake/fake_desktop.h"
#include "practice/practice_page.h"

namespace vantro::testing {
namespace {

constexpr std::uint32_t GREEN = rgb(196, 245, 98);
constexpr std::uint32_t WHITE = rgb(255, 255, 255);
constexpr std::uint32_t BLACK = rgb(0, 0, 0);
constexpr std::uint32_t YELLOW = rgb(255, 255, 0);

// One place a number is printed, relative to the anchor.
struct Place {
  std::int32_t font;
  Rect offsets;
  std::uint32_t text;
  std::uint32_t other;
  int tolerance;
};

const Place TOKENS_FACEBOOK{FONT_2001, {74, -321, 176, -291}, GREEN, BLACK, 60};
const Place TOKENS_WHITE{FONT_2001, {-185, -145, -107, -123}, WHITE, BLACK, 25};
const Place TOKENS_GREEN{FONT_2001, {170, -318, 260, -289}, GREEN, BLACK, 60};
const Place TOKENS_DARK{FONT_2001, {133, -149, 194, -133}, BLACK, WHITE, 25};
const Place SCORE_FACEBOOK{FONT_2003, {153, -349, 271, -321}, GREEN, YELLOW, 60};
const Place SCORE_WHITE{FONT_2001, {-175, -171, -107, -148}, WHITE, BLACK, 25};
const Place SCORE_GREEN{FONT_2003, {152, -355, 266, -320}, GREEN, BLACK, 60};

std::string readPlace(TextRecog& recog, const ScreenCapture& capture, const Place& place) {
  recog.setContext(capture, place.font);
  const ScreenPoint a = PRACTICE_ANCHOR;
  const Rect rect{a.x + place.offsets.left, a.y + place.offsets.top, a.x + place.offsets.right,
                  a.y + place.offsets.bottom};
  return recog.readText(rect, place.text, place.other, place.tolerance, 1, true);
}

// The places in the order the readers try them; the first that gives a number other than 0.
int readFirst(TextRecog& recog, const ScreenCapture& capture, const std::vector<Place>& places) {
  for (const Place& place : places) {
    const int value = parseNumber(readPlace(recog, capture, place));
    if (value != 0) return value;
  }
  return 0;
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
  void SetUp() override {
    if (!page.available()) GTEST_SKIP() << page.missing();
  }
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

  EXPECT_EQ(readPlace(recog, capture, TOKENS_DARK), c.tokensDark);
  if (c.facebook) {
    EXPECT_EQ(readPlace(recog, capture, TOKENS_FACEBOOK), c.tokensFacebook);
    EXPECT_EQ(readPlace(recog, capture, SCORE_FACEBOOK), c.scoreFacebook);
    EXPECT_EQ(readFirst(recog, capture, {TOKENS_FACEBOOK, TOKENS_DARK}), c.tokens);
    EXPECT_EQ(readFirst(recog, capture, {SCORE_FACEBOOK}), c.score);
  } else {
    EXPECT_EQ(readPlace(recog, capture, TOKENS_WHITE), c.tokensWhite);
    EXPECT_EQ(readPlace(recog, capture, TOKENS_GREEN), c.tokensGreen);
    EXPECT_EQ(readPlace(recog, capture, SCORE_WHITE), c.scoreWhite);
    EXPECT_EQ(readPlace(recog, capture, SCORE_GREEN), c.scoreGreen);
    EXPECT_EQ(readFirst(recog, capture, {TOKENS_WHITE, TOKENS_GREEN, TOKENS_DARK}), c.tokens);
    EXPECT_EQ(readFirst(recog, capture, {SCORE_WHITE, SCORE_GREEN}), c.score);
  }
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

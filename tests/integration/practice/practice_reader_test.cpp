// The game screen reader against the practice page as headless Chromium draws it: every
// variant and screen is located at the page's anchor, shows the right button markers, and reads
// back as the board the page holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/screen/game_screen.h"
#include "platform/fake/fake_desktop.h"
#include "practice/practice_page.h"
#include "prerequisite.h"

namespace vantro::testing {
namespace {

constexpr int WINDOW_LEFT = 100;
constexpr int WINDOW_TOP = 50;

// A fake desktop whose one browser window shows a rendering of the page at its top-left corner,
// as Chromium shows a page in --app mode, and a game screen with the carried templates.
class PracticeReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VANTRO_REQUIRE_PREREQUISITE(page.available(), page.missing());
    FakeWindow w;
    w.title = "Balloon Pop";
    w.className = "Chromium";
    w.rect = {WINDOW_LEFT, WINDOW_TOP, WINDOW_LEFT + PRACTICE_WIDTH, WINDOW_TOP + PRACTICE_HEIGHT};
    window = desktop.addWindow(w);
    desktop.setFocusedWindow(window);
  }

  void show(const PracticeRender& render) {
    FakeWindow& w = desktop.window(window);
    w.picture = render.picture;
    w.title = render.title;
  }

  // Reads until the game is located, at most one round of the search phases.
  BoardSnapshot readUntilLocated() {
    BoardSnapshot text = BLANK_SNAPSHOT;
    for (int call = 0; call < 7 && !screen.isGameReady(); ++call) {
      snapshot = screen.readSnapshot();
      text = snapshot.snapshot;
    }
    return text;
  }

  // The board records against the page's own board: colours, crates and the cell centres.
  void expectBoardAsPage(const PracticeState& state) {
    ASSERT_EQ(snapshot.screenBoard.size(), 49U);
    ASSERT_EQ(state.board.size(), 49U);
    EXPECT_EQ(screen.lastPitch(), state.pitch);
    for (int i = 0; i < 49; ++i) {
      SCOPED_TRACE("cell " + std::to_string(i) + " of " + state.board);
      const balloon& cell = snapshot.screenBoard[static_cast<std::size_t>(i)];
      const char c = state.board[static_cast<std::size_t>(i)];
      EXPECT_EQ(cell.isObject, c == 'o');
      EXPECT_EQ(cell.colour, c >= '1' && c <= '5' ? c - '0' : 0);
      const ScreenPoint centre{state.origin.x + state.pitch * (i % 7),
                               state.origin.y + state.pitch * (i / 7)};
      EXPECT_EQ(cell.point, centre);
    }
    std::vector<std::pair<int, int>> seen;
    std::vector<std::pair<int, int>> drawn;
    for (const ScreenPoint& p : snapshot.itemPoints) seen.emplace_back(p.x, p.y);
    for (const ScreenPoint& p : state.items) drawn.emplace_back(p.x, p.y);
    std::sort(seen.begin(), seen.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(seen, drawn);
  }

  PracticePage page;
  FakeDesktop desktop;
  WindowHandle window = 0;
  GameScreenRecords records;
  GameScreen screen{desktop, desktop.clock(), records};
  Reading snapshot;  // the latest read
};

// A board some moves into a game: balloons risen, two columns closed, a crate in the top row.
const std::string PLAYED_DOWN =
    "12o4500"
    "2345000"
    "3450000"
    "4500000"
    "5000000"
    "0000000"
    "0000000";

struct PlayCase {
  const char* name;
  std::string query;
  bool framed;  // the framed layout: located, but the board is not read
  bool green;   // the green button is shown: marker 49, the board is not read
  bool lower;   // the yellow button below the anchor: marker 59
};

void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << c.query;
}

class PracticePlayScreenTest : public PracticeReaderTest,
                               public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PracticePlayScreenTest, LocatedAtTheAnchorAndReadAsThePageHoldsIt) {
  const PlayCase& c = GetParam();
  const PracticeRender render = page.render(c.query, std::string("play-") + c.name);
  ASSERT_FALSE(render.picture.empty());
  show(render);
  const BoardSnapshot text = readUntilLocated();
  ASSERT_TRUE(screen.isGameReady()) << c.query;
  EXPECT_EQ(screen.anchor(), PRACTICE_ANCHOR);
  EXPECT_EQ(records.locate.framedLayout, c.framed);
  EXPECT_EQ(text[POS_GREEN_BUTTON], c.green ? MARK_SET : MARK_CLEAR);
  EXPECT_EQ(text[POS_PLAY_AGAIN], MARK_CLEAR);
  EXPECT_EQ(text[POS_LOWER_BUTTON], c.lower ? MARK_SET : MARK_CLEAR);
  if (c.framed || c.green) {
    EXPECT_TRUE(snapshot.screenBoard.empty());
  } else {
    expectBoardAsPage(render.state);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, PracticePlayScreenTest,
    ::testing::Values(
        PlayCase{"Large1", "seed=11", false, false, false},
        PlayCase{"Large2", "seed=12", false, false, false},
        PlayCase{"Large3", "seed=13", false, false, false},
        PlayCase{"Small1", "seed=21&size=small", false, false, false},
        PlayCase{"Small2", "seed=22&size=small", false, false, false},
        PlayCase{"CratesAndItems", "seed=31&objects=5&items=3", false, false, false},
        PlayCase{"SmallCratesAndItems", "seed=32&size=small&objects=4&items=2", false, false,
                 false},
        PlayCase{"PlayedDown", "board=" + PLAYED_DOWN, false, false, false},
        PlayCase{"PlayedDownSmall", "size=small&board=" + PLAYED_DOWN, false, false, false},
        PlayCase{"Anchor188", "seed=41&anchor=188", false, false, false},
        PlayCase{"Anchor197", "seed=42&anchor=197", false, false, false},
        PlayCase{"Anchor201", "seed=43&anchor=201", false, false, false},
        PlayCase{"Anchor174", "seed=44&anchor=174", false, false, false},
        PlayCase{"Facebook", "seed=51&layout=facebook", false, false, false},
        PlayCase{"Framed", "seed=52&layout=framed", true, false, false},
        PlayCase{"GreenButton", "seed=53&buttons=green", false, true, false},
        PlayCase{"GreenButtonLit", "seed=53&buttons=green&hover=green", false, true, false},
        PlayCase{"LowerButton", "seed=54&buttons=lower", false, false, true},
        PlayCase{"LowerButtonLit", "seed=54&buttons=lower&hover=lower", false, false, true}),
    [](const ::testing::TestParamInfo<PlayCase>& param) { return std::string(param.param.name); });

struct ResultCase {
  const char* name;
  std::string query;
  Rect playAgainRect;  // where the play-again click goes once the button is recognised
};

void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << c.query;
}

class PracticeResultScreenTest : public PracticeReaderTest,
                                 public ::testing::WithParamInterface<ResultCase> {};

TEST_P(PracticeResultScreenTest, PlayAgainButtonRecognised) {
  const ResultCase& c = GetParam();
  const PracticeRender render = page.render(c.query, std::string("result-") + c.name);
  ASSERT_FALSE(render.picture.empty());
  show(render);
  const BoardSnapshot text = readUntilLocated();
  ASSERT_TRUE(screen.isGameReady()) << c.query;
  EXPECT_EQ(screen.anchor(), PRACTICE_ANCHOR);
  EXPECT_EQ(text[POS_PLAY_AGAIN], MARK_SET);
  EXPECT_EQ(text[POS_GREEN_BUTTON], MARK_CLEAR);
  EXPECT_EQ(text[POS_LOWER_BUTTON], MARK_CLEAR);
  EXPECT_EQ(screen.located().positionRects[POS_PLAY_AGAIN], c.playAgainRect);
  EXPECT_EQ(render.state.screen, "result");
}

constexpr int AX = PRACTICE_ANCHOR.x;
constexpr int AY = PRACTICE_ANCHOR.y;

INSTANTIATE_TEST_SUITE_P(
    Layouts, PracticeResultScreenTest,
    ::testing::Values(
        // The orange-edged button: its body right of the edge.
        ResultCase{"Ordinary",
                   "seed=3&screen=result&score=1234&tokens=17",
                   {AX + 30, AY - 12, AX + 152, AY + 15}},
        ResultCase{"OrdinarySmall",
                   "seed=4&size=small&buttons=lower,green&screen=result",
                   {AX + 30, AY - 12, AX + 152, AY + 15}},
        // The lettering of the Facebook-hosted button, matched at (AX + 442, AY - 29).
        ResultCase{"Facebook",
                   "seed=5&layout=facebook&screen=result&score=905&tokens=9",
                   {AX + 442 - 65, AY - 29 - 10, AX + 442 + 65, AY - 29 + 10}},
        ResultCase{"FacebookLit",
                   "seed=5&layout=facebook&screen=result&hover=fb",
                   {AX + 442 - 65, AY - 29 - 10, AX + 442 + 65, AY - 29 + 10}},
        // The framed layout's yellow button.
        ResultCase{"Framed",
                   "seed=6&layout=framed&screen=result&score=4321&tokens=43",
                   {AX + 99, AY - 98, AX + 193, AY - 72}}),
    [](const ::testing::TestParamInfo<ResultCase>& param) {
      return std::string(param.param.name);
    });

// Once located, the reader looks for the anchor only around where it last saw it; the play
// screen's anchor and the result screen's button edge are at one place, so the game stays
// located from a game to its result and on to the next game.
TEST_F(PracticeReaderTest, StaysLocatedFromPlayToResultAndBack) {
  struct Step {
    std::string query;
    char playAgain;
  };
  const std::vector<Step> steps = {{"seed=61", MARK_CLEAR},
                                   {"seed=61&screen=result&score=480&tokens=4", MARK_SET},
                                   {"seed=62", MARK_CLEAR},
                                   {"seed=63&size=small&screen=result", MARK_SET},
                                   {"seed=63&size=small&items=2", MARK_CLEAR}};
  show(page.render(steps.front().query));
  readUntilLocated();
  ASSERT_TRUE(screen.isGameReady());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.query);
    const PracticeRender render = page.render(step.query);
    show(render);
    snapshot = screen.readSnapshot();
    const BoardSnapshot text = snapshot.snapshot;
    EXPECT_EQ(records.locate.searchPhase, 7);
    ASSERT_TRUE(screen.isGameReady());
    EXPECT_EQ(screen.anchor(), PRACTICE_ANCHOR);
    EXPECT_EQ(text[POS_PLAY_AGAIN], step.playAgain);
    if (step.playAgain == MARK_CLEAR) expectBoardAsPage(render.state);
  }
}

}  // namespace
}  // namespace vantro::testing

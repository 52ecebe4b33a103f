// The practice page's other artwork (art=alt): drawn differently wherever the game's own pixels
// are the templates' business, so the carried templates and digit patterns do not see it -
// until Vantro is taught it from screenshots of a few games.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/image/bitmap_cut.h"
#include "core/teach/taught_files.h"
#include "core/teach/teach_progress.h"
#include "core/teach/teach_session.h"
#include "unit/core/config/temp_folder.h"

#include "core/screen/game_screen.h"
#include "platform/fake/fake_desktop.h"
#include "practice/practice_page.h"
#include "prerequisite.h"

namespace vantro::testing {
namespace {

// What the game screen reads from one rendering, with the given templates and digit patterns.
struct PageRead {
  bool located = false;
  ScreenPoint anchor{};
  BoardSnapshot text = BLANK_SNAPSHOT;
  std::string board;
  std::vector<std::pair<int, int>> items;
  int pitch = 0;
  int tokens = 0;
  int score = 0;
};

PageRead readPage(const PracticeRender& render, const TaughtArtwork& taught) {
  FakeDesktop desktop;
  FakeWindow w;
  w.title = render.title;
  w.className = "Chromium";
  w.rect = {0, 0, render.picture.width(), render.picture.height()};
  w.picture = render.picture;
  const WindowHandle window = desktop.addWindow(w);
  desktop.setFocusedWindow(window);
  GameScreenRecords records;
  TemplateStore templates;
  useTaughtTemplates(templates, taught);
  const std::vector<std::int32_t> values =
      mergePatternTables(glyphPatternTable().values(), taught.patterns);
  const PatternTable patterns(values);
  GameScreen screen{desktop, desktop.clock(), records, 0, std::move(templates), patterns};
  PageRead read;
  Reading snapshot;
  for (int call = 0; call < 7 && !screen.isGameReady(); ++call) {
    snapshot = screen.readSnapshot();
    read.text = snapshot.snapshot;
  }
  read.located = screen.isGameReady();
  read.anchor = screen.anchor();
  read.pitch = screen.lastPitch();
  for (const balloon& cell : snapshot.screenBoard) {
    read.board += cell.isObject ? 'o' : static_cast<char>('0' + cell.colour);
  }
  for (const ScreenPoint& p : snapshot.itemPoints) read.items.emplace_back(p.x, p.y);
  std::sort(read.items.begin(), read.items.end());
  if (read.text[POS_PLAY_AGAIN] == MARK_SET) {
    read.tokens = screen.readTokensWon();
    read.score = screen.readScore();
  }
  return read;
}

// What the templates and digit patterns Vantro carries make of one rendering: nothing taught.
PageRead readWithCarriedTemplates(const PracticeRender& render) {
  return readPage(render, TaughtArtwork{});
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
    const PageRead good = readWithCarriedTemplates(ordinary);
    ASSERT_TRUE(good.located);
    EXPECT_EQ(good.board, ordinary.state.board);

    // The play screen: no board anchor of the other artwork is recognised at all.
    const PracticeRender alt = page.render("seed=" + seed + "&items=1&art=alt", "alt-play-" + seed);
    EXPECT_EQ(alt.state.board, ordinary.state.board);
    EXPECT_FALSE(readWithCarriedTemplates(alt).located);

    // The result screen is found by its uniform edge, but its digits are not read.
    const std::string result = "seed=" + seed + "&screen=result&score=4071&tokens=40";
    const PageRead goodResult = readWithCarriedTemplates(page.render(result));
    EXPECT_EQ(goodResult.score, 4071);
    EXPECT_EQ(goodResult.tokens, 40);
    const PageRead altResult =
        readWithCarriedTemplates(page.render(result + "&art=alt", "alt-result-" + seed));
    ASSERT_TRUE(altResult.located);
    EXPECT_EQ(altResult.anchor, PRACTICE_ANCHOR);
    EXPECT_NE(altResult.score, 4071);
    EXPECT_NE(altResult.tokens, 40);
  }
}

// Top rows the teaching boards start with: every colour, and a crate.
const std::string LARGE_TEACHING_BOARD = "31452o3" + std::string(42, '1');
const std::string SMALL_TEACHING_BOARD = "2341512" + std::string(42, '2');

struct TeachingShot {
  TeachScreen screen;
  std::string query;
  std::optional<std::int64_t> score;
  std::optional<std::int64_t> tokens;
};

// The screens a user would show, as screenshots of the page in the other artwork. Two result
// screens between them show every digit in both fonts.
std::vector<TeachingShot> teachingShots() {
  using S = TeachScreen;
  return {
      {S::Result, "seed=5&screen=result&score=1234567&tokens=890", 1234567, 890},
      {S::Result, "seed=6&screen=result&score=890&tokens=45", 890, 45},
      {S::LargeBoard, "seed=1", {}, {}},
      {S::SmallBoard, "seed=2&size=small&board=" + SMALL_TEACHING_BOARD, {}, {}},
      {S::Crate, "seed=3&board=" + LARGE_TEACHING_BOARD, {}, {}},
      {S::SandBag, "seed=3&items=1&board=" + LARGE_TEACHING_BOARD, {}, {}},
      {S::GreenButton, "seed=1&buttons=green", {}, {}},
      {S::GreenButtonBright, "seed=1&buttons=green&hover=green", {}, {}},
      {S::LowerButton, "seed=1&buttons=lower", {}, {}},
      {S::LowerButtonBright, "seed=1&buttons=lower&hover=lower", {}, {}},
      {S::FacebookResult, "seed=1&layout=facebook&screen=result&score=5063&tokens=50", 5063, 50},
      {S::FacebookResultBright, "seed=1&layout=facebook&screen=result&hover=fb", {}, {}},
  };
}

struct ReadCase {
  std::string query;
  char marker;  // the button marker expected set, or 0 for none
};
// Games other than those taught, in the other artwork.
const ReadCase OTHER_GAMES[] = {
    {"seed=101&items=2&objects=3", 0},
    {"seed=102&size=small&items=1&objects=2", 0},
    {"seed=103", 0},
    {"seed=104&buttons=lower", 0},
    {"seed=105&buttons=green", 0},
    {"seed=106&screen=result&score=3141&tokens=36", 0},
    {"seed=107&layout=facebook&screen=result&score=2718&tokens=27", 0},
};

// Reads each of `games` drawn at `scale` with what was taught, expecting every read exact;
// how many were.
int expectExactReadsOfOtherGames(PracticePage& page, const TaughtArtwork& taught, double scale,
                                 std::span<const ReadCase> games = OTHER_GAMES) {
  int exact = 0;
  for (const ReadCase& c : games) {
    SCOPED_TRACE(c.query);
    const PracticeRender render = page.render(c.query + "&art=alt", "taught-read", scale);
    const PageRead read = readPage(render, taught);
    EXPECT_TRUE(read.located);
    if (!read.located) continue;
    if (scale == 1.0) {
      EXPECT_EQ(read.anchor, PRACTICE_ANCHOR);
    }
    const PracticeState& state = render.state;
    const bool lower = c.query.find("buttons=lower") != std::string::npos;
    const bool green = c.query.find("buttons=green") != std::string::npos;
    const bool result = state.screen == "result";
    EXPECT_EQ(read.text[POS_LOWER_BUTTON], lower ? MARK_SET : MARK_CLEAR);
    EXPECT_EQ(read.text[POS_GREEN_BUTTON], green ? MARK_SET : MARK_CLEAR);
    EXPECT_EQ(read.text[POS_PLAY_AGAIN], result ? MARK_SET : MARK_CLEAR);
    bool right = read.text[POS_LOWER_BUTTON] == (lower ? MARK_SET : MARK_CLEAR) &&
                 read.text[POS_PLAY_AGAIN] == (result ? MARK_SET : MARK_CLEAR);
    if (result) {
      EXPECT_EQ(read.score, state.score);
      EXPECT_EQ(read.tokens, state.tokens);
      right = right && read.score == state.score && read.tokens == state.tokens;
    } else if (!green) {
      std::vector<std::pair<int, int>> drawn;
      // Where the page drew them, in the read's own pixels (at a scale, the game picture's).
      for (const ScreenPoint& p : state.items)
        drawn.emplace_back(p.x - PRACTICE_ANCHOR.x + read.anchor.x,
                           p.y - PRACTICE_ANCHOR.y + read.anchor.y);
      std::sort(drawn.begin(), drawn.end());
      EXPECT_EQ(read.board, state.board);
      EXPECT_EQ(read.pitch, state.pitch);
      // A sand bag taught from another scale is found a game pixel up and left of where the
      // page drew it (measured at 125 % and at 100 % after teaching at 150 %); taught and read
      // pixel for pixel, exactly where it was drawn.
      const bool bagSmoothed = taught.smoothed.count(213) > 0;
      const int slack = scale == 1.0 && !bagSmoothed ? 0 : 1;
      bool itemsRight = read.items.size() == drawn.size();
      for (std::size_t i = 0; itemsRight && i < drawn.size(); ++i)
        itemsRight = std::abs(read.items[i].first - drawn[i].first) <= slack &&
                     std::abs(read.items[i].second - drawn[i].second) <= slack;
      if (slack == 0) {
        EXPECT_EQ(read.items, drawn);
      } else {
        EXPECT_TRUE(itemsRight) << ::testing::PrintToString(read.items) << " drawn at "
                                << ::testing::PrintToString(drawn);
      }
      right = right && read.board == state.board && itemsRight;
    }
    exact += right ? 1 : 0;
  }
  return exact;
}

TEST_F(PracticeAltArtTest, TaughtFromScreenshotsVantroReadsOtherGamesOfTheOtherArtwork) {
  TeachSession session;
  std::chrono::steady_clock::duration teaching{};
  for (const TeachingShot& shot : teachingShots()) {
    const PracticeRender render =
        page.render(shot.query + "&art=alt", "teach-" + std::string(screenName(shot.screen)));
    TeachOffer offer{shot.screen, render.picture, std::nullopt, shot.score, shot.tokens};
    const auto start = std::chrono::steady_clock::now();
    const TeachStep step = session.offer(std::move(offer));
    teaching += std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(step.accepted) << screenName(shot.screen) << ": " << step.message;
    EXPECT_TRUE(step.forgotten.empty()) << step.message;
  }
  EXPECT_TRUE(session.screensWaiting().empty()) << session.progressText();
  EXPECT_EQ(session.patterns().digitsOf(2001), "0123456789");
  EXPECT_EQ(session.patterns().digitsOf(2003), "0123456789");
  std::cout << "teaching took "
            << std::chrono::duration_cast<std::chrono::milliseconds>(teaching).count() << " ms for "
            << teachingShots().size() << " screens\n";

  // Left halfway and resumed: the same pieces and digits.
  test_support::TempFolder progress;
  std::string progressError;
  ASSERT_TRUE(saveTeachProgress(progress.path(), session, progressError)) << progressError;
  TeachSession resumed;
  const std::vector<std::string> problems = resumeTeachProgress(progress.path(), resumed);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(resumed.templates(), session.templates());
  EXPECT_EQ(resumed.patterns(), session.patterns());

  // Kept and loaded as Vantro loads it at start-up: every piece passes its check.
  test_support::TempFolder config;
  std::string error;
  ASSERT_TRUE(saveTaughtArtwork(config.path(), session.templates(), session.patterns(), error))
      << error;
  const TaughtArtwork taught = loadTaughtArtwork(config.path());
  EXPECT_TRUE(taught.refused.empty()) << taught.refused.front();
  EXPECT_EQ(taught.templates.size(), session.templates().size());
  EXPECT_EQ(taught.patterns, session.patterns());

  const int exact = expectExactReadsOfOtherGames(page, taught, 1.0);
  std::cout << "after teaching, " << exact << " of " << std::size(OTHER_GAMES)
            << " reads of other games in the other artwork were exact\n";
}

TEST_F(PracticeAltArtTest, EveryScreenTaughtAt150PercentReadsOtherGamesAt100And125Percent) {
  // Every screen shown with the desktop at 150 %, the first board placed by the user's click on
  // its top-left balloon (in the picture's own pixels): the pieces are kept at the game's own
  // size and known as brought back from a scale, so that they read other games at another scale
  // and at 100 %, where they are compared by a rule of their own.
  constexpr double TAUGHT_AT = 1.5;
  TeachSession session;
  bool boardShown = false;
  for (const TeachingShot& shot : teachingShots()) {
    const PracticeRender render = page.render(shot.query + "&art=alt", "", TAUGHT_AT);
    std::optional<ScreenPoint> click;
    if (!boardShown && isBoardScreen(shot.screen)) {
      click = ScreenPoint{static_cast<int>(render.state.origin.x * TAUGHT_AT),
                          static_cast<int>(render.state.origin.y * TAUGHT_AT)};
      boardShown = true;
    }
    const TeachStep step =
        session.offer({shot.screen, render.picture, click, shot.score, shot.tokens});
    EXPECT_TRUE(step.accepted) << screenName(shot.screen) << ": " << step.message;
    EXPECT_EQ(step.percent, 150);
  }
  EXPECT_TRUE(session.screensWaiting().empty()) << session.progressText();
  EXPECT_EQ(session.smoothedTemplates().size(), session.templates().size());
  const TaughtArtwork taught{
      session.templates(), session.patterns(), {}, session.smoothedTemplates()};
  // Not yet read after teaching at a scale: at 100 % the smoothed lettering of the green button
  // and of the Facebook Play Again button (no place passes the rule for smoothed pieces), and at
  // 125 % the Facebook result screen's score.
  const ReadCase at100[] = {OTHER_GAMES[0], OTHER_GAMES[1], OTHER_GAMES[2], OTHER_GAMES[3],
                            OTHER_GAMES[5]};
  const ReadCase at125[] = {OTHER_GAMES[0], OTHER_GAMES[1], OTHER_GAMES[2],
                            OTHER_GAMES[3], OTHER_GAMES[4], OTHER_GAMES[5]};
  EXPECT_EQ(expectExactReadsOfOtherGames(page, taught, 1.0, at100), std::ssize(at100));
  EXPECT_EQ(expectExactReadsOfOtherGames(page, taught, 1.25, at125), std::ssize(at125));
}

// Paints an inclusive rectangle of a picture in one colour.
void paint(Bitmap& picture, const Rect& r, std::uint32_t colour) {
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) picture.setPixel(x, y, colour);
}

TEST_F(PracticeAltArtTest, ScreensThatDoNotFitAreRefusedWithAReasonAndNothingIsLearned) {
  const PracticeRender board = page.render("seed=1&art=alt");
  const PracticeRender result =
      page.render("seed=5&art=alt&screen=result&score=1234567&tokens=890");
  // The same glyph twice in one number: typing two digits for it cannot be right.
  const PracticeRender repeats = page.render("seed=7&art=alt&screen=result&score=1121&tokens=11");
  const ScreenPoint a = PRACTICE_ANCHOR;

  struct Refusal {
    const char* name;
    TeachScreen screen;
    Bitmap picture;
    std::optional<std::int64_t> score;
    std::optional<std::int64_t> tokens;
    std::string because;  // a part of the message
  };
  // The tray corner painted over with the window's frame colour: the piece cut there is plain.
  Bitmap plainCorner = board.picture;
  paint(plainCorner, {a.x - 8, a.y - 8, a.x + 8, a.y + 8}, plainCorner.pixel(a.x - 20, a.y - 20));
  const Refusal refusals[] = {
      {"result screen not showing", TeachScreen::Result, board.picture, 1, 1,
       "result screen is not showing"},
      {"green button not showing",
       TeachScreen::GreenButton,
       board.picture,
       {},
       {},
       "not the screen asked for"},
      {"piece matching the background",
       TeachScreen::LargeBoard,
       plainCorner,
       {},
       {},
       "matches the background"},
      {"too few digits typed", TeachScreen::Result, result.picture, 123456, 890, "has 6"},
      {"digits typed that contradict each other", TeachScreen::Result, repeats.picture, 1122, 11,
       "learned before"},
      {"no numbers typed", TeachScreen::Result, result.picture, {}, {}, "Type the score"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    TeachSession session;
    // The window's board screen is known first, so that the other screens can be compared
    // with it; the plain-corner case brings the anchor from the result screen instead.
    const bool needsBoard = r.screen == TeachScreen::GreenButton;
    const bool needsAnchor = r.screen == TeachScreen::LargeBoard;
    if (needsBoard || needsAnchor) {
      ASSERT_TRUE(session.offer({TeachScreen::Result, result.picture, {}, 1234567, 890}).accepted);
    }
    if (needsBoard) {
      ASSERT_TRUE(session.offer({TeachScreen::LargeBoard, board.picture, {}, {}, {}}).accepted);
    }
    const std::map<int, Bitmap> before = session.templates();
    const TaughtPatterns patternsBefore = session.patterns();
    const TeachStep step = session.offer({r.screen, r.picture, {}, r.score, r.tokens});
    EXPECT_EQ(step.message.find(r.because) != std::string::npos, true) << step.message;
    if (r.screen == TeachScreen::LargeBoard) {
      // The other pieces of the screen are fine; only the plain one is refused.
      EXPECT_EQ(session.templates().count(157), 0U);
      EXPECT_EQ(session.templates().count(203), 1U);
    } else {
      EXPECT_FALSE(step.accepted);
      EXPECT_EQ(session.templates(), before);
      EXPECT_EQ(session.patterns(), patternsBefore);
    }
  }
}

TEST_F(PracticeAltArtTest, ABoardIsFoundFromTheTopLeftBalloonWhenNothingElseFindsIt) {
  const PracticeRender board = page.render("seed=1&art=alt");
  TeachSession session;
  const TeachStep unguided = session.offer({TeachScreen::LargeBoard, board.picture, {}, {}, {}});
  EXPECT_FALSE(unguided.accepted);
  EXPECT_NE(unguided.message.find("click the top-left balloon"), std::string::npos);

  // A click a little off the balloon's middle still gives the anchor to the pixel: the tray
  // corner is cut where it lies.
  const ScreenPoint topLeft = board.state.origin;
  const TeachStep guided = session.offer(
      {TeachScreen::LargeBoard, board.picture, ScreenPoint{topLeft.x + 4, topLeft.y - 6}, {}, {}});
  ASSERT_TRUE(guided.accepted) << guided.message;
  const ScreenPoint a = PRACTICE_ANCHOR;
  EXPECT_EQ(session.templates().at(157),
            cutRegion(board.picture, a.x - 5, a.y - 5, a.x + 5, a.y + 5));
}

}  // namespace
}  // namespace vantro::testing

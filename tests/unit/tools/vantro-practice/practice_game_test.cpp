// The host's game plays by the page's rules: what a press pops, how the board closes up, how a
// game ends and scores, and which presses do nothing.
#include <gtest/gtest.h>

#include <string>

#include "practice_boards.h"
#include "practice_game.h"

namespace vantro::practice {
namespace {

// Every test game uses seed 1, so the dealt boards and items repeat from run to run. The 0 is the
// seed parseOptions falls back on when the query names none, which never happens here.
PracticeGame startWith(const std::string& board, const std::string& more = "") {
  return PracticeGame(parseOptions("seed=1&board=" + board + more, 0));
}

// Each case presses the centre of one cell and checks the game after that single press. A pair
// scores 10 and a group of four scores 60. Clearing the one-pair board adds 500 to its 10, giving
// 510. A game that ends, cleared or stuck, moves to the result screen.
TEST(PracticeHostGameTest, PopsGroupsAsThePageDoes) {
  const struct {
    const char* name;
    std::string board;
    // Cells count row by row, seven to a row, so cell 1 is the top row's second column.
    int cell;
    std::string after;
    std::int64_t score, tokens;
    Screen screen;
  } cases[] = {
      {"the cells below rise", rows({"1122000", "3400000"}), 0, rows({"3422000"}), 10, 0,
       Screen::PLAY},
      {"an emptied column closes to the left", rows({"3113000", "3000000"}), 1,
       rows({"3300000", "3000000"}), 10, 0, Screen::PLAY},
      {"a gap in a given board closes as the cells below rise",
       rows({"1100000", "0000000", "1100000"}), 0, rows({"1100000"}), 10, 0, Screen::PLAY},
      {"an emptied column stays open with only crates topping the columns to its right",
       rows({"11o0000", "0020000"}), 0, rows({"00o0000", "0020000"}), 10, 0, Screen::RESULT},
      {"a crate rises and the game ends with no group", rows({"1130000", "o200000", "2000000"}), 1,
       rows({"o230000", "2000000"}), 10, 0, Screen::RESULT},
      {"a clear board scores 500 and five tokens", rows({"2200000"}), 0, rows({}), 510, 10,
       Screen::RESULT},
      {"a group of four scores 60", rows({"4411000", "4411000"}), 3, rows({"4400000", "4400000"}),
       60, 0, Screen::PLAY},
  };
  for (const auto& c : cases) {
    PracticeGame game = startWith(c.board);
    const ScreenPoint at = centreOf(c.cell);
    EXPECT_EQ(game.press(at.x, at.y), PressResult::POPPED) << c.name;
    // boardText drops rows that have emptied, so a board that clears compares equal to rows({}).
    EXPECT_EQ(game.boardText(), c.after) << c.name;
    EXPECT_EQ(game.score(), c.score) << c.name;
    EXPECT_EQ(game.tokens(), c.tokens) << c.name;
    EXPECT_EQ(game.screen(), c.screen) << c.name;
    // games counts finished games, so it is 1 exactly for the cases that end on the result screen.
    EXPECT_EQ(game.games(), c.screen == Screen::RESULT ? 1 : 0) << c.name;
    EXPECT_EQ(game.misses(), 0) << c.name;
  }
}

// Five presses must each be a miss: a balloon with no same-coloured neighbour (cell 0), a crate
// (cell 7), an empty cell in a row the board lacks (cell 20), and two points off the board. None
// of them changes the board or the score.
TEST(PracticeHostGameTest, CountsEveryPressThatDoesNothing) {
  const std::string board = rows({"1213000", "o300000"});
  PracticeGame game = startWith(board);
  const ScreenPoint lone = centreOf(0), crate = centreOf(7), empty = centreOf(20);
  const ScreenPoint presses[] = {lone, crate, empty, {5, 5}, {ANCHOR_X + 400, ANCHOR_Y}};
  for (const ScreenPoint& at : presses) EXPECT_EQ(game.press(at.x, at.y), PressResult::NOTHING);
  EXPECT_EQ(game.misses(), 5);
  EXPECT_EQ(game.boardText(), board);
  EXPECT_EQ(game.score(), 0);
}

TEST(PracticeHostGameTest, ASandBagIsWorthFifty) {
  // The bag's position comes from the seed, so the test reads it back instead of fixing
  // coordinates. A press offset by 5 and 4 pixels from the bag's point still takes it.
  PracticeGame game = startWith(rows({"1100000"}), "&items=1");
  ASSERT_EQ(game.items().size(), 1u);
  const ScreenPoint bag = game.items().front();
  EXPECT_EQ(game.press(bag.x + 5, bag.y + 4), PressResult::TOOK_ITEM);
  EXPECT_TRUE(game.items().empty());
  EXPECT_EQ(game.score(), 50);
}

// For each layout, clearing the one-pair board reaches the result screen, where the board no
// longer takes presses. The play-again button sits at a different spot relative to the anchor in
// each layout.
TEST(PracticeHostGameTest, PlayAgainDealsANewGameAndKeepsTheCount) {
  for (const char* layout : {"ordinary", "facebook"}) {
    PracticeGame game = startWith(rows({"2200000"}), std::string("&layout=") + layout);
    const ScreenPoint pair = centreOf(0);
    game.press(pair.x, pair.y);
    ASSERT_EQ(game.screen(), Screen::RESULT) << layout;
    EXPECT_EQ(game.press(pair.x, pair.y), PressResult::NOTHING) << layout;
    const bool facebook = std::string(layout) == "facebook";
    const ScreenPoint again = facebook ? ScreenPoint{ANCHOR_X + 452, ANCHOR_Y - 30}
                                       : ScreenPoint{ANCHOR_X + 70, ANCHOR_Y};
    EXPECT_EQ(game.press(again.x, again.y), PressResult::PLAY_AGAIN) << layout;
    EXPECT_EQ(game.screen(), Screen::PLAY) << layout;
    EXPECT_EQ(game.score(), 0) << layout;
    // The finished-game count stays at 1 and best keeps the 510 just scored, while score resets
    // for the new deal.
    EXPECT_EQ(game.games(), 1) << layout;
    EXPECT_EQ(game.best(), 510) << layout;
    EXPECT_EQ(game.boardText().find('0'), std::string::npos) << layout << ": a full new board";
    EXPECT_EQ(game.stateText().substr(0, 13), "screen=play;b") << layout;
  }
}

TEST(PracticeHostGameTest, StartsOnTheResultScreenAsThePageDoes) {
  // A given screen, score and games are taken as they stand, and best starts at the given score.
  const PracticeGame given(parseOptions("seed=4&screen=result&score=4321&games=7", 0));
  EXPECT_EQ(given.screen(), Screen::RESULT);
  EXPECT_EQ(given.score(), 4321);
  EXPECT_EQ(given.tokens(), 0);  // from the dealt board's score, not the given one
  EXPECT_EQ(given.games(), 7);
  EXPECT_EQ(given.best(), 4321);
  // Without a games value, starting on the result screen counts as one finished game.
  const PracticeGame counted(parseOptions("seed=4&screen=result", 0));
  EXPECT_EQ(counted.games(), 1);
}

TEST(PracticeHostGameTest, ReadsThePageQueryWithItsLimits) {
  // A leading '?' is skipped. The seed takes the digits before the first non-digit, so 12abc gives
  // 12. Objects 99 is capped at 20 and items -3 is raised to 0. The unknown key x is ignored and
  // the absent top stays unset.
  const PracticeOptions options =
      parseOptions("?seed=12abc&layout=facebook&size=small&objects=99&items=-3&left=40&x=1", 5);
  EXPECT_EQ(options.seed, 12u);
  EXPECT_EQ(options.layout, Layout::FACEBOOK);
  EXPECT_EQ(options.size, BalloonSize::SMALL);
  EXPECT_EQ(options.objects, 20);
  EXPECT_EQ(options.items, 0);
  EXPECT_EQ(options.left, 40);
  EXPECT_FALSE(options.top.has_value());
  // An unknown layout name falls back to the ordinary layout.
  EXPECT_EQ(parseOptions("layout=framed", 5).layout, Layout::ORDINARY);
  EXPECT_EQ(parseOptions("", 5).seed, 5u);
}

TEST(PracticeHostGameTest, ReadsTheMotionOverlayAndScaleOptions) {
  // An empty query leaves motion off, keeps every duration at its default, lists no ad games, sets
  // no banner or still timing, and uses three banner columns and scale 1.
  const PracticeOptions none = parseOptions("", 5);
  EXPECT_FALSE(none.motion);
  EXPECT_EQ(none.burst, 200);
  EXPECT_EQ(none.rise, 300);
  EXPECT_EQ(none.slide, 300);
  EXPECT_EQ(none.fade, 300);
  EXPECT_EQ(none.count, 1500);
  EXPECT_FALSE(none.adAll);
  EXPECT_TRUE(none.adGames.empty());
  EXPECT_EQ(none.adClose, 3000);
  EXPECT_EQ(none.adTime, 6000);
  EXPECT_FALSE(none.banner.has_value());
  EXPECT_FALSE(none.still.has_value());
  EXPECT_EQ(none.bannerColumns, 3);
  EXPECT_EQ(none.scale, 1.0);

  const PracticeOptions some = parseOptions(
      "motion=1&burst=0&rise=99999&count=-5&ad=2,x,3,0,-1&adclose=1500&banner=9000,3000&"
      "still=16000&bannercols=9&scale=1.5",
      5);
  EXPECT_TRUE(some.motion);
  EXPECT_EQ(some.burst, 0);
  EXPECT_EQ(some.rise, 5000);
  EXPECT_EQ(some.count, 0);
  EXPECT_EQ(some.adGames, (std::vector<std::int64_t>{2, 3}));
  EXPECT_EQ(some.adClose, 1500);
  ASSERT_TRUE(some.banner.has_value());
  EXPECT_EQ(some.banner->after, 9000);
  EXPECT_EQ(some.banner->lasting, 3000);
  EXPECT_EQ(some.banner->every, 0);
  ASSERT_TRUE(some.still.has_value());
  EXPECT_EQ(some.still->after, 16000);
  EXPECT_EQ(some.still->lasting, 0);
  EXPECT_EQ(some.bannerColumns, 7);
  EXPECT_EQ(some.scale, 1.5);

  EXPECT_FALSE(parseOptions("motion=yes", 5).motion);
  EXPECT_TRUE(parseOptions("ad=all", 5).adAll);
  const struct {
    const char* text;
    double scale;
  } scales[] = {{"scale=125%", 1.25},
                {"scale=9", 3.0},
                {"scale=0.1", 0.5},
                {"scale=abc", 1.0},
                {"scale=nan", 1.0}};
  for (const auto& c : scales) EXPECT_EQ(parseOptions(c.text, 5).scale, c.scale) << c.text;
}

}  // namespace
}  // namespace vantro::practice

// The host's animations: a pop bursts, the balloons below rise and emptied columns slide left,
// a finished game's result screen fades in and counts up, presses meanwhile are ignored and
// counted; each animation starts on the frame the one before ended on, and once all are over
// the host shows the still frame again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "practice_artwork.h"
#include "practice_artwork_files.h"
#include "practice_boards.h"
#include "practice_frame.h"
#include "practice_game.h"
#include "practice_motion.h"

namespace vantro::practice {
namespace {

// The animations a motion plays, in order.
std::vector<MotionKind> kindsOf(PracticeMotion motion) {
  std::vector<MotionKind> kinds;
  while (motion.moving()) {
    const MotionPhase phase = *motion.current();
    kinds.push_back(phase.kind);
    motion.advance(phase.start + phase.duration);
  }
  return kinds;
}

TEST(PracticeHostMotionTest, APopPlaysTheAnimationsItsPiecesNeed) {
  using K = MotionKind;
  const struct {
    const char* name;
    std::string board;
    int press;
    std::string query;
    std::vector<MotionKind> kinds;
  } cases[] = {
      // The top pair pops and the balloons below rise into the gaps.
      {"rise", rows({"1120000", "3320000"}), 0, "", {K::BURST, K::RISE}},
      // The bottom pair pops: nothing moves.
      {"burst alone", rows({"3320000", "1120000"}), 7, "", {K::BURST}},
      // A whole column pops: the columns to its right slide left.
      {"slide", rows({"1220000", "1300000"}), 0, "", {K::BURST, K::SLIDE}},
      {"rise and slide", rows({"1133000", "1322000"}), 0, "", {K::BURST, K::RISE, K::SLIDE}},
      // The last group: the result screen fades in and counts up.
      {"finish", rows({"1100000"}), 0, "", {K::BURST, K::FADE, K::COUNT}},
      // An animation of 0 ms is left out.
      {"no burst", rows({"1120000", "3320000"}), 0, "&burst=0", {K::RISE}},
      {"no count", rows({"1100000"}), 0, "&count=0&burst=0", {K::FADE}},
      // A crate beside the pop stays where it is.
      {"crates", rows({"11o0000", "22o0000"}), 0, "", {K::BURST, K::RISE}},
  };
  for (const auto& c : cases) {
    PracticeGame game(parseOptions("seed=1&motion=1&board=" + c.board + c.query, 0));
    const ScreenPoint at = centreOf(c.press);
    ASSERT_EQ(game.press(at.x, at.y), PressResult::POPPED) << c.name;
    PracticeMotion motion;
    motion.startPop(game, 1000);
    EXPECT_EQ(kindsOf(motion), c.kinds) << c.name;
    // Every piece that stayed ends where the game's rules put it.
    int standing = 0;
    for (const balloon& cell : game.board()) standing += cell.isObject || cell.colour != 0 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(game.lastPop().pieces.size()), standing) << c.name;
    for (const PopMotion::Piece& piece : game.lastPop().pieces) {
      const balloon& there = game.board()[static_cast<std::size_t>(piece.to)];
      EXPECT_EQ(there.colour, piece.cell.colour) << c.name << ": piece from " << piece.from;
      EXPECT_EQ(there.isObject, piece.cell.isObject) << c.name << ": piece from " << piece.from;
    }
  }
}

TEST(PracticeHostMotionTest, PlaysEachAnimationForItsTimeAndCountsPressesMeanwhile) {
  PracticeGame game(parseOptions(
      "seed=1&motion=1&burst=100&rise=200&fade=50&count=400&board=" + rows({"1120000", "2200000"}),
      0));
  ASSERT_EQ(game.press(centreOf(0).x, centreOf(0).y), PressResult::POPPED);
  PracticeMotion motion;
  motion.startPop(game, 1000);
  const struct {
    double now;
    bool moving;
    MotionKind kind;
    double progress;
  } steps[] = {
      {1000, true, MotionKind::BURST, 0},  {1050, true, MotionKind::BURST, 0.5},
      {1100, true, MotionKind::RISE, 0},   {1250, true, MotionKind::RISE, 0.75},
      {1299.5, true, MotionKind::RISE, 1}, {1300, false, MotionKind::RISE, 1},
      {5000, false, MotionKind::RISE, 1},
  };
  for (const auto& step : steps) {
    motion.advance(step.now);
    ASSERT_EQ(motion.moving(), step.moving) << step.now;
    if (step.moving) {
      EXPECT_EQ(motion.current()->kind, step.kind) << step.now;
      EXPECT_NEAR(motion.progress(step.now), step.progress, 0.01) << step.now;
      motion.notePress();
    }
  }
  EXPECT_EQ(motion.presses(), 5);
  ASSERT_EQ(motion.history().size(), 2U);
  EXPECT_EQ(motion.history()[0].presses, 2);
  EXPECT_EQ(motion.history()[1].presses, 3);

  // The last pair: the game is over at the press, its picture follows.
  ASSERT_EQ(game.press(centreOf(0).x, centreOf(0).y), PressResult::POPPED);
  ASSERT_EQ(game.screen(), Screen::RESULT);
  motion.startPop(game, 6000);
  EXPECT_EQ(motion.current()->kind, MotionKind::BURST);
  motion.advance(6100);
  EXPECT_EQ(motion.current()->kind, MotionKind::FADE);
  motion.advance(6150);
  EXPECT_EQ(motion.current()->kind, MotionKind::COUNT);
  motion.advance(6550);
  EXPECT_FALSE(motion.moving());
}

// Frames of a pop that rises, slides and ends the game, sampled at each animation's start and
// just before its end.
TEST(PracticeHostMotionTest, EachAnimationStartsWhereTheLastEndedAndTheStillFrameReturns) {
  // The blue balloons pop: the first column empties, a balloon rises in the second and the
  // columns slide left, leaving three in a row on top; popping those ends the game.
  PracticeGame game(parseOptions("seed=1&motion=1&board=" + rows({"1133000", "1324000"}), 0));
  const Bitmap still = drawFrame(game, artwork());
  PracticeMotion motion;
  EXPECT_EQ(drawMovingFrame(game, motion, 0, artwork()), still) << "nothing moves: the still frame";

  ASSERT_EQ(game.press(centreOf(0).x, centreOf(0).y), PressResult::POPPED);
  motion.startPop(game, 1000);  // burst 200, rise 300, slide 300
  const auto frameAt = [&](double now) {
    motion.advance(now);
    return drawMovingFrame(game, motion, now, artwork());
  };
  const Bitmap burstStart = frameAt(1000);
  EXPECT_NE(burstStart, drawFrame(game, artwork())) << "the pop shows over time";
  const Bitmap riseEnd = frameAt(1499.999);
  const Bitmap slideStart = frameAt(1500);
  EXPECT_EQ(riseEnd, slideStart);
  const Bitmap slideMiddle = frameAt(1650);
  EXPECT_NE(slideMiddle, slideStart);
  const Bitmap slideEnd = frameAt(1799.999);
  EXPECT_EQ(slideEnd, drawFrame(game, artwork())) << "the slide ends on the still board";
  EXPECT_EQ(frameAt(1800), drawFrame(game, artwork()));
  EXPECT_FALSE(motion.moving());

  // The last pop: the result screen fades in over the settled board and counts up to the
  // game's final numbers.
  const ScreenPoint pair = centreOf(0);
  ASSERT_EQ(game.press(pair.x, pair.y), PressResult::POPPED);
  ASSERT_EQ(game.screen(), Screen::RESULT);
  motion.startPop(game, 3000);  // burst 200, rise 300, slide 300, fade 300, count 1500
  const Bitmap slideLast = frameAt(3799.999);
  const Bitmap fadeStart = frameAt(3800);
  EXPECT_EQ(slideLast, fadeStart) << "the fade starts from the settled board";
  const Bitmap fadeMiddle = frameAt(3950);
  EXPECT_NE(fadeMiddle, fadeStart);
  EXPECT_NE(fadeMiddle, drawFrame(game, artwork()));
  const Bitmap counting = frameAt(4400);
  EXPECT_NE(counting, drawFrame(game, artwork())) << "the numbers are still counting";
  EXPECT_EQ(frameAt(5600), drawFrame(game, artwork())) << "the still result screen";
}

TEST(PracticeHostMotionTest, AGameThatStartsOnItsResultScreenFadesInAndCountsUp) {
  PracticeGame game(parseOptions("seed=1&motion=1&screen=result&score=4321&fade=0", 0));
  PracticeMotion motion;
  motion.startResult(game, 0);
  ASSERT_TRUE(motion.moving());
  EXPECT_EQ(motion.current()->kind, MotionKind::COUNT);
  EXPECT_NE(drawMovingFrame(game, motion, 0, artwork()), drawFrame(game, artwork()));
  motion.advance(1500);
  EXPECT_FALSE(motion.moving());
  EXPECT_EQ(drawMovingFrame(game, motion, 1500, artwork()), drawFrame(game, artwork()));
}

}  // namespace
}  // namespace vantro::practice

/*
 * Checks TickerScroll, which keeps a line and a start position that each paintText call moves on
 * by one character. A line no longer than the given fit never moves. A longer line shows the rest
 * from the position, and once that rest is shorter than the fit it is followed by " ... " and the
 * whole line again. It returns to the start after as many paints as it has characters. setLine
 * keeps the position unless the new line is shorter than that position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ticker/ticker_scroll.h"

namespace vantro {
namespace {

// Collects count successive paints, each of which advances the scroll.
std::vector<std::u32string> paints(TickerScroll& scroll, std::size_t fit, int count) {
  std::vector<std::u32string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(scroll.paintText(fit));
  return texts;
}

TEST(TickerScrollTest, LineThatFitsStandsStill) {
  TickerScroll scroll;
  scroll.setLine(U"short");
  EXPECT_EQ(paints(scroll, 5, 3), (std::vector<std::u32string>{U"short", U"short", U"short"}));
  EXPECT_EQ(paints(scroll, 9, 1), (std::vector<std::u32string>{U"short"}));
}

TEST(TickerScrollTest, LongLineMovesOneCharacterPerPaintAndWrapsWithDots) {
  TickerScroll scroll;
  scroll.setLine(U"ABCDEFGH");
  const std::vector<std::u32string> expected = {
      U"ABCDEFGH",
      U"BCDEFGH",
      U"CDEFGH",
      U"DEFGH",  // exactly as many as fit: no wrap yet
      U"EFGH ... ABCDEFGH",
      U"FGH ... ABCDEFGH",
      U"GH ... ABCDEFGH",
      U"H ... ABCDEFGH",
      U"ABCDEFGH",  // after as many paints as the line has characters, from the start again
      U"BCDEFGH",
  };
  EXPECT_EQ(paints(scroll, 5, 10), expected);
}

TEST(TickerScrollTest, NoRoomAtAllStillScrolls) {
  TickerScroll scroll;
  scroll.setLine(U"abc");
  EXPECT_EQ(paints(scroll, 0, 4), (std::vector<std::u32string>{U"abc", U"bc", U"c", U"abc"}));
}

TEST(TickerScrollTest, ChangedLineGoesOnFromWhereItWas) {
  TickerScroll scroll;
  scroll.setLine(U"0123456789");
  // Three paints leave the position at 3, so the new line also shows from its fourth character.
  paints(scroll, 4, 3);
  scroll.setLine(U"abcdefghij");
  EXPECT_EQ(scroll.paintText(4), U"defghij");
}

TEST(TickerScrollTest, LineShorterThanTheScrolledPartStartsOver) {
  TickerScroll scroll;
  scroll.setLine(U"0123456789");
  // Seven paints leave the position at 7, past the end of the three-character line, so it starts
  // over.
  paints(scroll, 2, 7);
  scroll.setLine(U"abc");
  EXPECT_EQ(paints(scroll, 2, 2), (std::vector<std::u32string>{U"abc", U"bc"}));
}

TEST(TickerScrollTest, LineEndingRightAtTheScrolledPartShowsTheWrapFirst) {
  TickerScroll scroll;
  scroll.setLine(U"0123456789");
  // Three paints leave the position at 3, exactly the new line's length. The empty rest is shorter
  // than the fit, so only the wrap shows, and the next paint starts over.
  paints(scroll, 2, 3);
  scroll.setLine(U"abc");
  EXPECT_EQ(paints(scroll, 2, 2), (std::vector<std::u32string>{U" ... abc", U"abc"}));
}

}  // namespace
}  // namespace vantro

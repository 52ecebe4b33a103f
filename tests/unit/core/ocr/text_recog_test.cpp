/*
 * Tests TextRecog. After setContext names a picture and a font, readText and readGlyphs threshold
 * a rectangle of that picture. They split it into glyphs at blank columns, and tightening can
 * narrow the rows. Each glyph is matched against that font's patterns, and a glyph that matches
 * none reads as '.'. recogniseGlyph matches one bitmap in the same way, and thresholdBitmap is the
 * per-channel colour test beneath both. The fixture builds its table from the tests' own
 * two-section table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ocr/text_recog.h"
#include "glyph_art.h"
#include "test_patterns.h"

namespace vantro {
namespace {

using test::Art;
using test::BLACK;
using test::GREEN;
using test::ONE_2001;
using test::ONE_2003;
using test::WHITE;
using test::YELLOW;

Art withoutFirstColumn(Art art) {
  // Drops the glyph's left column so that its text reaches the picture's first column.
  for (std::string& row : art) row.erase(0, 1);
  return art;
}
Art withoutLastColumn(Art art) {
  for (std::string& row : art) row.pop_back();
  return art;
}
// Two blank rows above and below, so that tightening finds the glyph's own rows.
Art tall(const Art& art) {
  return test::paddedArt(art, 2, 2);
}

// Twelve rows with solid text in the middle three columns. It matches no pattern and is read as
// '.'.
const Art BLOCK = {".###.", ".###.", ".###.", ".###.", ".###.", ".###.",
                   ".###.", ".###.", ".###.", ".###.", ".###.", ".###."};

// The members are built in declaration order: values_, then table_ from values_, then recog_ from
// table_. Each must exist before the next is built from it.
class TextRecogTest : public ::testing::Test {
 protected:
  void show(const Art& art, std::uint32_t text = WHITE, std::uint32_t other = BLACK) {
    picture_ = test::bitmapFromArt(art, text, other);
  }
  // Rect bounds are inclusive, so the right edge is width - 1.
  Rect wholePicture() const { return {0, 0, picture_.width() - 1, picture_.height() - 1}; }

  Bitmap picture_;
  const std::vector<std::int32_t> values_ = test::twoSectionTable();
  const PatternTable table_{values_};
  TextRecog recog_{table_};
};

TEST_F(TextRecogTest, ReadsLinesGlyphByGlyph) {
  // Puts a text pixel into the padded art's last row, below the glyph.
  Art strayInLastRow = tall(ONE_2001);
  strayInLastRow.back()[2] = '#';
  struct Case {
    const char* name;
    Art picture;
    std::string text;
    std::int32_t font = FONT_2001;
    int gap = 1;
    bool tighten = true;
  };
  // gap is passed to readText with each case. A gap of 3 jumps past the single blank column into
  // the next glyph, so that glyph is lost. A gap of 0 or -5 still reads each glyph exactly once.
  const std::vector<Case> cases = {
      {"no text", tall(Art(12, "......")), ""},
      {"one glyph", tall(ONE_2001), "1"},
      {"font 2003 glyph", tall(ONE_2003), "1", FONT_2003},
      {"glyph of the other font", tall(ONE_2003), "."},
      {"one blank column between glyphs", tall(test::besideArt(ONE_2001, ONE_2001, 1)), "11"},
      {"touching glyphs are one glyph", tall(test::besideArt(ONE_2001, ONE_2001, 2)), "."},
      {"unrecognised glyph", tall(test::besideArt(ONE_2001, BLOCK, 1)), "1."},
      {"glyph in the first column is not read",
       tall(test::besideArt(withoutFirstColumn(ONE_2001), ONE_2001)), "1"},
      {"glyph in the last column is not read",
       tall(test::besideArt(ONE_2001, withoutLastColumn(ONE_2001))), "1"},
      {"untightened rectangle of the glyph's height", ONE_2001, "1", FONT_2001, 1, false},
      {"untightened rows around the glyph", tall(ONE_2001), ".", FONT_2001, 1, false},
      // Tightening never looks at the rectangle's last row, so it must lie below the glyph.
      {"tightened glyph reaching the last row", ONE_2001, "."},
      {"text in the last row is left out", strayInLastRow, "1"},
      {"gap 0", tall(test::besideArt(ONE_2001, ONE_2001, 1)), "11", FONT_2001, 0},
      {"a gap reaching into the next glyph skips it", tall(test::besideArt(ONE_2001, ONE_2001, 1)),
       "1", FONT_2001, 3},
      {"a negative gap reads each glyph once", tall(test::besideArt(ONE_2001, ONE_2001, 1)), "11",
       FONT_2001, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show(c.picture);
    recog_.setContext(picture_, c.font);
    // The tolerance of 25 applies per colour channel.
    EXPECT_EQ(recog_.readText(wholePicture(), WHITE, BLACK, 25, c.gap, c.tighten), c.text);
  }
}

TEST_F(TextRecogTest, GlyphBoxesAreInWindowCoordinatesWithABlankColumnEachSide) {
  // The two glyphs are drawn with margins so that their window coordinates differ from the
  // picture's own.
  show(test::paddedArt(test::besideArt(ONE_2001, ONE_2001, 1), 5, 5, 10, 10));
  recog_.setContext(picture_, FONT_2001);
  const auto glyphs = recog_.readGlyphs({9, 3, 22, 18}, WHITE, BLACK, 25, 1, true);
  ASSERT_EQ(glyphs.size(), 2u);
  // The boxes share column 15, the blank column between the glyphs. Tightening leaves rows 5 to
  // 16, the glyph's 12 rows.
  EXPECT_EQ(glyphs[0].box, (Rect{10, 5, 15, 16}));
  EXPECT_EQ(glyphs[1].box, (Rect{15, 5, 20, 16}));
  EXPECT_EQ(glyphs[0].description, describeGlyph(test::bitmapFromArt(ONE_2001), BLACK));
  EXPECT_EQ(glyphs[1].character, '1');
}

TEST_F(TextRecogTest, RectangleBeyondThePictureReadsBlackThere) {
  show(tall(ONE_2001));
  recog_.setContext(picture_, FONT_2001);
  // The rectangle starts three columns left of the picture, and the part outside reads as black
  // background.
  EXPECT_EQ(recog_.readText({-3, 0, 12, 15}, WHITE, BLACK, 25, 1, true), "1");
  // Beyond the picture is black; with black text, a black row above the picture puts text in
  // every column, so no glyph has a blank column beside it.
  show(tall(ONE_2001), BLACK, WHITE);
  EXPECT_EQ(recog_.readText({0, 0, 5, 15}, BLACK, WHITE, 25, 1, true), "1");
  EXPECT_EQ(recog_.readText({0, -1, 5, 15}, BLACK, WHITE, 25, 1, true), "");
}

TEST_F(TextRecogTest, NothingIsReadBeforeTheContextIsSet) {
  show(tall(ONE_2001));
  // No context yet: nothing is read, even though the picture holds a glyph.
  EXPECT_EQ(recog_.readText(wholePicture(), WHITE, BLACK, 25, 1, true), "");
  recog_.setContext(picture_, FONT_2001);
  // A rectangle whose left is past its right and whose top is below its bottom reads nothing.
  EXPECT_EQ(recog_.readText({5, 5, 2, 2}, WHITE, BLACK, 25, 1, true), "");
}

TEST_F(TextRecogTest, RecognisesGlyphBitmapsWithinTheTolerance) {
  // The given glyphs in green, shaded by up to 60 levels, on a background that is not exactly
  // the other colour.
  Bitmap shaded2001 = test::bitmapFromArt(ONE_2001, GREEN, rgb(20, 40, 0));
  // These shaded pixels are within 60 of green in every channel, so they still count as text.
  shaded2001.setPixel(4, 0, rgb(136, 255, 158));
  shaded2001.setPixel(4, 11, rgb(255, 185, 38));
  Bitmap justOutside = shaded2001;
  justOutside.setPixel(4, 5, rgb(196, 245, 159));  // blue off by 61 leaves a hole
  const Bitmap blank = test::bitmapFromArt(Art(12, "......"), GREEN, YELLOW);
  struct Case {
    const char* name;
    Bitmap glyph;
    std::int32_t font;
    char character;
  };
  // FONT_2001 allows one row mismatch, so the one missing pixel still gives '1'. Font 2002 has no
  // section, so it gives '.'.
  const std::vector<Case> cases = {
      {"2001 exact", test::bitmapFromArt(ONE_2001, GREEN, YELLOW), FONT_2001, '1'},
      {"2003 exact", test::bitmapFromArt(ONE_2003, GREEN, YELLOW), FONT_2003, '1'},
      {"shaded within the tolerance", shaded2001, FONT_2001, '1'},
      {"one pixel outside the tolerance costs a row mismatch", justOutside, FONT_2001, '1'},
      {"glyph of the other font", test::bitmapFromArt(ONE_2001, GREEN, YELLOW), FONT_2003, '.'},
      {"font without patterns", test::bitmapFromArt(ONE_2001, GREEN, YELLOW), 2002, '.'},
      {"no text pixel", blank, FONT_2001, '.'},
      {"empty bitmap", Bitmap{}, FONT_2001, '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recog_.setContext(picture_, c.font);
    // The picture does not matter here. setContext only switches the font, and the glyph is the
    // bitmap passed in.
    EXPECT_EQ(recog_.recogniseGlyph(c.glyph, GREEN, YELLOW, 60), c.character);
  }
}

// A pixel counts as text only when every channel is within the tolerance. At 25, 75 against 100
// passes while 74, 176 and 226 fail. A negative tolerance rejects even an exact match.
TEST(TextRecogThresholdTest, EachChannelMustLieWithinTheToleranceBothEndsIncluded) {
  const std::uint32_t text = rgb(100, 150, 200);
  struct Case {
    std::uint32_t pixel;
    int tolerance;
    bool isText;
  };
  const Case cases[] = {
      {rgb(100, 150, 200), 0, true},   {rgb(101, 150, 200), 0, false},
      {rgb(75, 175, 225), 25, true},   {rgb(74, 150, 200), 25, false},
      {rgb(100, 176, 200), 25, false}, {rgb(100, 150, 226), 25, false},
      {rgb(100, 150, 200), -1, false},
  };
  for (const Case& c : cases) {
    Bitmap bitmap(2, 1);
    bitmap.setPixel(0, 0, c.pixel);
    bitmap.setPixel(1, 0, rgb(3, 4, 5));
    // Text pixels keep the text colour and every other pixel becomes the other colour. anyText
    // says whether any pixel matched.
    const TwoColourBitmap result = TextRecog::thresholdBitmap(bitmap, text, YELLOW, c.tolerance);
    EXPECT_EQ(result.anyText, c.isText) << std::hex << c.pixel << " tolerance " << c.tolerance;
    EXPECT_EQ(result.bitmap.pixel(0, 0), c.isText ? text : YELLOW);
    EXPECT_EQ(result.bitmap.pixel(1, 0), YELLOW);
  }
  // An empty bitmap has no text.
  EXPECT_FALSE(TextRecog::thresholdBitmap(Bitmap{}, text, YELLOW, 25).anyText);
}

}  // namespace
}  // namespace vantro

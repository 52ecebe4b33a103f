// Taught artwork as it is kept and loaded: digit patterns in the pattern table's text format,
// templates as BMP files, each checked on load, and the way back to the built-in artwork.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/image/cx_image.h"
#include "core/ocr/glyph_codes.h"
#include "core/ocr/glyph_matcher.h"
#include "core/teach/screen_facts.h"
#include "core/teach/taught_files.h"
#include "core/teach/taught_patterns.h"
#include "unit/core/config/temp_folder.h"

namespace vantro {
namespace {

using test_support::TempFolder;

// A 12-row glyph two pixels wide inside its blank columns: 1,4,1,0 on every row.
std::vector<std::int32_t> barPattern(std::int32_t code, int rows = 12) {
  std::vector<std::int32_t> p;
  for (int r = 0; r < rows; ++r) p.insert(p.end(), {1, 4, 1, 0});
  p.push_back(code);
  return p;
}

// A picture with some detail in it: every pixel its own colour.
Bitmap patterned(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.setPixel(x, y,
                 rgb(static_cast<std::uint8_t>(20 * x), static_cast<std::uint8_t>(20 * y),
                     static_cast<std::uint8_t>(200)));
  return b;
}

TEST(TaughtPatternsTest, TextRoundTripsAndTaughtPatternsComeBeforeTheCarriedOnes) {
  TaughtPatterns taught;
  EXPECT_TRUE(taught.add(FONT_2001, barPattern(characterCode('7'))));
  EXPECT_FALSE(taught.add(FONT_2001, barPattern(characterCode('7'))));  // already there
  EXPECT_TRUE(taught.add(FONT_2003, barPattern(characterCode('0'), 9)));
  EXPECT_EQ(taught.digitsOf(FONT_2001), "7");

  const std::string text = formatTaughtPatterns(taught, glyphPatternTable());
  EXPECT_NE(text.find("2001, 2, 1,\n1,4,1,0, "), std::string::npos) << text;
  std::vector<std::string> refused;
  const auto parsed = parseTaughtPatterns(text, glyphPatternTable(), refused);
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(refused.empty());
  EXPECT_EQ(*parsed, taught);

  // In the merged table the taught '7' is tried first, so the bar glyph reads as 7.
  const std::vector<std::int32_t> merged = mergePatternTables(glyphPatternTable().values(), taught);
  const PatternTable table(merged);
  std::vector<std::int32_t> glyph = barPattern(DESCRIPTION_END);
  EXPECT_EQ(matchGlyph(glyph, *table.section(FONT_2001)), '7');
  EXPECT_EQ(table.section(FONT_2001)->patterns.size(),
            glyphPatternTable().section(FONT_2001)->patterns.size() + glyph.size());
}

TEST(TaughtPatternsTest, PatternsThatCannotBeTheGamesDigitsAreLeftOut) {
  const struct {
    const char* name;
    std::string text;
    bool table;           // the text is a table at all
    std::size_t refused;  // patterns left out
  } cases[] = {
      {"fits", "2001, 2, 1,\n1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, -4,\n2000,\n",
       true, 0},
      {"too few rows", "2001, 2, 1,\n1,4,1,0, 1,4,1,0, -4,\n2000,\n", true, 1},
      {"not a digit",
       "2001, 2, 1,\n1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, -65,\n2000,\n", true, 1},
      {"unknown font",
       "2002, 2, 1,\n1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, 1,4,1,0, -4,\n2000,\n", true, 1},
      {"no section end", "2001, 2, 1,\n1,4,1,0, -4,\n", false, 0},
      {"words", "2001, two, 1,\n2000,\n", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> refused;
    const auto parsed = parseTaughtPatterns(c.text, glyphPatternTable(), refused);
    EXPECT_EQ(parsed.has_value(), c.table);
    EXPECT_EQ(refused.size(), c.refused);
  }
}

TEST(TaughtFilesTest, KeptArtworkLoadsAndEachFileIsCheckedOnLoad) {
  TempFolder config;
  std::map<int, Bitmap> templates{{157, patterned(11, 11)}, {203, patterned(19, 8)}};
  TaughtPatterns patterns;
  patterns.add(FONT_2001, barPattern(characterCode('3')));
  std::string error;
  ASSERT_TRUE(saveTaughtArtwork(config.path(), templates, patterns, error)) << error;

  // Files that may not be used: a wrong size, a single colour, a marked piece whose middle is
  // the marking green, an id Vantro is not taught.
  auto write = [&](int id, const Bitmap& b) {
    CxImage image;
    ASSERT_TRUE(image.createFromBitmap(b));
    ASSERT_TRUE(image.saveBmpFile(taughtTemplatePath(config.path(), id)));
  };
  write(166, patterned(38, 7));
  write(217, Bitmap(7, 9));
  Bitmap green(12, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) green.setPixel(x, y, x < 2 ? rgb(200, 0, 0) : rgb(0, 255, 0));
  write(205, green);
  write(996, patterned(7, 25));

  const TaughtArtwork loaded = loadTaughtArtwork(config.path());
  EXPECT_EQ(loaded.templates, templates);
  EXPECT_EQ(loaded.patterns, patterns);
  ASSERT_EQ(loaded.refused.size(), 3U);
  EXPECT_NE(loaded.refused[1].find("166.bmp: 38 x 7 pixels instead of 39 x 7"), std::string::npos);
  EXPECT_NE(loaded.refused[0].find("205.bmp: pure green around its middle"), std::string::npos);
  EXPECT_NE(loaded.refused[2].find("217.bmp: a single colour"), std::string::npos);

  TemplateStore store;
  useTaughtTemplates(store, loaded);
  EXPECT_TRUE(store.isTaught(157));
  EXPECT_FALSE(store.isTaught(166));
  EXPECT_EQ(*store.find(157), templates.at(157));

  // Back to the built-in artwork.
  EXPECT_EQ(resetTaughtArtwork(config.path()), 6);
  EXPECT_TRUE(loadTaughtArtwork(config.path()).empty());
  EXPECT_TRUE(std::filesystem::exists(taughtTemplatePath(config.path(), 996)));
}

TEST(TaughtFilesTest, TemplatesTaughtAtAScaleAreKnownAfterLoadingAndOldFoldersLoadAsCrisp) {
  TempFolder config;
  const std::map<int, Bitmap> both{{157, patterned(11, 11)}, {203, patterned(19, 8)}};
  std::string error;
  auto smoothedAfterSaving = [&](const std::map<int, Bitmap>& templates,
                                 const std::set<int>& smoothed) {
    EXPECT_TRUE(saveTaughtArtwork(config.path(), templates, {}, error, smoothed)) << error;
    return loadTaughtArtwork(config.path()).smoothed;
  };
  EXPECT_EQ(smoothedAfterSaving(both, {157}), (std::set<int>{157}));
  // Templates not written keep their mark; one taught again pixel for pixel loses it.
  EXPECT_EQ(smoothedAfterSaving({{203, both.at(203)}}, {203}), (std::set<int>{157, 203}));
  EXPECT_EQ(smoothedAfterSaving({{157, both.at(157)}}, {}), (std::set<int>{203}));

  TemplateStore store;
  useTaughtTemplates(store, loadTaughtArtwork(config.path()));
  EXPECT_TRUE(store.isSmoothed(203));
  EXPECT_FALSE(store.isSmoothed(157));
  store.add(203, both.at(203));
  EXPECT_FALSE(store.isSmoothed(203));

  // A line that names no template loaded is passed over; a folder kept before the list existed
  // loads every template as taught pixel for pixel.
  const std::string list = taughtSmoothedPath(config.path());
  {
    std::ofstream out(list, std::ios::binary);
    out << "two hundred\n157\r\n996\n212\n";
  }
  EXPECT_EQ(loadTaughtArtwork(config.path()).smoothed, (std::set<int>{157}));
  std::filesystem::remove(list);
  const TaughtArtwork old = loadTaughtArtwork(config.path());
  EXPECT_EQ(old.templates, both);
  EXPECT_TRUE(old.smoothed.empty());
  EXPECT_TRUE(old.refused.empty());

  EXPECT_TRUE(smoothedAfterSaving(both, {}).empty());
  EXPECT_FALSE(std::filesystem::exists(list));
  smoothedAfterSaving(both, {157, 203});
  EXPECT_EQ(resetTaughtArtwork(config.path()), 3);
  EXPECT_FALSE(std::filesystem::exists(list));
}

TEST(TaughtFilesTest, NoFolderMeansNothingTaught) {
  EXPECT_TRUE(loadTaughtArtwork("").empty());
  TempFolder config;
  const TaughtArtwork none = loadTaughtArtwork(config.path());
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(none.refused.empty());
  EXPECT_EQ(resetTaughtArtwork(config.path()), 0);
}

}  // namespace
}  // namespace vantro

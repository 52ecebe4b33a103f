// The host draws what the page draws: its frames, made of pieces cut from a few screenshots of
// the page, equal other screenshots of the page pixel for pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/image/cx_image.h"
#include "practice_artwork.h"
#include "practice_artwork_files.h"
#include "practice_frame.h"
#include "practice_game.h"

namespace vantro::practice {
namespace {

// A load failure is recorded as a test failure; the bitmap is still returned so the comparison
// reports it.
Bitmap page(const std::filesystem::path& path) {
  CxImage image;
  EXPECT_TRUE(image.loadImageFile(path)) << path;
  return image.makeBitmap();
}

// "N pixels differ, the first at (x, y)" or "" when the frames are equal.
std::string difference(const Bitmap& host, const Bitmap& browser) {
  // An early return keeps the pixel loop from reading past the smaller bitmap.
  if (host.width() != browser.width() || host.height() != browser.height()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < host.height(); ++y) {
    for (int x = 0; x < host.width(); ++x) {
      if (host.pixel(x, y) == browser.pixel(x, y)) continue;
      // Only the first difference is named: pixels differing at (3, 1) and (5, 2) give "2 pixels
      // differ, the first at (3, 1)".
      if (count++ == 0)
        first = " the first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

// Each non-blank line of cases.txt that does not start with # holds a screenshot name and its
// query, separated by whitespace. The checked count makes a missing or empty file fail instead of
// passing with no cases.
TEST(PracticeHostFrameTest, EqualsTheScreenshotsOfThePageForSeedsAndVariants) {
  std::ifstream cases(SOURCE / "tests/unit/tools/vantro-practice/pages/cases.txt");
  std::string line;
  int checked = 0;
  while (std::getline(cases, line)) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream fields(line);
    std::string name, query;
    fields >> name >> query;
    const PracticeGame game(parseOptions(query, 0));
    const Bitmap browser =
        page(SOURCE / "tests/unit/tools/vantro-practice/pages" / (name + ".png"));
    // The query's art option picks which cut artwork draws the frame.
    EXPECT_EQ(difference(drawFrame(game, artwork(game.options().art)), browser), "")
        << name << ": " << query;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(PracticeHostFrameTest, RedrawsThePlatesItWasCutFrom) {
  // Boards are 49 cells; the sprite board fills the first row with "12345o" and a trailing 0.
  const std::string empty(49, '0');
  const std::string sprites = "12345o0" + std::string(42, '0');
  const struct {
    const char* plate;
    std::string query;
  } cases[] = {
      {"balloons-large", "seed=1&board=" + sprites},
      {"balloons-small", "seed=1&size=small&board=" + sprites},
      {"sand-bag", "seed=1&items=1&board=" + empty},
      {"digits-b", "seed=1&screen=result&score=67890&tokens=67890&games=67890&board=" + empty},
      {"result-facebook-groups",
       "seed=1&layout=facebook&screen=result&score=0&tokens=0&games=0&board=" +
           std::string(49, '1')},
  };
  for (const auto& c : cases) {
    const PracticeGame game(parseOptions(c.query, 0));
    const Bitmap browser =
        page(SOURCE / "resources/practice-host" / (std::string(c.plate) + ".png"));
    EXPECT_EQ(difference(drawFrame(game, artwork()), browser), "") << c.plate;
  }
}

TEST(PracticeHostFrameTest, LightsTheFacebookPlayAgainButtonUnderThePointer) {
  PracticeGame game(parseOptions(
      "seed=1&layout=facebook&screen=result&score=0&tokens=0&games=0&board=" + std::string(49, '0'),
      0));
  EXPECT_TRUE(game.hover(PLAY_AGAIN_LEFT + 20, PLAY_AGAIN_TOP + 10));
  const Bitmap browser = page(SOURCE / "resources/practice-host/hot-play-again.png");
  EXPECT_EQ(difference(drawFrame(game, artwork()), browser), "");
  EXPECT_FALSE(game.hover(PLAY_AGAIN_LEFT + 21, PLAY_AGAIN_TOP + 10));
  EXPECT_TRUE(game.hover(-1, -1));
}

// With every plate empty, cutArtwork throws a runtime_error naming the plate it could not cut.
TEST(PracticeHostFrameTest, ReportsAMissingPlateByName) {
  try {
    cutArtwork([](const std::string&) { return std::vector<std::uint8_t>{}; });
    FAIL() << "no artwork, yet no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("play-ordinary.png"), std::string::npos);
  }
}

// The loader serves the real files but returns nothing for alt- plates. Cutting ALT asks for
// alt-play-ordinary first and stops there. An unknown art value falls back to ORDINARY.
TEST(PracticeHostFrameTest, TheOtherArtworkIsCutFromItsOwnPlates) {
  std::vector<std::string> asked;
  try {
    cutArtwork(
        [&](const std::string& name) {
          asked.push_back(name);
          return name.starts_with("alt-")
                     ? std::vector<std::uint8_t>{}
                     : fileBytes(SOURCE / "resources/practice-host" / (name + ".png"));
        },
        Artwork::ALT);
    FAIL() << "no plates of the other artwork, yet no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("alt-play-ordinary.png"), std::string::npos);
  }
  EXPECT_EQ(asked, std::vector<std::string>{"alt-play-ordinary"});
  EXPECT_EQ(parseOptions("seed=3&art=alt", 0).art, Artwork::ALT);
  EXPECT_EQ(parseOptions("seed=3&art=other", 0).art, Artwork::ORDINARY);
}

}  // namespace
}  // namespace vantro::practice

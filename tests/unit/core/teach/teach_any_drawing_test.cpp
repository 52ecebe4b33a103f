// Teaching a game that does not draw like the practice page, at any scale: a result screen in
// colours of its own is placed by the user's click on Play Again and its digits found by their
// contrast with the panel; a board shown at another scale is taught in the game's own pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/image/cx_image.h"
#include "core/image/resample.h"
#include "core/ocr/pattern_table.h"
#include "core/screen/game_screen.h"
#include "core/teach/screen_facts.h"
#include "core/teach/taught_files.h"
#include "core/teach/taught_patterns.h"
#include "core/teach/teach_session.h"
#include "platform/fake/fake_desktop.h"
#include "unit/core/teach/practice_pages.h"

namespace vantro {
namespace {

using test_support::ALT_RESULT_SCORE;
using test_support::ALT_RESULT_TOKENS;
using test_support::loadPracticePage;
using test_support::PAGE_ANCHOR;

// The page with every colour changed by `recolour`.
Bitmap recoloured(const Bitmap& page, const std::function<std::uint32_t(std::uint32_t)>& recolour) {
  Bitmap out = page;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, recolour(out.pixel(x, y)));
  return out;
}

std::uint8_t channel(int v) {
  return static_cast<std::uint8_t>(v);
}

// Channels turned round and dimmed: the digits stay lighter than their card but are no longer
// white, the button's edge is no longer orange.
std::uint32_t turnedAndDimmed(std::uint32_t c) {
  return rgb(channel(blueOf(c) * 3 / 4 + 30), channel(redOf(c) * 3 / 4 + 30),
             channel(greenOf(c) * 3 / 4 + 30));
}

TEST(TeachAnyDrawingTest, AResultScreenInOtherColoursIsPlacedByPointingAndItsDigitsByContrast) {
  const Bitmap page = loadPracticePage("alt-ordinary-result");
  struct Case {
    const char* name;
    std::function<Bitmap(const Bitmap&)> drawn;
  };
  const Case cases[] = {{"digits darker than the panel", test_support::invertedColours},
                        {"digits lighter than the panel, not white",
                         [](const Bitmap& p) { return recoloured(p, turnedAndDimmed); }}};
  // Points on the button's body and on its label all give the anchor to the pixel.
  const ScreenPoint onBody{PAGE_ANCHOR.x + 20, PAGE_ANCHOR.y + 8};
  const ScreenPoint onLabel{PAGE_ANCHOR.x + 70, PAGE_ANCHOR.y};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap screen = c.drawn(page);
    TeachSession session;
    const TeachStep unguided =
        session.offer({TeachScreen::Result, screen, {}, ALT_RESULT_SCORE, ALT_RESULT_TOKENS});
    EXPECT_FALSE(unguided.accepted);
    EXPECT_EQ(unguided.wants, TeachPointWanted::PlayAgain);
    EXPECT_NE(unguided.message.find("Click the Play Again button"), std::string::npos);

    for (ScreenPoint p : {onBody, onLabel}) EXPECT_EQ(playAgainAnchorAt(screen, p), PAGE_ANCHOR);
    // A click beside the button is refused and asked again.
    const TeachStep beside = session.offer({TeachScreen::Result, screen,
                                            ScreenPoint{PAGE_ANCHOR.x - 60, PAGE_ANCHOR.y - 60},
                                            ALT_RESULT_SCORE, ALT_RESULT_TOKENS});
    EXPECT_FALSE(beside.accepted);
    EXPECT_EQ(beside.wants, TeachPointWanted::PlayAgain);

    const TeachStep guided =
        session.offer({TeachScreen::Result, screen, onLabel, ALT_RESULT_SCORE, ALT_RESULT_TOKENS});
    ASSERT_TRUE(guided.accepted) << guided.message;
    EXPECT_NE(guided.message.find("score 1234567, tokens 890"), std::string::npos)
        << guided.message;
    EXPECT_EQ(session.patterns().digitsOf(2001), "0123456789") << session.progressText();
  }
  // Drawn in the practice page's colours, the point agrees with the uniform edge.
  EXPECT_EQ(playAgainAnchorAt(page, onLabel), findButtonAnchor(page));
}

TEST(TeachAnyDrawingTest, DigitsAreFoundByContrastWhicheverIsLighter) {
  // A panel with a bar of ink across it, lighter or darker than the panel, and a faint mark
  // that is not ink.
  struct Case {
    const char* name;
    std::uint32_t panel;
    std::uint32_t ink;
    bool found;
  };
  const Case cases[] = {{"light on dark", rgb(40, 20, 60), rgb(230, 200, 120), true},
                        {"dark on light", rgb(240, 230, 200), rgb(60, 20, 20), true},
                        {"too faint to be digits", rgb(120, 120, 120), rgb(140, 140, 140), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap picture(30, 12);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 30; ++x) picture.setPixel(x, y, c.panel);
    for (int x = 5; x < 25; ++x) picture.setPixel(x, 6, c.ink);
    const auto two = inkByContrast(picture, {0, 0, 29, 11}, rgb(255, 255, 255), rgb(0, 0, 0));
    ASSERT_EQ(two.has_value(), c.found);
    if (!two) continue;
    EXPECT_EQ(two->pixel(10, 6), rgb(255, 255, 255));
    EXPECT_EQ(two->pixel(10, 2), rgb(0, 0, 0));
    EXPECT_EQ(two->pixel(2, 6), rgb(0, 0, 0));
  }
}

// The picture as the focused browser window of the desktop.
void showInBrowser(FakeDesktop& desktop, const Bitmap& picture) {
  FakeWindow w;
  w.title = "Balloons practice";
  w.className = "Chromium";
  w.rect = {0, 0, picture.width(), picture.height()};
  w.picture = picture;
  desktop.setFocusedWindow(desktop.addWindow(w));
}

// What Vantro reads off one window picture with the taught templates.
struct WindowRead {
  bool located = false;
  std::string board;
};

WindowRead readWindow(const Bitmap& picture, const std::map<int, Bitmap>& taught,
                      const std::set<int>& smoothed = {}) {
  FakeDesktop desktop;
  showInBrowser(desktop, picture);
  GameScreenRecords records;
  TemplateStore templates;
  useTaughtTemplates(templates, TaughtArtwork{taught, {}, {}, smoothed});
  GameScreen screen{desktop, desktop.clock(), records, 0, std::move(templates)};
  WindowRead read;
  Reading snapshot;
  for (int call = 0; call < 7 && !screen.isGameReady(); ++call) snapshot = screen.readSnapshot();
  read.located = screen.isGameReady();
  for (const balloon& cell : snapshot.screenBoard)
    read.board += cell.isObject ? 'o' : static_cast<char>('0' + cell.colour);
  return read;
}

// The page as a browser draws it at a scale: smoothed (bilinear).
Bitmap drawnAt(const Bitmap& page, double scale) {
  return resampleRegion(page, {0, 0, page.width(), page.height()}, scale, ResampleFilter::Triangle);
}

// Pieces taught from a board shown at 150 %, and the board read as taught pixel for pixel.
struct TaughtAtScale {
  Bitmap page = loadPracticePage("alt-dealt-large");
  TeachSession atScale;
  WindowRead reference;
};

TaughtAtScale teachAt150Percent() {
  TaughtAtScale t;
  // The top-left balloon, clicked a little off its middle in the picture shown at 150 %.
  const ScreenPoint topLeft = test_support::PAGE_TOP_LEFT_BALLOON;
  const TeachStep step = t.atScale.offer({TeachScreen::LargeBoard,
                                          drawnAt(t.page, 1.5),
                                          ScreenPoint{topLeft.x * 3 / 2 + 2, topLeft.y * 3 / 2 - 3},
                                          {},
                                          {}});
  EXPECT_TRUE(step.accepted) << step.message;
  EXPECT_EQ(step.percent, 150);
  EXPECT_NE(step.message.find("shown at 150 %"), std::string::npos);
  TeachSession atUnit;
  EXPECT_TRUE(atUnit.offer({TeachScreen::LargeBoard, t.page, topLeft, {}, {}}).accepted);
  t.reference = readWindow(t.page, atUnit.templates());
  EXPECT_TRUE(t.reference.located);
  // Pieces are kept at the game's own size, whatever the scale they were shown at.
  EXPECT_EQ(t.atScale.templates().size(), atUnit.templates().size());
  for (const auto& [id, templ] : t.atScale.templates()) {
    SCOPED_TRACE(id);
    EXPECT_EQ(templ.width(), atUnit.templates().at(id).width());
    EXPECT_EQ(templ.height(), atUnit.templates().at(id).height());
  }
  return t;
}

TEST(TeachAnyDrawingTest, APieceTaughtAt150PercentReadsAtOtherScales) {
  const TaughtAtScale t = teachAt150Percent();
  for (const double scale : {1.25, 2.0}) {
    SCOPED_TRACE(scale);
    const WindowRead read =
        readWindow(drawnAt(t.page, scale), t.atScale.templates(), t.atScale.smoothedTemplates());
    EXPECT_TRUE(read.located);
    EXPECT_EQ(read.board, t.reference.board);
  }
}

// Drawn pixel for pixel, the game is matched exactly, within 25 a channel, but a piece brought
// back from 150 % is smoothed where its colours meet (some 20 of the tray corner's 121 pixels
// lie further off): it is known for that and compared by a rule of its own.
TEST(TeachAnyDrawingTest, APieceTaughtAt150PercentReadsAt100Percent) {
  const TaughtAtScale t = teachAt150Percent();
  const WindowRead read = readWindow(t.page, t.atScale.templates(), t.atScale.smoothedTemplates());
  EXPECT_TRUE(read.located);
  EXPECT_EQ(read.board, t.reference.board);
}

TEST(TeachAnyDrawingTest, PiecesTaughtAtAScaleReadAtEveryScale) {
  const Bitmap page = loadPracticePage("alt-dealt-large");
  const ScreenPoint topLeft = test_support::PAGE_TOP_LEFT_BALLOON;
  TeachSession atUnit;
  ASSERT_TRUE(atUnit.offer({TeachScreen::LargeBoard, page, topLeft, {}, {}}).accepted);
  const WindowRead reference = readWindow(page, atUnit.templates());
  ASSERT_TRUE(reference.located);
  for (const double taughtAt : {1.25, 1.5, 2.0}) {
    SCOPED_TRACE("taught at " + std::to_string(taughtAt));
    TeachSession session;
    const ScreenPoint shownPoint{static_cast<int>(topLeft.x * taughtAt),
                                 static_cast<int>(topLeft.y * taughtAt)};
    const TeachStep step =
        session.offer({TeachScreen::LargeBoard, drawnAt(page, taughtAt), shownPoint, {}, {}});
    ASSERT_TRUE(step.accepted) << step.message;
    EXPECT_EQ(session.smoothedTemplates().size(), session.templates().size());
    for (const double readAt : {1.0, 1.25, 1.5, 2.0}) {
      SCOPED_TRACE("read at " + std::to_string(readAt));
      const Bitmap shown = readAt == 1.0 ? page : drawnAt(page, readAt);
      const WindowRead read = readWindow(shown, session.templates(), session.smoothedTemplates());
      EXPECT_TRUE(read.located);
      EXPECT_EQ(read.board, reference.board);
    }
  }
  // Taught pixel for pixel, the pieces are crisp and keep the exact rule.
  EXPECT_TRUE(atUnit.smoothedTemplates().empty());
}

// The score and the tokens Vantro reads off one window picture of a result screen, with the
// digits of `taught` besides its own.
std::pair<std::int64_t, std::int64_t> readResultNumbers(const Bitmap& picture,
                                                        const TaughtPatterns& taught) {
  FakeDesktop desktop;
  showInBrowser(desktop, picture);
  GameScreenRecords records;
  const std::vector<std::int32_t> values = mergePatternTables(glyphPatternTable().values(), taught);
  const PatternTable table(values);
  GameScreen screen{desktop, desktop.clock(), records, 0, TemplateStore(), table};
  for (int call = 0; call < 7 && !screen.isGameReady(); ++call) screen.readSnapshot();
  return {screen.readScore(), screen.readTokensWon()};
}

// The page with the digits of the score and the tokens drawn one row taller: a font of the game's
// own that the built-in patterns do not read at any scale.
Bitmap withTallerDigits(const Bitmap& page) {
  Bitmap out = page;
  for (const layout::NumberPlace* place : {&layout::SCORE_WHITE, &layout::TOKENS_WHITE}) {
    const Rect r = place->rect.at(PAGE_ANCHOR);
    for (int y = r.bottom; y > r.top; --y)
      for (int x = r.left; x <= r.right; ++x)
        if (out.pixel(x, y - 1) == place->textColour) out.setPixel(x, y, place->textColour);
  }
  return out;
}

// The digits of a result screen shown at a scale are learned off the picture brought back to the
// game's pixels, told from their card by contrast, and only when the numbers also read as the
// readers read them at that scale; what was learned then reads at other scales too, also where
// the digits run together and are fitted glyph by glyph from the patterns, taught ones included.
TEST(TeachAnyDrawingTest, DigitsTaughtAtAScaleReadAtEveryScale) {
  const Bitmap alt = loadPracticePage("alt-ordinary-result");
  const ScreenPoint onLabel{PAGE_ANCHOR.x + 70, PAGE_ANCHOR.y};
  const std::pair<std::int64_t, std::int64_t> shown{ALT_RESULT_SCORE, ALT_RESULT_TOKENS};
  struct Case {
    const char* name;
    Bitmap page;
  };
  const Case cases[] = {{"the other artwork", alt},
                        {"digits one row taller", withTallerDigits(alt)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const double taughtAt : {1.0, 0.8, 0.9, 1.25, 1.5, 2.0, 3.0}) {
      SCOPED_TRACE("taught at " + std::to_string(taughtAt));
      TeachSession session;
      const TeachStep step =
          session.offer({TeachScreen::Result, taughtAt == 1.0 ? c.page : drawnAt(c.page, taughtAt),
                         ScreenPoint{static_cast<int>(onLabel.x * taughtAt),
                                     static_cast<int>(onLabel.y * taughtAt)},
                         ALT_RESULT_SCORE, ALT_RESULT_TOKENS});
      ASSERT_TRUE(step.accepted) << step.message;
      EXPECT_NE(step.message.find("score 1234567, tokens 890"), std::string::npos) << step.message;
      for (const double readAt : {1.0, 0.8, 1.25, 2.0}) {
        SCOPED_TRACE("read at " + std::to_string(readAt));
        EXPECT_EQ(
            readResultNumbers(readAt == 1.0 ? c.page : drawnAt(c.page, readAt), session.patterns()),
            shown);
      }
    }
  }
  const Bitmap page = alt;
  // At 67 % the big digits run together past telling: nothing is learned, and the user is told
  // what to do.
  TeachSession session;
  const TeachStep small = session.offer(
      {TeachScreen::Result, drawnAt(page, 0.67),
       ScreenPoint{static_cast<int>(onLabel.x * 0.67), static_cast<int>(onLabel.y * 0.67)},
       ALT_RESULT_SCORE, ALT_RESULT_TOKENS});
  EXPECT_FALSE(small.accepted);
  EXPECT_EQ(small.percent, 67);
  EXPECT_NE(small.message.find("show the result screen at 100 % or larger"), std::string::npos)
      << small.message;
  EXPECT_TRUE(session.patterns().empty());
}

}  // namespace
}  // namespace vantro

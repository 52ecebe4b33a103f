/*
 * Tests DisplayModel, which turns a hint into a screen point and decides, paint by paint, what
 * picture to draw and whether the hint marker shows. showHint takes the answer's move codes, the
 * point published in board-picture coordinates and that picture's rectangle. It maps the point
 * onto the picture scaled into the display area, or maps a button code to a fixed point. setBoard
 * supplies the marker text. Each nextPaint then returns a Frame, with the marker blinking or
 * staying on depending on its first argument, and nothing at all is drawn before the first board.
 */
#include "core/app/view/display_model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vantro {
namespace {

// A board picture 306 x 261 pixels (inclusive bounds), larger than the display both ways: drawn
// at 160 / 261 of its size, 188 x 160, centred across from x = 12.
constexpr Rect LARGE_PICTURE{40, 100, 40 + 305, 100 + 260};
// A board picture that fits the display at its own size, centred from (56, 46).
constexpr Rect SMALL_PICTURE{10, 20, 10 + 99, 20 + 79};

// Each listed position is an index into a blank snapshot and is set to MARK_SET.
BoardSnapshot snapshotWith(std::vector<int> positions) {
  BoardSnapshot text = BLANK_SNAPSHOT;
  for (int p : positions) text[static_cast<std::size_t>(p)] = MARK_SET;
  return text;
}

TEST(DisplayModelTest, HintPointsMapIntoTheDrawnPicture) {
  struct Case {
    const char* name;
    MoveList moves;
    ScreenPoint published;
    Rect picture;
    ScreenPoint expected;
  };
  // Scaled points are floored. An offset of (153, 130) in the large picture becomes 153 * 160 /
  // 261 = 93 and 130 * 160 / 261 = 79, and the drawn origin (12, 6) is added to give (105, 85).
  // The far corner (305, 260) gives 12 + 186 and 6 + 159. The small picture is not scaled, so (50,
  // 30) plus (56, 46) gives (106, 76).
  const std::vector<Case> cases = {
      {"scaled, inside", {ACT_AT_POINT}, {40 + 153, 100 + 130}, LARGE_PICTURE, {105, 85}},
      {"scaled, bottom-right corner", {ACT_AT_POINT}, {345, 360}, LARGE_PICTURE, {198, 165}},
      {"scaled, top-left corner", {ACT_AT_POINT}, {40, 100}, LARGE_PICTURE, {12, 6}},
      {"own size", {ACT_AT_POINT}, {10 + 50, 20 + 30}, SMALL_PICTURE, {106, 76}},
      {"green button", {POS_GREEN_BUTTON}, NO_POINT, LARGE_PICTURE, {60, 60}},
      {"play again", {POS_PLAY_AGAIN}, NO_POINT, LARGE_PICTURE, {60, 60}},
      {"lower button", {POS_LOWER_BUTTON}, NO_POINT, LARGE_PICTURE, {64, 60}},
      {"only the first code counts",
       {POS_LOWER_BUTTON, POS_GREEN_BUTTON},
       NO_POINT,
       LARGE_PICTURE,
       {64, 60}},
      {"empty list", {}, {100, 100}, LARGE_PICTURE, NO_POINT},
      {"unknown code", {12}, {100, 100}, LARGE_PICTURE, NO_POINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayModel model;
    model.showHint(c.moves, c.published, c.picture);
    EXPECT_EQ(model.hintPoint(), c.expected);
    EXPECT_EQ(model.lastHintPoint(), c.expected);
    // Showing a hint alone counts no paint, and lastHintPoint matches hintPoint right after it.
    EXPECT_EQ(model.paintCount(), 0);
  }
}

TEST(DisplayModelTest, PictureFollowsTheButtonsOnScreen) {
  struct Case {
    const char* name;
    std::vector<int> set;
    MoveList hint;
    DisplayModel::Picture picture;
    int position;
    ScreenPoint at;
  };
  using P = DisplayModel::Picture;
  // A set button position replaces the board picture. With 49 and 55 both set and no hint, 49 is
  // shown. Position 59 is shown only while the lower-button hint names it, otherwise the board is
  // drawn.
  const std::vector<Case> cases = {
      {"board", {}, {ACT_AT_POINT}, P::BoardPicture, -1, {12, 6}},
      {"green button first", {49, 55}, {}, P::Button, 49, {60, 60}},
      {"play again", {55}, {POS_PLAY_AGAIN}, P::Button, 55, {60, 60}},
      {"lower button hinted", {59}, {POS_LOWER_BUTTON}, P::Button, 59, {64, 60}},
      {"lower button not hinted", {59}, {ACT_AT_POINT}, P::BoardPicture, -1, {12, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayModel model;
    model.setBoard(snapshotWith(c.set));
    model.showHint(c.hint, {100, 200}, LARGE_PICTURE);
    const DisplayModel::Frame frame = model.nextPaint(true, LARGE_PICTURE);
    EXPECT_EQ(frame.picture, c.picture);
    EXPECT_EQ(frame.buttonPosition, c.position);
    EXPECT_EQ(frame.pictureAt, c.at);
    if (c.picture == P::BoardPicture) {
      // The board picture is drawn at 188 x 160, the scaled size of the large picture.
      EXPECT_EQ(frame.boardSize, (PixelSize{188, 160}));
    }
  }
}

// The rectangle around a 7 x 7 grid whose top-left cell is centred on `centre`.
constexpr Rect gridAround(ScreenPoint centre, int pitch) {
  // The first cell starts half a pitch before its centre, and inclusive bounds take one off the
  // width. For pitch 45 and centre (100, 150), that gives (78, 128) to (392, 442).
  return {centre.x - pitch / 2, centre.y - pitch / 2, centre.x - pitch / 2 + 7 * pitch - 1,
          centre.y - pitch / 2 + 7 * pitch - 1};
}

TEST(DisplayModelTest, TheWholeGridIsDrawnUndistortedAndAHintLandsOnItsCell) {
  struct Case {
    const char* name;
    int pitch;
  };
  const std::vector<Case> cases = {{"large balloons", 45}, {"small balloons", 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenPoint firstCentre{100, 150};
    const Rect grid = gridAround(firstCentre, c.pitch);
    // The bottom-right cell's centre lies six pitches on from the first centre in both directions.
    const ScreenPoint lastCentre{firstCentre.x + 6 * c.pitch, firstCentre.y + 6 * c.pitch};
    DisplayModel model;
    model.setBoard(BLANK_SNAPSHOT);
    model.showHint({ACT_AT_POINT}, lastCentre, grid);
    const DisplayModel::Frame frame = model.nextPaint(false, grid);
    ASSERT_EQ(frame.picture, DisplayModel::Picture::BoardPicture);

    const PixelSize drawn = frame.boardSize;
    EXPECT_LE(drawn.width, DisplayModel::PICTURE_MAX_WIDTH);
    EXPECT_LE(drawn.height, DisplayModel::PICTURE_MAX_HEIGHT);
    EXPECT_TRUE(drawn.width == DisplayModel::PICTURE_MAX_WIDTH ||
                drawn.height == DisplayModel::PICTURE_MAX_HEIGHT)
        << "as large as the area allows";
    // Same factor across and down: the drawn size keeps the grid's shape within a pixel.
    const double across = static_cast<double>(drawn.width) / grid.width();
    // One scale factor for both directions means the height is within a pixel of the width's
    // factor times the grid height.
    EXPECT_NEAR(drawn.height, across * grid.height(), 1.0);
    // Inside the display area.
    EXPECT_GE(frame.pictureAt.x, DisplayModel::PICTURE_ORIGIN.x);
    EXPECT_GE(frame.pictureAt.y, DisplayModel::PICTURE_ORIGIN.y);
    EXPECT_LE(frame.pictureAt.x + drawn.width,
              DisplayModel::PICTURE_ORIGIN.x + DisplayModel::PICTURE_MAX_WIDTH);
    EXPECT_LE(frame.pictureAt.y + drawn.height,
              DisplayModel::PICTURE_ORIGIN.y + DisplayModel::PICTURE_MAX_HEIGHT);

    // The marker's centre sits in the bottom-right cell of the drawn grid.
    ASSERT_TRUE(frame.marker);
    // markerAt is the marker's top-left corner, so adding MARKER_HALF gives its centre.
    const ScreenPoint hint{frame.markerAt.x + DisplayModel::MARKER_HALF,
                           frame.markerAt.y + DisplayModel::MARKER_HALF};
    const double cellWidth = drawn.width / 7.0;
    const double cellHeight = drawn.height / 7.0;
    EXPECT_GT(hint.x, frame.pictureAt.x + 6 * cellWidth);
    EXPECT_LT(hint.x, frame.pictureAt.x + drawn.width);
    EXPECT_GT(hint.y, frame.pictureAt.y + 6 * cellHeight);
    EXPECT_LT(hint.y, frame.pictureAt.y + drawn.height);
  }
}

TEST(DisplayModelTest, PlayAgainHintPutsTheMarkerOverItsPicture) {
  DisplayModel model;
  model.setBoard(snapshotWith({POS_PLAY_AGAIN}));
  model.showHint({POS_PLAY_AGAIN}, NO_POINT, LARGE_PICTURE);
  const DisplayModel::Frame frame = model.nextPaint(true, LARGE_PICTURE);
  EXPECT_TRUE(frame.marker);
  // The play-again hint maps to (60, 60), and the marker's corner is expected at (48, 48) over the
  // button picture rather than on the board.
  EXPECT_EQ(frame.markerAt, (ScreenPoint{48, 48}));
}

// Which of the paints after one showHint draw the marker.
std::string markersDrawn(DisplayModel& model, bool alwaysHint, int paints) {
  std::string drawn;
  for (int i = 0; i < paints; ++i)
    drawn += model.nextPaint(alwaysHint, SMALL_PICTURE).marker ? 'M' : '-';
  return drawn;
}

TEST(DisplayModelTest, AnAlwaysShownHintBlinksAndAnAskedHintStaysOn) {
  DisplayModel blinking;
  blinking.setBoard(BLANK_SNAPSHOT);
  blinking.showHint({ACT_AT_POINT}, {50, 50}, SMALL_PICTURE);
  // With the hint always shown, the marker starts visible, appears on every other paint four
  // times, then goes away, and hintPoint is cleared.
  EXPECT_EQ(markersDrawn(blinking, true, 9), "M-M-M-M--");
  EXPECT_EQ(blinking.hintPoint(), NO_POINT);

  DisplayModel once;
  once.setBoard(BLANK_SNAPSHOT);
  once.showHint({ACT_AT_POINT}, {50, 50}, SMALL_PICTURE);
  // A hint shown only on request stays on for ten paints and then goes.
  EXPECT_EQ(markersDrawn(once, false, 12), "MMMMMMMMMM--");

  DisplayModel cleared;
  cleared.setBoard(BLANK_SNAPSHOT);
  cleared.showHint({ACT_AT_POINT}, {50, 50}, SMALL_PICTURE);
  EXPECT_EQ(markersDrawn(cleared, false, 2), "MM");
  // clearHint removes the marker from the very next paint.
  cleared.clearHint();
  EXPECT_EQ(markersDrawn(cleared, false, 2), "--");
}

TEST(DisplayModelTest, RepeatedHintAlternatesAndAMovedHintRestartsVisible) {
  DisplayModel model;
  model.setBoard(BLANK_SNAPSHOT);
  std::string drawn;
  // Showing the same hint again each tick does not restart it, so the blinking carries on.
  for (int tick = 0; tick < 4; ++tick) {
    model.showHint({ACT_AT_POINT}, {50, 50}, SMALL_PICTURE);
    drawn += model.nextPaint(true, SMALL_PICTURE).marker ? 'M' : '-';
  }
  EXPECT_EQ(drawn, "M-M-");

  model.showHint({ACT_AT_POINT}, {50, 50}, SMALL_PICTURE);
  model.nextPaint(true, SMALL_PICTURE);  // drawn; the next paint of this hint would not be
  // A hint at a new point restarts visible, even though the previous hint was due to be off.
  model.showHint({ACT_AT_POINT}, {60, 50}, SMALL_PICTURE);
  EXPECT_TRUE(model.nextPaint(true, SMALL_PICTURE).marker);

  // An empty move list removes the marker.
  model.showHint({}, NO_POINT, SMALL_PICTURE);
  EXPECT_FALSE(model.nextPaint(true, SMALL_PICTURE).marker);
}

TEST(DisplayModelTest, NothingIsDrawnOrCountedBeforeTheFirstBoard) {
  DisplayModel model;
  // Before setBoard, nextPaint returns no picture, counts nothing and leaves the blink phase off.
  model.showHint({ACT_AT_POINT}, {50, 50}, SMALL_PICTURE);
  const DisplayModel::Frame frame = model.nextPaint(true, SMALL_PICTURE);
  EXPECT_EQ(frame.picture, DisplayModel::Picture::None);
  EXPECT_FALSE(frame.marker);
  EXPECT_EQ(model.paintCount(), 0);
  EXPECT_FALSE(model.blinkPhase());
}

TEST(DisplayModelTest, ShortBoardTextIsRefused) {
  DisplayModel model;
  // setBoard takes the short text, and the length is only refused when nextPaint uses it.
  model.setBoard("XX");
  EXPECT_THROW(model.nextPaint(true, SMALL_PICTURE), std::invalid_argument);
}

}  // namespace
}  // namespace vantro

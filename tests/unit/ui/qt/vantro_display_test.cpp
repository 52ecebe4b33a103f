/*
 * Tests the Qt display that paints the board frames produced by the core's presenter. Each test
 * sets up records and options in the presenter fixture and feeds readings to the presenter.
 * `paint` then presents and hands the window's last board view to the display, which is grabbed as
 * an image. Pixel checks and the display's stored frame show whether the scaled board picture, the
 * play-again picture and the red hint marker were drawn.
 */
#include "ui/qt/vantro_display.h"

#include <gtest/gtest.h>

#include <QImage>

#include "unit/core/app/view/presenter_fixture.h"
#include "unit/core/app/view/presenter_readings.h"

namespace vantro {
namespace {

// Colours chosen to differ clearly from the marker's red and from each other, so a single pixel
// tells which picture is shown.
constexpr std::uint32_t BOARD_BLUE = rgb(0, 0, 200);
constexpr std::uint32_t BUTTON_GREEN = rgb(0, 180, 0);

// A loose test for red, so antialiased marker pixels still count.
bool isMarkerRed(QRgb pixel) {
  return qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

Bitmap filled(int width, int height, std::uint32_t colour) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, colour);
  }
  return bitmap;
}

class VantroDisplayTest : public test_support::PresenterFixture {
 protected:
  // The board picture is larger than the 220 x 180 display in both directions, so the display has
  // to scale it down.
  void SetUp() override {
    // A board picture 306 x 261, larger than the display both ways.
    records_.boardPictureRect = {40, 100, 345, 360};
    records_.boardPicture = filled(306, 261, BOARD_BLUE);
    records_.markerPictures[POS_PLAY_AGAIN] = filled(40, 20, BUTTON_GREEN);
    display_.resize(220, 180);
  }
  // The core's next view, and the display painting its frame.
  QImage paint() {
    // The order matters: `present` produces the view whose board the display is then given.
    presenter_.present();
    display_.showFrame(window_.lastView().board);
    return display_.grab().toImage();
  }
  // What the monitor does every tick: the same board read again.
  QImage paintNextRead() {
    // Feeds the same records again, so the board reads the same as before; only the presenter's
    // own state changes between frames.
    presenter_.setBoard(test_support::readingOf(records_, BLANK_SNAPSHOT));
    return paint();
  }
  const BoardFrame& frame() const { return display_.frame(); }

  VantroDisplay display_;
};

// With hints always shown, the marker alternates between reads of an unchanged board. In the
// second frame the board's blue shows at the pixel where the marker was red.
TEST_F(VantroDisplayTest, HintOnTheBoardBlinksWhileHintsAreAlwaysShown) {
  options_.AlwaysHint = true;
  published_ = ScreenPoint{40 + 153, 100 + 130};
  presenter_.setBoard(test_support::readingOf(records_, BLANK_SNAPSHOT));
  test_support::showHintAt(presenter_, {ACT_AT_POINT}, published_, records_);
  EXPECT_EQ(presenter_.displayModel().hintPoint(), (ScreenPoint{105, 85}));

  const QImage first = paint();
  EXPECT_TRUE(frame().marker);
  EXPECT_TRUE(isMarkerRed(first.pixel(104, 83)));
  EXPECT_EQ(first.pixel(30, 30), qRgb(0, 0, 200));  // the scaled board picture

  const QImage second = paintNextRead();
  EXPECT_FALSE(frame().marker);
  EXPECT_EQ(second.pixel(104, 83), qRgb(0, 0, 200));
}

// A hint asked for while AlwaysHint is off stays for reads of the same board. It is dropped once a
// cell's colour changes.
TEST_F(VantroDisplayTest, AnAskedHintStaysUntilTheBoardChanges) {
  options_.AlwaysHint = false;
  published_ = ScreenPoint{100, 150};
  records_.screenBoard.assign(BOARD_CELLS, balloon());
  presenter_.setBoard(test_support::readingOf(records_, BLANK_SNAPSHOT));
  test_support::showHintAt(presenter_, {ACT_AT_POINT}, published_, records_);
  paint();
  EXPECT_TRUE(frame().marker);
  paintNextRead();
  EXPECT_TRUE(frame().marker) << "the same board read again";
  records_.screenBoard[10].colour = COLOUR_RED;
  paintNextRead();
  EXPECT_FALSE(frame().marker) << "the board changed";
}

// When the play-again mark is set, the button's own picture is shown instead of the board picture,
// with the marker drawn over it.
TEST_F(VantroDisplayTest, PlayAgainPictureReplacesTheBoardWithTheMarkerOverIt) {
  BoardSnapshot text = BLANK_SNAPSHOT;
  text[POS_PLAY_AGAIN] = MARK_SET;
  presenter_.setBoard(test_support::readingOf(records_, text));
  test_support::showHintAt(presenter_, {POS_PLAY_AGAIN}, published_, records_);
  const QImage picture = paint();
  EXPECT_EQ(frame().markerAt, (ScreenPoint{48, 48}));
  EXPECT_EQ(picture.pixel(95, 75), qRgb(0, 180, 0));  // inside the button's picture
  EXPECT_NE(picture.pixel(30, 30), qRgb(0, 0, 200));  // no board picture
  EXPECT_TRUE(isMarkerRed(picture.pixel(59, 55)));
}

// No board has been given yet, so even with a hint requested no picture is chosen and the
// presenter records no paint.
TEST_F(VantroDisplayTest, BeforeTheFirstBoardOnlyTheBackgroundIsDrawn) {
  test_support::showHintAt(presenter_, {ACT_AT_POINT}, published_, records_);
  const QImage picture = paint();
  EXPECT_EQ(frame().picture, DisplayModel::Picture::None);
  EXPECT_NE(picture.pixel(30, 30), qRgb(0, 0, 200));
  EXPECT_EQ(presenter_.displayModel().paintCount(), 0);
}

}  // namespace
}  // namespace vantro

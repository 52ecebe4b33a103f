/*
 * Tests CTransBmp, which draws a picture with its white pixels left transparent, at natural size
 * or stretched. It also tests its one-bit mask and the conversion of a captured Bitmap to a
 * QImage. Each test paints onto a red RGB32 canvas and reads single pixels back to see where the
 * picture covered the canvas and where the red shows through.
 */
#include "ui/qt/trans_bmp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace vantro {
namespace {

// RGB32 stores full alpha, so pixels read back compare equal to plain qRgb values.
QImage canvas(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The blue row at picture y 5, drawn at (3, 4), lands on destination row 9 from x 3 to 12. So (5,
// 9) is blue and (15, 9) lies beyond the picture, while (3, 4) is a white picture pixel and shows
// red.
TEST(TransBmpTest, WhiteLetsTheDestinationThrough) {
  QImage picture = canvas(10, 10, Qt::white);
  for (int x = 0; x < 10; ++x) picture.setPixel(x, 5, qRgb(0, 0, 255));
  const CTransBmp bitmap(picture);
  EXPECT_EQ(bitmap.getSize(), QSize(10, 10));

  QImage destination = canvas(20, 20, Qt::red);
  QPainter painter(&destination);
  bitmap.draw(painter, 3, 4);
  painter.end();
  EXPECT_EQ(destination.pixel(3, 4), qRgb(255, 0, 0));
  EXPECT_EQ(destination.pixel(5, 9), qRgb(0, 0, 255));
  EXPECT_EQ(destination.pixel(15, 9), qRgb(255, 0, 0));

  // In the mask, white pixels have index 1 and coloured pixels index 0.
  const QImage mask = bitmap.createMask();
  EXPECT_EQ(mask.pixelIndex(0, 0), 1);
  EXPECT_EQ(mask.pixelIndex(0, 5), 0);
}

// The same target is drawn on twice. All white must leave it exactly as it was, and a picture with
// no white must replace every pixel.
TEST(TransBmpTest, AllWhiteChangesNothingAndNoWhiteReplacesAll) {
  const QImage destination = canvas(12, 12, Qt::red);

  QImage target = destination;
  QPainter onTarget(&target);
  CTransBmp(canvas(12, 12, Qt::white)).draw(onTarget, 0, 0);
  onTarget.end();
  EXPECT_EQ(target, destination);

  QPainter again(&target);
  CTransBmp(canvas(12, 12, Qt::green)).draw(again, 0, 0);
  again.end();
  EXPECT_EQ(target, canvas(12, 12, Qt::green));
}

// The picture is drawn into the area starting at (1, 6). x 50 falls in the scaled blue half and x
// 180 in the white half, so red shows there. Row 160 is still covered but row 170 is not.
TEST(TransBmpTest, StretchedPictureScalesBothWaysAndKeepsWhiteTransparent) {
  // Left half blue, right half white.
  QImage picture = canvas(300, 250, Qt::white);
  for (int y = 0; y < 250; ++y) {
    for (int x = 0; x < 150; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
  }
  QImage destination = canvas(230, 180, Qt::red);
  QPainter painter(&destination);
  CTransBmp(picture).drawStretched(painter, 1, 6, 210, 160);
  painter.end();
  EXPECT_EQ(destination.pixel(50, 80), qRgb(0, 0, 255));   // blue, scaled
  EXPECT_EQ(destination.pixel(180, 80), qRgb(255, 0, 0));  // white: destination shows
  EXPECT_EQ(destination.pixel(50, 170), qRgb(255, 0, 0));  // below the stretched height
  EXPECT_EQ(destination.pixel(50, 160), qRgb(0, 0, 255));  // its last row
}

// A default-constructed bitmap must draw nothing, whether at natural size or stretched.
TEST(TransBmpTest, EmptyBitmapDrawsNothing) {
  const QImage destination = canvas(8, 8, Qt::red);
  QImage target = destination;
  QPainter painter(&target);
  CTransBmp().draw(painter, 0, 0);
  CTransBmp().drawStretched(painter, 0, 0, 8, 8);
  painter.end();
  EXPECT_EQ(target, destination);
}

// A pixel set in the Bitmap must come out unchanged in the QImage, and an empty Bitmap must become
// a null image.
TEST(TransBmpTest, CapturedPicturesKeepTheirColours) {
  Bitmap captured(3, 2);
  captured.setPixel(2, 1, rgb(10, 20, 30));
  const QImage image = toQImage(captured);
  EXPECT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(2, 1), qRgb(10, 20, 30));
  EXPECT_TRUE(toQImage(Bitmap()).isNull());
}

}  // namespace
}  // namespace vantro

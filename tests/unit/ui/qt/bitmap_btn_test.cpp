/*
 * Checks a button that picks one of four image ids by its look. Disabled takes precedence over
 * pressed, and pressed over hover. Hover follows enter and leave events and is cleared by new
 * images or lost focus. Painting draws exactly the chosen image.
 */
#include "ui/qt/bitmap_btn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QTest>
#include <vector>

#include "ui/qt/ui_images.h"

namespace vantro {
namespace {

TEST(BitmapBtnTest, LookIsDisabledThenPressedThenHover) {
  CBitmapBtn button("AutoPlay");
  // Ids are given as normal, hover, pressed and disabled, matching the looks in the cases below.
  button.setBitmaps(150, 151, 152, 164);
  button.resize(98, 30);
  button.show();
  button.activateWindow();
  // The window must be active before the enter and focus events are sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&button));

  struct Case {
    bool down;
    bool hover;
    bool enabled;
    CBitmapBtn::Look look;
    int bitmap;
  };
  const std::vector<Case> cases = {
      {false, false, true, CBitmapBtn::NORMAL, 150},
      {false, true, true, CBitmapBtn::HOVER, 151},
      {true, true, true, CBitmapBtn::PRESSED, 152},
      {true, false, true, CBitmapBtn::PRESSED, 152},
      {false, false, false, CBitmapBtn::DISABLED, 164},
      // The toolkit reports the pointer entering a disabled button; it still looks disabled.
      {false, true, false, CBitmapBtn::DISABLED, 164},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.down << c.hover << c.enabled);
    // Each case first sends Leave, so hover from the previous case does not carry over.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    button.setEnabled(c.enabled);
    if (c.hover) {
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)));
      QCoreApplication::sendEvent(&button, &enter);
    }
    // Down is set after hover, so a hovered, pressed button must still show its pressed look.
    button.setDown(c.down);
    EXPECT_EQ(button.isHovered(), c.hover);
    EXPECT_EQ(button.currentLook(), c.look);
    EXPECT_EQ(button.bitmapId(button.currentLook()), c.bitmap);
  }
}

TEST(BitmapBtnTest, HoverEndsWithNewBitmapsAndLostFocus) {
  CBitmapBtn button("Show Hint");
  button.setBitmaps(147, 148, 149, 163);
  button.show();
  button.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&button));
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)));

  QCoreApplication::sendEvent(&button, &enter);
  ASSERT_TRUE(button.isHovered());
  // Setting the images again ends a hover that is in progress.
  button.setBitmaps(147, 148, 149, 163);
  EXPECT_FALSE(button.isHovered());

  QCoreApplication::sendEvent(&button, &enter);
  QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&button, &focusOut);
  EXPECT_FALSE(button.isHovered());
  EXPECT_EQ(button.currentLook(), CBitmapBtn::NORMAL);
}

TEST(BitmapBtnTest, PaintsTheBitmapOfItsLook) {
  // Fails early with a message when the images are not built in.
  ASSERT_FALSE(uiImage(150).isNull()) << "the button artwork is not built in";
  CBitmapBtn button("AutoPlay");
  button.setBitmaps(150, 151, 152, 164);
  button.resize(98, 30);
  // Grabbing renders the widget. Both sides are converted to RGB32 so that only pixels and size
  // are compared, and the 98 by 30 size must match the image for equality.
  const auto painted = [&button] {
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(painted(), uiImage(150).convertToFormat(QImage::Format_RGB32));
  button.setDown(true);
  EXPECT_EQ(painted(), uiImage(152).convertToFormat(QImage::Format_RGB32));
  button.setDown(false);
  button.setEnabled(false);
  EXPECT_EQ(painted(), uiImage(164).convertToFormat(QImage::Format_RGB32));
}

TEST(BitmapBtnTest, ShowsAHandAndIsSkippedByTab) {
  CBitmapBtn button("Collapse");
  EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
  // Tab focus is off, so keyboard tabbing passes over the button.
  EXPECT_FALSE(button.focusPolicy() & Qt::TabFocus);
}

}  // namespace
}  // namespace vantro

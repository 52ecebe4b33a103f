// The Qt window's place: read as the core's rectangle, and brought back within reach when the
// screens change under it (the rule itself is the core's, tested there).
#include "ui/qt/window_placement.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantro {
namespace {

TEST(WindowPlacementTest, AWindowLeftOffTheScreensComesBackWhenTheyChange) {
  QWidget window;
  window.resize(227, 328);
  window.move(40, 60);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(restoredWindowBounds(window).left, 40);
  EXPECT_EQ(restoredWindowBounds(window).top, 60);
  ASSERT_FALSE(screenWorkAreas().empty());

  keepWindowOnScreens(window);
  // Where a screen that is gone had it.
  window.move(6000, 100);
  QScreen* screen = QGuiApplication::primaryScreen();
  emit screen->availableGeometryChanged(screen->availableGeometry());
  const QRect usable = screen->availableGeometry();
  EXPECT_EQ(window.x() + window.frameGeometry().width(), usable.x() + usable.width());
  EXPECT_EQ(window.y(), 100);
}

}  // namespace
}  // namespace vantro

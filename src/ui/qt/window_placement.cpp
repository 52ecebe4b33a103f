/*
 * Keeps a window on the screens. keepWindowOnScreens reruns placeWithinReach whenever any screen's
 * work area changes, a screen is added or a screen is removed. placeWithinReach asks the core's
 * keepOnVisibleMonitor for bounds within the current work areas and moves the window only when
 * those bounds differ.
 */
#include "ui/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/app/view/window_place.h"

namespace vantro {

namespace {

PixelBounds boundsOf(const QRect& rect) {
  // The right and bottom edges are one past the last pixel. Example: 100x50 at (10,20) gives 10,
  // 20, 110, 70.
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void placeWithinReach(QWidget& window) {
  // Hidden and minimized windows are left alone.
  if (window.isMinimized() || !window.isVisible()) return;  // placed when it comes back
  const PixelBounds outer = boundsOf(window.frameGeometry());
  const std::vector<PixelBounds> screens = screenWorkAreas();
  const PixelBounds placed = keepOnVisibleMonitor(outer, screens);
  // move places the frame's corner, the same corner frameGeometry gave.
  if (placed != outer) window.move(placed.left, placed.top);
}

void watchScreen(QWidget& window, QScreen* screen) {
  // The window is the connection's context, so the connection goes away with the window.
  QObject::connect(screen, &QScreen::availableGeometryChanged, &window,
                   [&window] { placeWithinReach(window); });
}

}  // namespace

std::vector<PixelBounds> screenWorkAreas() {
  std::vector<PixelBounds> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas.push_back(boundsOf(screen->availableGeometry()));
  }
  return areas;
}

PixelBounds restoredWindowBounds(const QWidget& window) {
  // pos() is the frame's corner; the frame's size is known once the window was shown.
  const QRect frame = window.frameGeometry();
  return {window.x(), window.y(), window.x() + frame.width(), window.y() + frame.height()};
}

void keepWindowOnScreens(QWidget& window) {
  for (QScreen* screen : QGuiApplication::screens()) watchScreen(window, screen);
  auto* application = qGuiApp;
  // A new screen is watched from now on, and the placement is checked at once.
  QObject::connect(application, &QGuiApplication::screenAdded, &window, [&window](QScreen* screen) {
    watchScreen(window, screen);
    placeWithinReach(window);
  });
  // Removing the screen the window was on triggers the move back.
  QObject::connect(application, &QGuiApplication::screenRemoved, &window,
                   [&window] { placeWithinReach(window); });
}

}  // namespace vantro

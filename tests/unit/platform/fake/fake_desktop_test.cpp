/*
 * Exercises FakeDesktop, an in-memory desktop that keeps a stack of windows with their children,
 * pictures, focus and visibility. It also keeps a cursor, the mouse buttons, an input log and its
 * own FakeClock. The tests cover stacking order and focus, removing windows, hit testing,
 * composing a screen capture from the window pictures, and recording input stamped with the
 * clock's tick count. Window rectangles exclude their right and bottom edges, while the rectangle
 * given to captureScreen includes them. A last case checks how FakeClock's calendar follows its
 * ticks.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"

namespace vantro {
namespace {

constexpr std::uint32_t RED = rgb(255, 0, 0);
constexpr std::uint32_t GREEN = rgb(0, 255, 0);
constexpr std::uint32_t BLUE = rgb(0, 0, 255);
constexpr std::uint32_t WHITE = rgb(255, 255, 255);

// Builds a bitmap of one colour, width by height.
Bitmap filled(int width, int height, std::uint32_t colour) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, colour);
  return picture;
}

// Builds a window whose picture exactly covers its rectangle. The rectangle excludes its right and
// bottom edges, so {0, 0, 10, 10} gets a 10 x 10 picture.
FakeWindow plainWindow(const std::string& title, PixelBounds rect, std::uint32_t colour) {
  FakeWindow window;
  window.title = title;
  window.className = "Chrome_WidgetWin_1";
  window.rect = rect;
  window.picture = filled(rect.right - rect.left, rect.bottom - rect.top, colour);
  return window;
}

// Builds a window with no picture and no class name, for panes that must not paint over their
// parent.
FakeWindow pictureless(const std::string& title, PixelBounds rect) {
  FakeWindow window;
  window.title = title;
  window.rect = rect;
  return window;
}

TEST(FakeDesktopTest, NewWindowsStackOnTopAndForegroundRaises) {
  FakeDesktop desktop;
  const WindowHandle a = desktop.addWindow(plainWindow("a", {0, 0, 10, 10}, RED));
  const WindowHandle b = desktop.addWindow(plainWindow("b", {0, 0, 10, 10}, GREEN));
  const WindowHandle c = desktop.addWindow(plainWindow("c", {0, 0, 10, 10}, BLUE));
  // The list runs from the top of the stack down, so the window added last comes first. No window
  // has focus until one is set.
  EXPECT_EQ(desktop.topLevelWindows(), (std::vector<WindowHandle>{c, b, a}));
  EXPECT_EQ(desktop.foregroundWindow(), 0u);

  desktop.setForegroundWindow(a);
  // Setting the foreground raises the window to the top and logs an activation.
  EXPECT_EQ(desktop.topLevelWindows(), (std::vector<WindowHandle>{a, c, b}));
  EXPECT_EQ(desktop.foregroundWindow(), a);
  EXPECT_EQ(desktop.activations(), (std::vector<WindowHandle>{a}));

  desktop.lowerWindow(a);
  desktop.raiseWindow(b);
  EXPECT_EQ(desktop.topLevelWindows(), (std::vector<WindowHandle>{b, c, a}));
  EXPECT_EQ(desktop.foregroundWindow(), a);  // raising does not move the focus
}

TEST(FakeDesktopTest, RemovedWindowIsGoneWithItsChildrenAndFocus) {
  FakeDesktop desktop;
  const WindowHandle top = desktop.addWindow(plainWindow("top", {0, 0, 10, 10}, RED));
  const WindowHandle child = desktop.addChildWindow(top, pictureless("pane", {}));
  desktop.setForegroundWindow(child);  // a child activates its top-level window
  EXPECT_EQ(desktop.foregroundWindow(), top);
  // The child is listed under its parent, not among the top-level windows.
  EXPECT_EQ(desktop.childWindows(top), (std::vector<WindowHandle>{child}));

  // Removing a top-level window also removes its children and clears the focus that pointed at it.
  // Queries on a removed handle give empty values.
  desktop.removeWindow(top);
  EXPECT_FALSE(desktop.isWindow(top));
  EXPECT_FALSE(desktop.isWindow(child));
  EXPECT_EQ(desktop.foregroundWindow(), 0u);
  EXPECT_TRUE(desktop.topLevelWindows().empty());
  EXPECT_EQ(desktop.windowTitle(top), "");
  EXPECT_EQ(desktop.windowRect(top), PixelBounds{});
  EXPECT_FALSE(desktop.isWindow(0));
  EXPECT_NE(desktop.addWindow(FakeWindow{}), top);  // handles are not reused
}

TEST(FakeDesktopTest, WindowFromPointTakesTheTopmostShownWindow) {
  FakeDesktop desktop;
  desktop.setScreenSize({100, 80});
  const WindowHandle bottom = desktop.addWindow(plainWindow("bottom", {0, 0, 60, 60}, RED));
  const WindowHandle middle = desktop.addWindow(plainWindow("middle", {20, 20, 50, 50}, GREEN));
  const WindowHandle hidden = desktop.addWindow(plainWindow("hidden", {0, 0, 100, 80}, BLUE));
  // The hidden and minimised windows cover the whole screen but are skipped by the hit test.
  desktop.window(hidden).visible = false;
  const WindowHandle iconic = desktop.addWindow(plainWindow("iconic", {0, 0, 100, 80}, BLUE));
  desktop.window(iconic).minimised = true;

  struct Case {
    int x, y;
    WindowHandle expected;
  };
  // At the edges, {49, 49} is inside middle but {50, 49} falls through to bottom, and {60, 59}
  // lies past bottom's right edge. Points off the 100 x 80 screen give 0.
  const std::vector<Case> cases = {
      {0, 0, bottom},   {19, 19, bottom}, {20, 20, middle}, {49, 49, middle}, {50, 49, bottom},
      {59, 59, bottom}, {60, 59, 0},      {99, 79, 0},      {-1, 5, 0},       {5, 80, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop.windowFromPoint(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST(FakeDesktopTest, CaptureComposesShownWindowsInStackingOrder) {
  FakeDesktop desktop;
  desktop.setScreenSize({40, 30});
  desktop.addWindow(plainWindow("back", {0, 0, 20, 20}, RED));
  FakeWindow front = plainWindow("front", {10, 10, 30, 25}, GREEN);
  front.picture = filled(5, 5, BLUE);  // the rest of the window shows its fill
  front.fill = WHITE;
  desktop.addWindow(front);
  const WindowHandle hidden = desktop.addWindow(plainWindow("hidden", {0, 0, 40, 30}, BLUE));
  desktop.window(hidden).visible = false;

  // The rectangle includes its right and bottom edges, so 0..39 by 0..29 captures 40 x 30 pixels.
  const Bitmap shot = desktop.captureScreen({0, 0, 39, 29});
  ASSERT_EQ(shot.width(), 40);
  ASSERT_EQ(shot.height(), 30);
  struct Case {
    int x, y;
    std::uint32_t expected;
  };
  // front spans 10..29 by 10..24. Its 5 x 5 picture covers 10..14 and the rest of it is white.
  // Past it, where no window draws, pixels are 0.
  const std::vector<Case> cases = {
      {0, 0, RED},     {9, 19, RED},    {10, 10, BLUE}, {14, 14, BLUE}, {15, 14, WHITE},
      {19, 19, WHITE}, {29, 24, WHITE}, {30, 24, 0},    {29, 25, 0},    {39, 29, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shot.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST(FakeDesktopTest, CaptureOffTheScreenIsBlackAndEmptyRectGivesEmptyBitmap) {
  FakeDesktop desktop;
  desktop.setScreenSize({20, 20});
  desktop.addWindow(plainWindow("all", {-10, -10, 40, 40}, RED));

  // The window covers more than the screen, yet pixels past the 20 x 20 screen still come out 0.
  const Bitmap shot = desktop.captureScreen({-2, 18, 1, 21});  // 4 x 4 over the corner
  ASSERT_EQ(shot.width(), 4);
  ASSERT_EQ(shot.height(), 4);
  EXPECT_EQ(shot.pixel(0, 0), 0u);                            // (-2, 18)
  EXPECT_EQ(shot.pixel(2, 0), RED);                           // (0, 18)
  EXPECT_EQ(shot.pixel(3, 1), RED);                           // (1, 19)
  EXPECT_EQ(shot.pixel(2, 2), 0u);                            // (0, 20)
  EXPECT_EQ(desktop.captureScreen({5, 5, 5, 5}).width(), 1);  // right == left: one pixel
  // A right edge left of the left edge gives an empty bitmap, and a capture wholly off the screen
  // still has the requested size, all black.
  EXPECT_TRUE(desktop.captureScreen({5, 5, 4, 9}).empty());
  EXPECT_EQ(desktop.captureScreen({100, 100, 101, 101}), Bitmap(2, 2));
}

TEST(FakeDesktopTest, CaptureShowsChildPicturesClippedToTheParent) {
  FakeDesktop desktop;
  desktop.setScreenSize({30, 30});
  const WindowHandle parent = desktop.addWindow(plainWindow("parent", {0, 0, 20, 20}, RED));
  // The child spans 15..24 but the parent ends at 19, so {19, 19} is green and {20, 20}, outside
  // the parent, is black.
  desktop.addChildWindow(parent, plainWindow("drawn", {15, 15, 25, 25}, GREEN));
  // A child with no picture leaves the parent's red showing beneath it, as {5, 5} checks.
  desktop.addChildWindow(parent, pictureless("no picture", {0, 0, 10, 10}));

  const Bitmap shot = desktop.captureScreen({0, 0, 29, 29});
  EXPECT_EQ(shot.pixel(5, 5), RED);
  EXPECT_EQ(shot.pixel(15, 15), GREEN);
  EXPECT_EQ(shot.pixel(19, 19), GREEN);
  EXPECT_EQ(shot.pixel(20, 20), 0u);
}

TEST(FakeDesktopTest, RecordsInputWithTheClockAndTracksCursorAndButtons) {
  FakeDesktop desktop;
  desktop.setScreenSize({100, 100});
  const WindowHandle game = desktop.addWindow(plainWindow("game", {0, 0, 50, 50}, RED));
  desktop.setFocusedWindow(game);
  desktop.clock().setTickCount(1000);

  desktop.moveMouseTo(150, 20);  // the pointer stays on the screen
  EXPECT_EQ(desktop.cursorPosition(), (DesktopPoint{99, 20}));
  desktop.clock().sleep(5);
  // sleep moved the clock by 5 ms, so the press is logged at 1005 and at the clamped cursor
  // position.
  desktop.pressButton(MouseButton::Right);
  EXPECT_TRUE(desktop.isButtonDown(MouseButton::Right));
  EXPECT_FALSE(desktop.isButtonDown(MouseButton::Left));
  desktop.clock().advance(10);
  desktop.releaseButton(MouseButton::Right);
  EXPECT_FALSE(desktop.isButtonDown(MouseButton::Right));
  // The chord is logged with the window focused above and the current cursor.
  desktop.sendZoomResetChord();

  using K = FakeInput::Kind;
  // The move records the position asked for, 150, not the clamped 99. Inputs without a button
  // carry Left, and only the chord names a window.
  const std::vector<FakeInput> expected = {
      {K::Move, 1000, 150, 20, MouseButton::Left, 0},
      {K::Press, 1005, 99, 20, MouseButton::Right, 0},
      {K::Release, 1015, 99, 20, MouseButton::Right, 0},
      {K::ZoomResetChord, 1015, 99, 20, MouseButton::Left, game},
  };
  EXPECT_EQ(desktop.inputs(), expected);
  desktop.clearInputs();
  EXPECT_TRUE(desktop.inputs().empty());
}

TEST(FakeClockTest, CalendarFollowsTheTicksInWholeSeconds) {
  // Tick count 0, calendar 5000 seconds.
  FakeClock clock(0, 5000);
  clock.advance(999);
  // 999 ms is less than a whole second, so the calendar has not moved.
  EXPECT_EQ(clock.calendarSeconds(), 5000);
  clock.sleep(1);
  EXPECT_EQ(clock.calendarSeconds(), 5001);
  // Setting the calendar leaves the tick count at 1000.
  clock.setCalendarSeconds(10);
  EXPECT_EQ(clock.calendarSeconds(), 10);
  EXPECT_EQ(clock.tickCount(), 1000u);
}

}  // namespace
}  // namespace vantro

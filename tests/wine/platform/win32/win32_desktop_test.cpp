// The Win32 desktop against windows of this process: found, measured, captured, clicked.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "core/platform/clock.h"
#include "core/platform/pumping_wait.h"
#include "host_window.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_message_pump.h"

namespace vantro::testing {
namespace {

// Distinct colours everywhere, so a picture shifted by a pixel no longer matches.
Bitmap pattern(int width, int height) {
  // The channels wrap modulo 256: at x = 40 the red value is 280, which becomes 24.
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      b.setPixel(x, y,
                 rgb(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                     static_cast<std::uint8_t>((x + y) * 3)));
  return b;
}

class Win32DesktopTest : public ::testing::Test {
 protected:
  // Lets the window system settle and the host windows paint.
  void settle() { wait.waitPumping(150); }

  // Returns the window's index in the desktop's top-level list, or the list's size when it is
  // absent. The tests expect the foreground window at the smaller index.
  std::size_t positionOf(HWND window) {
    const std::vector<WindowHandle> windows = desktop.topLevelWindows();
    return static_cast<std::size_t>(
        std::find(windows.begin(), windows.end(), Win32Desktop::handleOf(window)) -
        windows.begin());
  }

  Win32Desktop desktop;
  // The pump and clock are declared before `wait`, so both exist when `wait` is built over them.
  Win32MessagePump pump;
  SystemClock clock;
  // The core's wait over this thread's messages, as a Windows front end would hand it over.
  PumpingWait wait{pump, clock};
};

TEST(Win32InputTest, AbsoluteCoordinatesSpanTheScreenFromZeroTo65535) {
  struct Case {
    int pixel, extent;
    LONG expected;
  };
  // The expectations fit pixel × 65535 / (extent − 1), truncated: 960 × 65535 / 1919 ≈ 32784.6
  // gives 32784, and the last pixel of an extent gives 65535. Extents of 1 and 0 must give 0.
  const std::vector<Case> cases = {
      {0, 1920, 0},        {1919, 1920, 65535}, {960, 1920, 32784},
      {1079, 1080, 65535}, {0, 1, 0},           {5, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(normalisedCoordinate(c.pixel, c.extent), c.expected) << c.pixel << " of " << c.extent;
  }
  const INPUT move = absoluteMoveInput(1919, 0, 1920, 1080);
  // 0x8001 is MOUSEEVENTF_MOVE with MOUSEEVENTF_ABSOLUTE. Below, 0x0008 is right button down and
  // 0x0040 is middle button up.
  EXPECT_EQ(move.mi.dwFlags, 0x8001u);
  EXPECT_EQ(move.mi.dx, 65535);
  EXPECT_EQ(buttonInput(MouseButton::Right, true).mi.dwFlags, 0x0008u);
  EXPECT_EQ(buttonInput(MouseButton::Middle, false).mi.dwFlags, 0x0040u);
  EXPECT_EQ(keyInput(0x30, true).ki.dwFlags, static_cast<DWORD>(KEYEVENTF_KEYUP));
}

TEST_F(Win32DesktopTest, HostWindowIsListedWithItsClassTitleAndRectangle) {
  // A 120 by 80 window at (100, 60) must report the rectangle 100,60 to 220,140, and (160, 100)
  // lies inside it. The é in the wide title must come back as UTF-8.
  HostWindow host(L"Practice \u00e9 game", pattern(120, 80), 100, 60);
  settle();
  const WindowHandle handle = Win32Desktop::handleOf(host.handle());
  const std::vector<WindowHandle> windows = desktop.topLevelWindows();
  ASSERT_NE(std::find(windows.begin(), windows.end(), handle), windows.end());
  EXPECT_TRUE(desktop.isWindow(handle));
  EXPECT_TRUE(desktop.isVisible(handle));
  EXPECT_FALSE(desktop.isMinimised(handle));
  EXPECT_FALSE(desktop.isDesktopFurniture(handle));
  EXPECT_EQ(desktop.windowTitle(handle), "Practice \xc3\xa9 game");
  EXPECT_EQ(desktop.windowClass(handle), "VantroTestHost");
  EXPECT_EQ(desktop.windowRect(handle), (PixelBounds{100, 60, 220, 140}));
  EXPECT_EQ(desktop.windowFromPoint(160, 100), handle);
  EXPECT_TRUE(desktop.childWindows(handle).empty());

  ::ShowWindow(host.handle(), SW_MINIMIZE);
  settle();
  EXPECT_TRUE(desktop.isMinimised(handle));

  ::DestroyWindow(host.handle());
  // Once destroyed, the handle is stale: the queries must answer false, an empty rectangle and an
  // empty title.
  EXPECT_FALSE(desktop.isWindow(handle));
  EXPECT_EQ(desktop.windowRect(handle), PixelBounds{});
  EXPECT_EQ(desktop.windowTitle(handle), "");
}

TEST_F(Win32DesktopTest, ForegroundWindowIsRaisedToTheTopOfTheList) {
  HostWindow first(L"first", pattern(60, 40), 300, 300);
  HostWindow second(L"second", pattern(60, 40), 320, 320);
  settle();
  // The windows overlap from (320, 320) to (360, 340), so the point (330, 330) shows which one is
  // on top.
  desktop.setForegroundWindow(Win32Desktop::handleOf(first.handle()));
  settle();
  EXPECT_EQ(desktop.foregroundWindow(), Win32Desktop::handleOf(first.handle()));
  EXPECT_LT(positionOf(first.handle()), positionOf(second.handle()));
  EXPECT_EQ(desktop.windowFromPoint(330, 330), Win32Desktop::handleOf(first.handle()));

  desktop.setForegroundWindow(Win32Desktop::handleOf(second.handle()));
  settle();
  EXPECT_EQ(desktop.foregroundWindow(), Win32Desktop::handleOf(second.handle()));
  EXPECT_LT(positionOf(second.handle()), positionOf(first.handle()));
  EXPECT_EQ(desktop.windowFromPoint(330, 330), Win32Desktop::handleOf(second.handle()));
}

TEST_F(Win32DesktopTest, CaptureCopiesTheScreenAndBlackensWhatIsOffIt) {
  const Bitmap picture = pattern(40, 30);
  HostWindow host(L"capture", picture, 0, 0);
  desktop.setForegroundWindow(Win32Desktop::handleOf(host.handle()));
  settle();
  // The capture rectangle is inclusive: 0..39 by 0..29 is 40 by 30 pixels, the picture's size.
  EXPECT_EQ(desktop.captureScreen(Rect{0, 0, 39, 29}), picture);

  // The rectangle is shifted by (−10, −5). Pixels off the screen must be black (0), and screen
  // pixel (0, 0) lands at (10, 5), so (39, 29) holds picture pixel (29, 24).
  const Bitmap straddling = desktop.captureScreen(Rect{-10, -5, 29, 24});
  ASSERT_EQ(straddling.width(), 40);
  ASSERT_EQ(straddling.height(), 30);
  EXPECT_EQ(straddling.pixel(9, 20), 0u);
  EXPECT_EQ(straddling.pixel(20, 4), 0u);
  EXPECT_EQ(straddling.pixel(10, 5), picture.pixel(0, 0));
  EXPECT_EQ(straddling.pixel(39, 29), picture.pixel(29, 24));

  const PixelSize screen = desktop.screenSize();
  // A rectangle wholly right of the screen still yields its full 4 by 4 size, equal to a fresh
  // bitmap. A right edge left of the left edge yields an empty bitmap, and a single point yields
  // one pixel.
  EXPECT_EQ(desktop.captureScreen(Rect{screen.width, 0, screen.width + 3, 3}), Bitmap(4, 4));
  EXPECT_TRUE(desktop.captureScreen(Rect{5, 5, 4, 10}).empty());
  EXPECT_EQ(desktop.captureScreen(Rect{5, 5, 5, 5}).width(), 1);
}

TEST_F(Win32DesktopTest, PointerGoesToEveryPixelAskedFor) {
  const PixelSize screen = desktop.screenSize();
  ASSERT_GT(screen.width, 1);
  const std::vector<DesktopPoint> points = {{0, 0},
                                            {screen.width - 1, screen.height - 1},
                                            {screen.width / 2, screen.height / 3},
                                            {123, 457},
                                            {641, 3}};
  for (const DesktopPoint& p : points) {
    desktop.moveMouseTo(p.x, p.y);
    // The 0..65535 coordinates are truncated, and Wine maps them back truncating again: a pixel
    // may come out one short (on a 1000-pixel screen, y 3 lands on 2).
    const DesktopPoint got = desktop.cursorPosition();
    // The check accepts the exact pixel or one short on each axis, never a pixel past the one
    // asked for.
    EXPECT_TRUE(got.x >= p.x - 1 && got.x <= p.x && got.y >= p.y - 1 && got.y <= p.y)
        << p.x << ", " << p.y << " gave " << got.x << ", " << got.y;
  }
}

TEST_F(Win32DesktopTest, ClicksArriveWhereThePointerStands) {
  HostWindow host(L"clicks", pattern(200, 150), 400, 200);
  desktop.setForegroundWindow(Win32Desktop::handleOf(host.handle()));
  settle();
  // Drops whatever settling delivered, so only this test's clicks are compared.
  host.clearReceived();
  // The window's corner is at (400, 200), so screen (437, 251) is client (37, 51), the coordinates
  // every recorded button message must carry.
  desktop.moveMouseTo(437, 251);
  desktop.pressButton(MouseButton::Left);
  // A short pumped wait between the press and the state checks.
  wait.waitPumping(30);
  EXPECT_TRUE(desktop.isButtonDown(MouseButton::Left));
  EXPECT_FALSE(desktop.isButtonDown(MouseButton::Right));
  desktop.releaseButton(MouseButton::Left);
  desktop.pressButton(MouseButton::Right);
  desktop.releaseButton(MouseButton::Right);
  settle();
  EXPECT_FALSE(desktop.isButtonDown(MouseButton::Left));
  EXPECT_FALSE(desktop.buttonsSwapped());
  const std::vector<ReceivedInput> expected = {{WM_LBUTTONDOWN, 0, 37, 51},
                                               {WM_LBUTTONUP, 0, 37, 51},
                                               {WM_RBUTTONDOWN, 0, 37, 51},
                                               {WM_RBUTTONUP, 0, 37, 51}};
  EXPECT_EQ(host.received(), expected);
}

TEST_F(Win32DesktopTest, ZoomResetChordGoesToTheForegroundWindow) {
  HostWindow host(L"keys", pattern(50, 50), 700, 500);
  desktop.setForegroundWindow(Win32Desktop::handleOf(host.handle()));
  settle();
  host.clearReceived();
  desktop.sendZoomResetChord();
  settle();
  // The chord is Control, then the 0 key (0x30), released in reverse order.
  const std::vector<ReceivedInput> expected = {{WM_KEYDOWN, VK_CONTROL, 0, 0},
                                               {WM_KEYDOWN, 0x30, 0, 0},
                                               {WM_KEYUP, 0x30, 0, 0},
                                               {WM_KEYUP, VK_CONTROL, 0, 0}};
  EXPECT_EQ(host.received(), expected);
}

TEST_F(Win32DesktopTest, TheCoreWaitDispatchesTheThreadsMessages) {
  HostWindow host(L"timer", pattern(20, 20), 900, 600);
  host.clearReceived();
  ::SetTimer(host.handle(), 7, 20, nullptr);
  // Measured on the clock the wait keeps: the system's tick counter moves in steps of 10-16 ms
  // and may read a step short.
  const std::uint32_t start = clock.tickCount();
  wait.waitPumping(120);
  EXPECT_GE(clock.tickCount() - start, 120u);
  // The 20 ms timer could tick several times in 120 ms, but the host kills it on its first tick.
  // So exactly one WM_TIMER with id 7 is expected.
  EXPECT_EQ(host.received(), (std::vector<ReceivedInput>{{WM_TIMER, 7, 0, 0}}));
  const DWORD before = ::GetTickCount();
  // A zero wait must return at once, inside the 20 ms bound, rather than sleeping for a tick.
  wait.waitPumping(0);
  EXPECT_LT(::GetTickCount() - before, 20u);
}

}  // namespace
}  // namespace vantro::testing

// The X11 desktop layer against a real X server (Xvfb), with and without a window manager
// (openbox), and a real browser window (Chromium in app mode).
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/x11/x11_desktop.h"
#include "prerequisite.h"
#include "support/test_window.h"
#include "support/x_session.h"

namespace vantro {
namespace {

using integration::TestWindow;
using integration::waitUntil;
using integration::XSession;

constexpr const char* PAGE_TITLE = "Vantro Probe";
constexpr const char* CLICKED_TITLE = "Vantro Probe Clicked";
// Where Chromium is asked to put the page: the client area, which has no frame in app mode.
constexpr int PAGE_X = 100;
constexpr int PAGE_Y = 50;
constexpr int PAGE_WIDTH = 1200;
constexpr int PAGE_HEIGHT = 900;

constexpr std::uint32_t BACKGROUND = rgb(0xff, 0x80, 0x00);
constexpr std::uint32_t CLICKED = rgb(0x00, 0x80, 0xff);
constexpr std::uint32_t BOX = rgb(0x10, 0xa0, 0x40);
constexpr std::uint32_t MARK = rgb(0x20, 0x40, 0xc0);

// A page with known colours: a green box at the top-left corner, a blue square that grows with
// the zoom, and a background that turns blue (and a title that changes) on a click.
constexpr const char* PROBE_PAGE = R"(<!doctype html>
<html><head><title>Vantro Probe</title><style>
html, body { margin: 0; height: 100%; overflow: hidden; background: #ff8000; }
#box { position: absolute; left: 0; top: 0; width: 200px; height: 100px; background: #10a040; }
#mark { position: absolute; left: 300px; top: 300px; width: 100px; height: 100px;
        background: #2040c0; }
</style></head><body>
<div id="box"></div><div id="mark"></div>
<script>
document.addEventListener('click', () => {
  document.body.style.background = '#0080ff';
  document.title = 'Vantro Probe Clicked';
});
</script></body></html>)";

Rect pageArea() {
  return {PAGE_X, PAGE_Y, PAGE_X + PAGE_WIDTH - 1, PAGE_Y + PAGE_HEIGHT - 1};
}

class X11DesktopTest : public ::testing::TestWithParam<bool> {
 protected:
  bool withWindowManager() const { return GetParam(); }

  void SetUp() override {
    std::string whyNot;
    session_ = XSession::start({.windowManager = withWindowManager()}, whyNot);
    VANTRO_REQUIRE_PREREQUISITE(session_, "no X test session: " << whyNot);
    VANTRO_REQUIRE_PREREQUISITE(
        session_->startChromium(session_->writePage("probe.html", PROBE_PAGE), whyNot),
        "no browser: " << whyNot);
    desktop_ = X11Desktop::open(session_->displayName(), whyNot);
    ASSERT_TRUE(desktop_) << whyNot;
    browser_ = session_->waitForWindow(PAGE_TITLE);
    ASSERT_NE(browser_, 0u) << "Chromium's window did not appear";
    ASSERT_TRUE(waitUntil([&] { return pagePixel(5, 5) == BOX; }, std::chrono::seconds(20)))
        << "the page was not painted";
  }

  std::uint32_t pagePixel(int x, int y) {
    return desktop_->captureScreen({PAGE_X + x, PAGE_Y + y, PAGE_X + x, PAGE_Y + y}).pixel(0, 0);
  }

  std::unique_ptr<XSession> session_;  // first: outlives the connections below
  std::unique_ptr<X11Desktop> desktop_;
  WindowHandle browser_ = 0;
};

TEST_P(X11DesktopTest, ListsTheBrowserTopmostWithTitleClassAndOuterRect) {
  EXPECT_EQ(desktop_->hasWindowManager(), withWindowManager());
  const std::vector<WindowHandle> windows = desktop_->topLevelWindows();
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows.front(), browser_);
  EXPECT_EQ(desktop_->windowTitle(browser_), PAGE_TITLE);
  std::string className = desktop_->windowClass(browser_);
  std::transform(className.begin(), className.end(), className.begin(), ::tolower);
  EXPECT_NE(className.find("chromium"), std::string::npos) << className;
  EXPECT_TRUE(desktop_->isWindow(browser_));
  EXPECT_TRUE(desktop_->isVisible(browser_));
  EXPECT_FALSE(desktop_->isMinimised(browser_));
  EXPECT_FALSE(desktop_->isDesktopFurniture(browser_));
  // openbox frames an app window with 1 pixel at the sides, a 20 pixel title bar and a 5 pixel
  // bottom handle, and keeps the client where the program asked.
  const PixelBounds expected =
      withWindowManager()
          ? PixelBounds{PAGE_X - 1, PAGE_Y - 20, PAGE_X + PAGE_WIDTH + 1, PAGE_Y + PAGE_HEIGHT + 5}
          : PixelBounds{PAGE_X, PAGE_Y, PAGE_X + PAGE_WIDTH, PAGE_Y + PAGE_HEIGHT};
  EXPECT_EQ(desktop_->windowRect(browser_), expected);
  EXPECT_EQ(desktop_->screenSize().width, 1600);
  EXPECT_EQ(desktop_->screenSize().height, 1000);
}

TEST_P(X11DesktopTest, CapturesThePagePixelsAndBlackOffTheScreen) {
  const Bitmap page = desktop_->captureScreen(pageArea());
  ASSERT_EQ(page.width(), PAGE_WIDTH);
  ASSERT_EQ(page.height(), PAGE_HEIGHT);
  struct Case {
    int x, y;
    std::uint32_t expected;
  };
  const std::vector<Case> cases = {
      {0, 0, BOX},      {199, 99, BOX},   {200, 99, BACKGROUND},  {199, 100, BACKGROUND},
      {300, 300, MARK}, {399, 399, MARK}, {400, 399, BACKGROUND}, {1199, 899, BACKGROUND},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(page.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
  }

  // A rectangle over the screen's bottom-right corner: only its on-screen quarter has pixels.
  const Bitmap corner = desktop_->captureScreen({1590, 990, 1609, 1009});
  ASSERT_EQ(corner.width(), 20);
  ASSERT_EQ(corner.height(), 20);
  EXPECT_EQ(corner.pixel(10, 10), 0u);
  EXPECT_EQ(corner.pixel(19, 0), 0u);
  EXPECT_TRUE(desktop_->captureScreen({10, 10, 9, 20}).empty());

  // The shared-memory path and the plain one see the same pixels.
  std::string error;
  auto plain =
      X11Desktop::open(session_->displayName(), error, X11ScreenCapture::Method::GetImageOnly);
  ASSERT_TRUE(plain) << error;
  EXPECT_FALSE(plain->capturesWithSharedMemory());
  EXPECT_TRUE(desktop_->capturesWithSharedMemory());
  EXPECT_EQ(plain->captureScreen(pageArea()), page);
  EXPECT_EQ(plain->captureScreen({-5, -5, 20, 20}), desktop_->captureScreen({-5, -5, 20, 20}));
}

TEST_P(X11DesktopTest, SyntheticClickLandsOnThePage) {
  desktop_->moveMouseTo(PAGE_X + 600, PAGE_Y + 500);
  EXPECT_EQ(desktop_->cursorPosition(), (DesktopPoint{PAGE_X + 600, PAGE_Y + 500}));
  EXPECT_FALSE(desktop_->buttonsSwapped());
  desktop_->pressButton(MouseButton::Left);
  // A window manager may hold pointer events for a moment (it grabs clicks on unfocused
  // windows), so the reported button state can lag behind the synthetic input.
  EXPECT_TRUE(waitUntil([&] { return desktop_->isButtonDown(MouseButton::Left); }));
  EXPECT_FALSE(desktop_->isButtonDown(MouseButton::Right));
  desktop_->releaseButton(MouseButton::Left);
  EXPECT_TRUE(waitUntil([&] { return !desktop_->isButtonDown(MouseButton::Left); }));
  EXPECT_TRUE(waitUntil([&] { return pagePixel(600, 500) == CLICKED; }));
  EXPECT_TRUE(waitUntil([&] { return desktop_->windowTitle(browser_) == CLICKED_TITLE; }));
}

TEST_P(X11DesktopTest, ZoomResetChordUndoesAZoom) {
  desktop_->setForegroundWindow(browser_);
  ASSERT_TRUE(waitUntil([&] { return desktop_->foregroundWindow() == browser_; }));
  desktop_->moveMouseTo(PAGE_X + 600, PAGE_Y + 500);
  // Below the zoom bubble Chromium shows at the top right after a zoom change.
  const Rect compared{PAGE_X, PAGE_Y + 80, PAGE_X + PAGE_WIDTH - 1, PAGE_Y + PAGE_HEIGHT - 1};
  const Bitmap before = desktop_->captureScreen(compared);

  session_->sendKeyChord({XK_Control_L, XK_equal});
  ASSERT_TRUE(waitUntil([&] { return pagePixel(405, 405) == MARK; })) << "the page did not zoom in";
  desktop_->sendZoomResetChord();
  EXPECT_TRUE(waitUntil([&] { return desktop_->captureScreen(compared) == before; }));
}

TEST_P(X11DesktopTest, ForegroundAndWindowFromPointFollowActivation) {
  TestWindow cover(session_->display(), {.title = "Cover",
                                         .rect = {50, 40, 700, 600},
                                         .colour = rgb(0x30, 0x30, 0x30),
                                         .windowType = "",
                                         .netWmName = true});
  ASSERT_TRUE(waitUntil([&] {
    const auto windows = desktop_->topLevelWindows();
    return !windows.empty() && windows.front() == cover.id() &&
           desktop_->windowFromPoint(300, 300) == cover.id() &&
           pagePixel(300, 300) == rgb(0x30, 0x30, 0x30);
  })) << "the covering window did not come up on top";
  EXPECT_EQ(desktop_->windowFromPoint(1000, 800), browser_);
  if (!withWindowManager()) {
    // With the focus following the pointer, the foreground window is the one under it.
    XSetInputFocus(session_->display(), PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(session_->display(), False);
    desktop_->moveMouseTo(300, 300);
    EXPECT_EQ(desktop_->foregroundWindow(), cover.id());
    desktop_->moveMouseTo(1000, 800);
    EXPECT_EQ(desktop_->foregroundWindow(), browser_);
  }

  desktop_->setForegroundWindow(browser_);
  EXPECT_TRUE(waitUntil([&] {
    const auto windows = desktop_->topLevelWindows();
    return desktop_->foregroundWindow() == browser_ && windows.front() == browser_ &&
           desktop_->windowFromPoint(300, 300) == browser_ && pagePixel(300, 300) == MARK;
  }));
  if (withWindowManager()) {
    EXPECT_EQ(desktop_->windowFromPoint(PAGE_X + 600, PAGE_Y - 10), browser_) << "title bar";
  }
  EXPECT_EQ(desktop_->windowFromPoint(1500, 980), 0u);
  EXPECT_EQ(desktop_->windowFromPoint(-1, 300), 0u);
  EXPECT_EQ(desktop_->windowFromPoint(1600, 300), 0u);
}

TEST_P(X11DesktopTest, ReadsTitlesClassesFurnitureAndMinimisedState) {
  TestWindow dock(session_->display(), {.title = "Panel",
                                        .rect = {0, 970, 1600, 1000},
                                        .colour = 0,
                                        .windowType = "_NET_WM_WINDOW_TYPE_DOCK",
                                        .netWmName = true});
  TestWindow latin(session_->display(), {.title = "Caf\xe9",
                                         .rect = {1350, 100, 1550, 300},
                                         .colour = 0,
                                         .windowType = "",
                                         .netWmName = false});
  ASSERT_TRUE(waitUntil([&] {
    const auto windows = desktop_->topLevelWindows();
    return std::find(windows.begin(), windows.end(), latin.id()) != windows.end();
  }));
  EXPECT_TRUE(desktop_->isDesktopFurniture(dock.id()));
  EXPECT_FALSE(desktop_->isDesktopFurniture(latin.id()));
  EXPECT_EQ(desktop_->windowTitle(latin.id()), "Caf\xc3\xa9");  // ISO 8859-1 becomes UTF-8
  EXPECT_EQ(desktop_->windowClass(latin.id()), "VantroTest");
  EXPECT_EQ(desktop_->windowTitle(0), "");

  if (withWindowManager()) {
    latin.iconify();
    EXPECT_TRUE(waitUntil([&] { return desktop_->isMinimised(latin.id()); }));
    // Like a minimised window elsewhere: still "visible", only iconified.
    EXPECT_TRUE(desktop_->isVisible(latin.id()));
    const auto windows = desktop_->topLevelWindows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), latin.id()), windows.end());
    EXPECT_FALSE(desktop_->isMinimised(browser_));
  }
}

TEST_P(X11DesktopTest, ClosedWindowIsNoLongerAWindow) {
  ASSERT_TRUE(desktop_->isWindow(browser_));
  session_->stopChromium();
  ASSERT_TRUE(waitUntil([&] { return !desktop_->isWindow(browser_); }));
  // Queries on the vanished window answer "nothing" instead of failing.
  EXPECT_EQ(desktop_->windowTitle(browser_), "");
  EXPECT_EQ(desktop_->windowClass(browser_), "");
  EXPECT_EQ(desktop_->windowRect(browser_), PixelBounds{});
  EXPECT_FALSE(desktop_->isVisible(browser_));
  EXPECT_FALSE(desktop_->isMinimised(browser_));
  EXPECT_TRUE(desktop_->childWindows(browser_).empty());
  desktop_->setForegroundWindow(browser_);
  // A window manager updates its client list a moment after the window went.
  EXPECT_TRUE(waitUntil([&] {
    const auto windows = desktop_->topLevelWindows();
    return std::find(windows.begin(), windows.end(), browser_) == windows.end();
  }));
}

INSTANTIATE_TEST_SUITE_P(WindowManager, X11DesktopTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("Openbox") : std::string("Bare");
                         });

TEST(X11DesktopOpenTest, MissingDisplayGivesAClearMessage) {
  std::string error;
  EXPECT_EQ(X11Desktop::open(":4093", error), nullptr);
  EXPECT_EQ(error, "cannot open X display :4093");
}

}  // namespace
}  // namespace vantro

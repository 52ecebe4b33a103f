// The Desktop interface's contract, written once and run against the in-memory desktop and the
// X11 desktop under Xvfb (bare and with openbox); in the Windows build against the Win32 desktop
// (under Wine). The controller's tests run on the fake: they
// are worth only as much as the fake behaves like the real desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_desktop.h"
#include "prerequisite.h"
#ifdef _WIN32
#include "core/platform/pumping_wait.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_message_pump.h"
#include "wine/platform/win32/colour_window.h"
#else
#include "platform/x11/x11_desktop.h"
#include "support/test_window.h"
#include "support/x_session.h"
#endif

namespace vantro::integration {
namespace {

constexpr std::uint32_t GREY = rgb(0x40, 0x40, 0x40);
constexpr std::uint32_t ORANGE = rgb(0xF0, 0x80, 0x10);
constexpr int SCREEN_WIDTH = 1600;
constexpr int SCREEN_HEIGHT = 1000;
// Every window of the suite carries this class, as TestWindow sets it.
constexpr const char* WINDOW_CLASS = "VantroTest";

// A desktop the suite can put windows on.
class DesktopWorld {
 public:
  virtual ~DesktopWorld() = default;
  virtual Desktop& desktop() = 0;
  // A shown top-level window of one colour whose client area covers `client`.
  virtual WindowHandle addWindow(const std::string& title, PixelBounds client,
                                 std::uint32_t colour) = 0;
  virtual void hide(WindowHandle window) = 0;
  // False when this desktop has nobody to minimise windows (X without a window manager).
  virtual bool minimise(WindowHandle window) = 0;
  virtual void close(WindowHandle window) = 0;
  // Whether windows get a frame, so that the outer rectangle is larger than the client area.
  virtual bool framed() const = 0;
  // Lets the desktop's windows handle what they were sent (on Windows they paint only then).
  virtual void pump() {}
};

class FakeWorld : public DesktopWorld {
 public:
  FakeWorld() { desktop_.setScreenSize({SCREEN_WIDTH, SCREEN_HEIGHT}); }
  Desktop& desktop() override { return desktop_; }
  WindowHandle addWindow(const std::string& title, PixelBounds client,
                         std::uint32_t colour) override {
    FakeWindow window;
    window.title = title;
    window.className = WINDOW_CLASS;
    window.rect = client;
    window.fill = colour;
    return desktop_.addWindow(std::move(window));
  }
  void hide(WindowHandle window) override { desktop_.window(window).visible = false; }
  bool minimise(WindowHandle window) override {
    desktop_.window(window).minimised = true;
    return true;
  }
  void close(WindowHandle window) override { desktop_.removeWindow(window); }
  bool framed() const override { return false; }

 private:
  FakeDesktop desktop_;
};

#ifdef _WIN32
class Win32World : public DesktopWorld {
 public:
  Desktop& desktop() override { return desktop_; }
  WindowHandle addWindow(const std::string& title, PixelBounds client,
                         std::uint32_t colour) override {
    auto window = std::make_unique<ColourWindow>(title, client, colour, WINDOW_CLASS);
    const WindowHandle handle = Win32Desktop::handleOf(window->handle());
    windows_[handle] = std::move(window);
    return handle;
  }
  void hide(WindowHandle window) override { windows_.at(window)->show(SW_HIDE); }
  bool minimise(WindowHandle window) override {
    windows_.at(window)->show(SW_MINIMIZE);
    return true;
  }
  void close(WindowHandle window) override { windows_.erase(window); }
  bool framed() const override { return false; }
  void pump() override { wait_.waitPumping(1); }

 private:
  Win32Desktop desktop_;
  Win32MessagePump pump_;
  SystemClock clock_;
  PumpingWait wait_{pump_, clock_};
  std::map<WindowHandle, std::unique_ptr<ColourWindow>> windows_;
};
#else
class X11World : public DesktopWorld {
 public:
  X11World(std::unique_ptr<XSession> session, std::unique_ptr<X11Desktop> desktop, bool framed)
      : session_(std::move(session)), desktop_(std::move(desktop)), framed_(framed) {}
  ~X11World() override {
    windows_.clear();
    desktop_.reset();
  }
  Desktop& desktop() override { return *desktop_; }
  WindowHandle addWindow(const std::string& title, PixelBounds client,
                         std::uint32_t colour) override {
    auto window = std::make_unique<TestWindow>(
        session_->display(),
        TestWindow::Options{
            .title = title, .rect = client, .colour = colour, .windowType = "", .netWmName = true});
    const WindowHandle handle = window->id();
    windows_[handle] = std::move(window);
    // Shown means mapped and placed. A window manager that is still starting may drop the first
    // map request; ask again.
    const auto shown = [&] {
      return desktop_->isVisible(handle) && desktop_->windowRect(handle).width() > 0;
    };
    if (!waitUntil(shown, std::chrono::seconds(2))) {
      XMapRaised(session_->display(), static_cast<Window>(handle));
      XSync(session_->display(), False);
      EXPECT_TRUE(waitUntil(shown)) << title << " was not shown";
    }
    return handle;
  }
  void hide(WindowHandle window) override {
    XUnmapWindow(session_->display(), static_cast<Window>(window));
    XSync(session_->display(), False);
  }
  bool minimise(WindowHandle window) override {
    if (!framed_) return false;
    windows_.at(window)->iconify();
    return true;
  }
  void close(WindowHandle window) override { windows_.erase(window); }
  bool framed() const override { return framed_; }

 private:
  std::unique_ptr<XSession> session_;  // declared first: destroyed last
  std::unique_ptr<X11Desktop> desktop_;
  std::map<WindowHandle, std::unique_ptr<TestWindow>> windows_;
  bool framed_;
};

#endif

enum class Kind { Fake, X11Bare, X11Openbox, Win32 };

class DesktopContractTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    if (GetParam() == Kind::Fake) {
      world_ = std::make_unique<FakeWorld>();
      return;
    }
#ifdef _WIN32
    world_ = std::make_unique<Win32World>();
    const PixelSize screen = world_->desktop().screenSize();
    VANTRO_REQUIRE_PREREQUISITE(screen.width == SCREEN_WIDTH && screen.height == SCREEN_HEIGHT,
                                "the screen is " << screen.width << " x " << screen.height
                                                 << ", not " << SCREEN_WIDTH << " x "
                                                 << SCREEN_HEIGHT << " (scripts/windows.sh)");
#else
    const bool openbox = GetParam() == Kind::X11Openbox;
    std::string whyNot;
    auto session = XSession::start(
        {.windowManager = openbox, .width = SCREEN_WIDTH, .height = SCREEN_HEIGHT}, whyNot);
    VANTRO_REQUIRE_PREREQUISITE(session != nullptr, "no X test session: " << whyNot);
    auto desktop = X11Desktop::open(session->displayName(), whyNot);
    ASSERT_TRUE(desktop) << whyNot;
    world_ = std::make_unique<X11World>(std::move(session), std::move(desktop), openbox);
#endif
  }

  Desktop& desktop() {
    return world_->desktop();
  }
  // The real desktop answers a moment after a request; the fake at once.
  bool eventually(const std::function<bool()>& condition) {
    return waitUntil(
        [&] {
          world_->pump();
          return condition();
        },
        std::chrono::seconds(10));
  }
  // Gives the real desktop time to act on a request that must change nothing.
  void settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
      world_->pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  std::vector<WindowHandle> ours(const std::vector<WindowHandle>& handles,
                                 const std::vector<WindowHandle>& among) {
    std::vector<WindowHandle> kept;
    for (WindowHandle h : handles) {
      if (std::find(among.begin(), among.end(), h) != among.end()) kept.push_back(h);
    }
    return kept;
  }
  bool listed(WindowHandle window) {
    const auto windows = desktop().topLevelWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
  }

  std::unique_ptr<DesktopWorld> world_;
};

TEST_P(DesktopContractTest, WindowsAreListedTopmostFirstWithTitlesClassesAndRectangles) {
  const WindowHandle a = world_->addWindow("Contract A", {100, 100, 500, 400}, GREY);
  const WindowHandle b = world_->addWindow("Contract B", {300, 200, 900, 700}, ORANGE);
  const std::vector<WindowHandle> both{a, b};
  EXPECT_TRUE(eventually([&] {
    return ours(desktop().topLevelWindows(), both) == std::vector<WindowHandle>{b, a};
  }));
  EXPECT_EQ(desktop().windowTitle(a), "Contract A");
  EXPECT_EQ(desktop().windowClass(b), WINDOW_CLASS);
  EXPECT_TRUE(desktop().isWindow(a));
  EXPECT_TRUE(desktop().isVisible(a));
  EXPECT_FALSE(desktop().isMinimised(a));
  EXPECT_FALSE(desktop().isDesktopFurniture(a));
  EXPECT_EQ(desktop().windowTitle(0), "");
  EXPECT_FALSE(desktop().isWindow(0));

  // The outer rectangle holds the client area, right and bottom one past the last pixel; a frame
  // only adds to it.
  const PixelBounds outer = desktop().windowRect(b);
  if (world_->framed()) {
    EXPECT_LE(outer.left, 300);
    EXPECT_LE(outer.top, 200);
    EXPECT_GE(outer.right, 900);
    EXPECT_GE(outer.bottom, 700);
    EXPECT_GT(outer.width() * outer.height(), 600 * 500);
  } else {
    EXPECT_EQ(outer, (PixelBounds{300, 200, 900, 700}));
  }
  EXPECT_EQ(desktop().screenSize().width, SCREEN_WIDTH);
  EXPECT_EQ(desktop().screenSize().height, SCREEN_HEIGHT);
}

TEST_P(DesktopContractTest, CaptureShowsTheTopmostWindowAndBlackOffTheScreen) {
  world_->addWindow("Contract A", {0, 0, 400, 300}, GREY);
  world_->addWindow("Contract B", {200, 100, 600, 400}, ORANGE);
  // Straddles the screen's top-left corner: the part off the screen is black.
  const Rect corner{-10, -10, 9, 9};
  const Rect overlap{250, 150, 259, 159};
  EXPECT_TRUE(eventually([&] {
    const Bitmap b = desktop().captureScreen(overlap);
    return b.width() == 10 && b.pixel(0, 0) == ORANGE && b.pixel(9, 9) == ORANGE;
  }));
  if (!world_->framed()) {
    const Bitmap c = desktop().captureScreen(corner);
    ASSERT_EQ(c.width(), 20);
    ASSERT_EQ(c.height(), 20);
    EXPECT_EQ(c.pixel(0, 0), 0u);
    EXPECT_EQ(c.pixel(9, 15), 0u);
    EXPECT_EQ(c.pixel(15, 15), GREY);
  }
  const Bitmap off = desktop().captureScreen({SCREEN_WIDTH, 0, SCREEN_WIDTH + 4, 4});
  ASSERT_EQ(off.width(), 5);
  EXPECT_EQ(off.pixel(2, 2), 0u);
  EXPECT_TRUE(desktop().captureScreen({5, 5, 4, 4}).empty());
}

TEST_P(DesktopContractTest, HiddenAndMinimisedWindowsAreNotShown) {
  const WindowHandle below = world_->addWindow("Contract below", {100, 100, 700, 600}, GREY);
  const WindowHandle hidden = world_->addWindow("Contract hidden", {200, 200, 500, 500}, ORANGE);
  world_->hide(hidden);
  EXPECT_TRUE(eventually([&] { return !desktop().isVisible(hidden); }));
  EXPECT_TRUE(desktop().isWindow(hidden));
  EXPECT_TRUE(eventually([&] {
    return desktop().windowFromPoint(300, 300) == below &&
           desktop().captureScreen({300, 300, 300, 300}).pixel(0, 0) == GREY;
  }));

  const WindowHandle minimised = world_->addWindow("Contract min", {200, 200, 500, 500}, ORANGE);
  if (!world_->minimise(minimised)) return;  // nobody to minimise windows on a bare X server
  EXPECT_TRUE(eventually([&] { return desktop().isMinimised(minimised); }));
  // Like a minimised window elsewhere: still a window and still "visible", only iconified.
  EXPECT_TRUE(desktop().isVisible(minimised));
  EXPECT_TRUE(listed(minimised));
  EXPECT_TRUE(eventually([&] { return desktop().windowFromPoint(300, 300) == below; }));

  // Bringing it to the front does not restore it: that is for the user to do. (A window manager
  // would restore a window it is asked to activate.)
  desktop().setForegroundWindow(minimised);
  settle();
  EXPECT_TRUE(desktop().isMinimised(minimised));
  EXPECT_EQ(desktop().windowFromPoint(300, 300), below);
}

TEST_P(DesktopContractTest, PointerMovesPressesAndReleases) {
  desktop().moveMouseTo(321, 234);
  EXPECT_TRUE(eventually([&] { return desktop().cursorPosition() == DesktopPoint{321, 234}; }));
  const MouseButton button = MouseButton::Left;
  EXPECT_FALSE(desktop().isButtonDown(button));
  desktop().pressButton(button);
  EXPECT_TRUE(eventually([&] { return desktop().isButtonDown(button); }));
  desktop().releaseButton(button);
  EXPECT_TRUE(eventually([&] { return !desktop().isButtonDown(button); }));
  EXPECT_FALSE(desktop().buttonsSwapped());
}

TEST_P(DesktopContractTest, ActivationRaisesAndWindowFromPointFindsTheTopmost) {
  const WindowHandle a = world_->addWindow("Contract A", {100, 100, 500, 400}, GREY);
  const WindowHandle b = world_->addWindow("Contract B", {300, 200, 900, 700}, ORANGE);
  EXPECT_TRUE(eventually([&] { return desktop().windowFromPoint(350, 250) == b; }));
  EXPECT_EQ(desktop().windowFromPoint(150, 150), a);
  EXPECT_EQ(desktop().windowFromPoint(1500, 950), 0u);
  EXPECT_EQ(desktop().windowFromPoint(-1, 150), 0u);
  EXPECT_EQ(desktop().windowFromPoint(SCREEN_WIDTH, 150), 0u);

  desktop().setForegroundWindow(a);
  const std::vector<WindowHandle> both{a, b};
  EXPECT_TRUE(eventually([&] {
    return desktop().foregroundWindow() == a &&
           ours(desktop().topLevelWindows(), both) == std::vector<WindowHandle>{a, b} &&
           desktop().windowFromPoint(350, 250) == a;
  }));
}

// What the press check relies on: the window named at a point is the top-level window shown
// there, frame included, and the stacking order agrees with it.
TEST_P(DesktopContractTest, WindowFromPointNamesTheWindowOverAnotherAndAgreesWithTheStacking) {
  const WindowHandle below = world_->addWindow("Contract below", {100, 100, 900, 700}, GREY);
  const WindowHandle over = world_->addWindow("Contract over", {300, 250, 600, 500}, ORANGE);
  const std::vector<WindowHandle> both{below, over};
  EXPECT_TRUE(eventually([&] {
    return desktop().windowFromPoint(450, 375) == over &&
           ours(desktop().topLevelWindows(), both) == std::vector<WindowHandle>{over, below};
  }));
  // Beside the upper window, on each side, the lower one shows.
  for (const DesktopPoint p : {DesktopPoint{150, 375}, DesktopPoint{850, 375},
                               DesktopPoint{450, 150}, DesktopPoint{450, 650}}) {
    EXPECT_EQ(desktop().windowFromPoint(p.x, p.y), below) << p.x << "," << p.y;
  }
  // The upper window's whole outer rectangle names it, its frame as much as its inside.
  const PixelBounds outer = desktop().windowRect(over);
  EXPECT_EQ(desktop().windowFromPoint(outer.left, outer.top), over);
  EXPECT_EQ(desktop().windowFromPoint(outer.right - 1, outer.bottom - 1), over);
  EXPECT_EQ(desktop().windowFromPoint(outer.right, outer.bottom), below);

  world_->close(over);
  EXPECT_TRUE(eventually([&] { return desktop().windowFromPoint(450, 375) == below; }));
}

TEST_P(DesktopContractTest, AClosedWindowStopsBeingAWindow) {
  const WindowHandle a = world_->addWindow("Contract A", {100, 100, 500, 400}, GREY);
  desktop().setForegroundWindow(a);
  EXPECT_TRUE(eventually([&] { return desktop().foregroundWindow() == a; }));
  world_->close(a);
  EXPECT_TRUE(eventually([&] { return !desktop().isWindow(a) && !listed(a); }));
  EXPECT_EQ(desktop().windowTitle(a), "");
  EXPECT_EQ(desktop().windowClass(a), "");
  EXPECT_EQ(desktop().windowRect(a), PixelBounds{});
  EXPECT_FALSE(desktop().isVisible(a));
  EXPECT_FALSE(desktop().isMinimised(a));
  EXPECT_TRUE(desktop().childWindows(a).empty());
  EXPECT_TRUE(eventually([&] { return desktop().foregroundWindow() != a; }));
  EXPECT_EQ(desktop().windowFromPoint(300, 300), 0u);
}

#ifdef _WIN32
#define VANTRO_CONTRACT_DESKTOPS Kind::Fake, Kind::Win32
#else
#define VANTRO_CONTRACT_DESKTOPS Kind::Fake, Kind::X11Bare, Kind::X11Openbox
#endif
INSTANTIATE_TEST_SUITE_P(Desktops, DesktopContractTest, ::testing::Values(VANTRO_CONTRACT_DESKTOPS),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                           switch (param.param) {
                             case Kind::Fake:
                               return std::string("Fake");
                             case Kind::X11Bare:
                               return std::string("X11Bare");
                             case Kind::X11Openbox:
                               return std::string("X11Openbox");
                             case Kind::Win32:
                               return std::string("Win32");
                           }
                           return std::string();
                         });

}  // namespace
}  // namespace vantro::integration

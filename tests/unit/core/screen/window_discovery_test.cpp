/*
 * Drives WindowDiscovery against a scripted FakeDesktop to pin down how the game window is picked.
 * isCandidate filters windows by size, state, title and class, and collectCandidateWindows and
 * findGameWindow walk candidates from the top of the stacking order, skipping windows registered
 * as the program's own. A non-zero anchor point confirms a choice: the window under it is stored
 * in the shared WindowChoiceRecords and used directly until it is minimised or closed. The same
 * pass sets facebookHost from window titles, and the title searches and containsText are checked
 * separately.
 */
#include "core/screen/window_discovery.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"

namespace vantro {
namespace {

// Makes a window that passes every candidate test unless a caller overrides something: titled, of
// an ordinary class, and 1200 by 900 in a rect given as left, top, right, bottom.
FakeWindow browser(std::string title, PixelBounds rect = {100, 50, 1300, 950},
                   std::string className = "Chromium") {
  FakeWindow w;
  w.title = std::move(title);
  w.className = std::move(className);
  w.rect = rect;
  return w;
}

class WindowDiscoveryTest : public ::testing::Test {
 protected:
  FakeDesktop desktop;
  WindowChoiceRecords records;
  // Declared after desktop and records, so member order guarantees both exist when discovery is
  // constructed over them.
  WindowDiscovery discovery{desktop, records};
};

TEST_F(WindowDiscoveryTest, CandidateFilterCases) {
  struct Case {
    const char* name;
    FakeWindow window;
    bool candidate;
  };
  // Copies a window, applies one change to the copy and returns it, for cases that differ from
  // browser() in a single field.
  auto with = [](FakeWindow w, auto change) {
    change(w);
    return w;
  };
  // The size limits are strict, so a candidate must be wider than 450 and taller than 400: 451 by
  // 401 passes while a width of 450 or a height of 400 fails. Class names containing Button are
  // rejected, but only with that exact case.
  const std::vector<Case> cases = {
      {"ordinary browser", browser("Game - Chromium"), true},
      {"451 x 401 is large enough", browser("g", {0, 0, 451, 401}), true},
      {"450 wide is too narrow", browser("g", {0, 0, 450, 1000}), false},
      {"400 high is too low", browser("g", {0, 0, 1000, 400}), false},
      {"invisible", with(browser("g"), [](FakeWindow& w) { w.visible = false; }), false},
      {"minimised", with(browser("g"), [](FakeWindow& w) { w.minimised = true; }), false},
      {"no title", browser(""), false},
      {"store title", browser("Microsoft Store - x", {0, 0, 800, 800}, "MozillaWindowClass"),
       false},
      {"class containing Button", browser("g", {0, 0, 800, 800}, "MyButtonBar"), false},
      {"Qt5 tool window", browser("g", {0, 0, 800, 800}, "Qt5QWindowIcon"), false},
      {"class test is case-sensitive", browser("g", {0, 0, 800, 800}, "mybutton"), true},
      {"desktop furniture", with(browser("g"), [](FakeWindow& w) { w.furniture = true; }), false},
  };
  // Each window is added and removed on its own, so no case is judged beside another window.
  for (const auto& c : cases) {
    const WindowHandle h = desktop.addWindow(c.window);
    EXPECT_EQ(discovery.isCandidate(h), c.candidate) << c.name;
    desktop.removeWindow(h);
  }
}

TEST_F(WindowDiscoveryTest, CandidatesComeTopmostFirst) {
  const WindowHandle lower = desktop.addWindow(browser("lower"));
  // The untitled window between them is not a candidate and is left out of the list; windows added
  // later lie higher.
  desktop.addWindow(browser("", {0, 0, 800, 800}));
  const WindowHandle upper = desktop.addWindow(browser("upper"));
  EXPECT_EQ(discovery.collectCandidateWindows(), (std::vector<WindowHandle>{upper, lower}));
}

TEST_F(WindowDiscoveryTest, OwnWindowsAreNeverChosen) {
  const WindowHandle game = desktop.addWindow(browser("Game"));
  // Main window, options dialog and About box, all above the game and large enough to pass.
  const WindowHandle main = desktop.addWindow(browser("Vantro", {0, 0, 600, 500}, "vantro"));
  const WindowHandle options = desktop.addWindow(browser("Options", {0, 0, 700, 600}, "vantro"));
  const WindowHandle about = desktop.addWindow(browser("About", {0, 0, 500, 450}, "vantro"));
  for (const WindowHandle own : {main, options, about, main}) discovery.addOwnWindow(own);
  discovery.addOwnWindow(0);
  WindowHandle chosen = 0;
  // A zero anchor only picks and confirms nothing, so the topmost window not registered as the
  // program's own is chosen.
  EXPECT_TRUE(discovery.findGameWindow(chosen, {0, 0}));
  EXPECT_EQ(chosen, game);
  // main was registered twice and 0 once, yet three entries are kept: duplicates and a null handle
  // are not recorded.
  EXPECT_EQ(records.ownWindows.size(), 3u);

  // A closed dialog is no longer the program's: its handle may name someone else's window later.
  discovery.removeOwnWindow(about);
  // Removing a handle a second time is accepted. From then on, the About box, topmost and large
  // enough, is chosen like any other window.
  discovery.removeOwnWindow(about);
  EXPECT_TRUE(discovery.findGameWindow(chosen, {0, 0}));
  EXPECT_EQ(chosen, about);
}

TEST_F(WindowDiscoveryTest, NoCandidateFails) {
  desktop.addWindow(browser("tiny", {0, 0, 100, 100}));
  WindowHandle chosen = 77;
  EXPECT_FALSE(discovery.findGameWindow(chosen, {0, 0}));
  // On failure, the output handle is reset to 0 rather than left holding its old value.
  EXPECT_EQ(chosen, 0u);
}

TEST_F(WindowDiscoveryTest, UpperOfTwoBrowsersIsExaminedUntilRemembered) {
  const WindowHandle lower = desktop.addWindow(browser("A"));
  const WindowHandle upper = desktop.addWindow(browser("B"));
  WindowHandle chosen = 0;
  // With a zero anchor, each call offers the current topmost candidate and stores nothing, so
  // raising the other window changes the choice.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(discovery.findGameWindow(chosen, {0, 0}));
    EXPECT_EQ(chosen, upper);
  }
  desktop.raiseWindow(lower);
  ASSERT_TRUE(discovery.findGameWindow(chosen, {0, 0}));
  EXPECT_EQ(chosen, lower);
  EXPECT_EQ(records.rememberedWindow, 0u);
}

TEST_F(WindowDiscoveryTest, ConfirmationRemembersWindowUnderAnchor) {
  const WindowHandle game = desktop.addWindow(browser("Game"));
  WindowHandle chosen = 0;
  // The anchor is relative to the chosen window, whose origin is (100, 50), so it points at (500,
  // 350) on screen. The window found there is remembered.
  ASSERT_TRUE(discovery.findGameWindow(chosen, {400, 300}));
  EXPECT_EQ(records.rememberedWindow, game);
  // Now used directly, whatever lies above it.
  desktop.addWindow(browser("Other"));
  ASSERT_TRUE(discovery.findGameWindow(chosen, {400, 300}));
  EXPECT_EQ(chosen, game);
}

TEST_F(WindowDiscoveryTest, CoveredAnchorAtConfirmationFailsOnce) {
  const WindowHandle game = desktop.addWindow(browser("Game"));
  // A small window (not a candidate) covers the anchor's screen position (500, 350).
  desktop.addWindow(browser("popup", {450, 300, 700, 500}));
  WindowHandle chosen = 0;
  // The anchor lands on the popup instead of the game, so the call fails and remembers nothing.
  EXPECT_FALSE(discovery.findGameWindow(chosen, {400, 300}));
  EXPECT_EQ(chosen, 0u);
  EXPECT_EQ(records.rememberedWindow, 0u);
  // With the anchor cleared by the failed locate, the search starts again.
  EXPECT_TRUE(discovery.findGameWindow(chosen, {0, 0}));
  EXPECT_EQ(chosen, game);
}

TEST_F(WindowDiscoveryTest, MinimisedOrClosedRememberedWindowIsDropped) {
  for (bool close : {false, true}) {
    WindowChoiceRecords fresh;
    // Each round gets fresh records and its own discovery, so a remembered window cannot carry
    // over; the shared desktop is emptied at the end of each round.
    WindowDiscovery d{desktop, fresh};
    const WindowHandle other = desktop.addWindow(browser("Other"));
    const WindowHandle game = desktop.addWindow(browser("Game"));
    WindowHandle chosen = 0;
    ASSERT_TRUE(d.findGameWindow(chosen, {400, 300}));
    ASSERT_EQ(fresh.rememberedWindow, game);
    if (close) {
      desktop.removeWindow(game);
    } else {
      desktop.window(game).minimised = true;
    }
    // The anchor is still set: the next call fails and forgets the window ...
    EXPECT_FALSE(d.findGameWindow(chosen, {400, 300}));
    EXPECT_EQ(fresh.rememberedWindow, 0u);
    // ... and the one after offers the topmost candidate again.
    EXPECT_TRUE(d.findGameWindow(chosen, {0, 0}));
    EXPECT_EQ(chosen, other);
    desktop.removeWindow(other);
    // A minimised window is still on the desktop, so it is removed here before the next round.
    if (!close) desktop.removeWindow(game);
  }
}

TEST_F(WindowDiscoveryTest, FacebookHostFromAnyShownWindowTitle) {
  struct Case {
    const char* title;
    bool minimised;
    bool facebook;
  };
  const std::vector<Case> cases = {
      {"Pogo Games on Facebook - Chromium", false, true},
      {"x POGO GAMES ON FACEBOOK", false, true},
      {"Pogo Games on Facebook", true, false},
      {"Pogo Games", false, false},
  };
  for (const auto& c : cases) {
    const WindowHandle game = desktop.addWindow(browser("Game"));
    // At 200 by 200 this window is never a candidate, and it is lowered beneath the game, yet its
    // title still decides facebookHost unless it is minimised.
    FakeWindow fb = browser(c.title, {0, 0, 200, 200});
    fb.minimised = c.minimised;
    const WindowHandle h = desktop.addWindow(fb);
    desktop.lowerWindow(h);
    WindowHandle chosen = 0;
    discovery.findGameWindow(chosen, {0, 0});
    EXPECT_EQ(records.facebookHost, c.facebook) << c.title;
    EXPECT_EQ(chosen, game);
    desktop.removeWindow(h);
    desktop.removeWindow(game);
  }
}

TEST_F(WindowDiscoveryTest, TitleSearches) {
  const WindowHandle a = desktop.addWindow(browser("Alpha Beta"));
  const WindowHandle b = desktop.addWindow(browser("alpha gamma"));
  FakeWindow thumb = browser("alpha thumb", {0, 0, 10, 10}, "TaskbarThumbnailClass");
  desktop.addWindow(thumb);
  const WindowHandle child = desktop.addChildWindow(a, browser("Microsoft Edge tab"));
  desktop.addChildWindow(a, browser(""));

  // Each search gives text the title must contain, text it must not contain, and whether case
  // counts. The thumbnail window, though topmost and titled alpha, is not returned.
  EXPECT_EQ(discovery.findTopWindowByTitle({{"ALPHA"}, {}, false}, false, true), b);
  EXPECT_EQ(discovery.findTopWindowByTitle({{"alpha"}, {"gamma"}, false}, false, true), a);
  EXPECT_EQ(discovery.findTopWindowByTitle({{"Alpha"}, {}, true}, false, true), a);
  // With the second flag set, nothing matches until a is given focus, and then a is returned.
  EXPECT_EQ(discovery.findTopWindowByTitle({{"alpha"}, {}, false}, true, true), 0u);
  desktop.setFocusedWindow(a);
  EXPECT_EQ(discovery.findTopWindowByTitle({{"alpha"}, {}, false}, true, true), a);
  EXPECT_EQ(discovery.findChildByTitle(a, {{"microsoft edge"}, {}, false}), child);
  EXPECT_EQ(discovery.findChildByTitle(a, {{"microsoft edge"}, {}, true}), 0u);
  // topLevelOf climbs from a child to its top-level window and maps 0 to 0.
  EXPECT_EQ(discovery.topLevelOf(child), a);
  EXPECT_EQ(discovery.topLevelOf(0), 0u);
  // A window-relative point is offset by the window's left and top, so (5, 7) in a window at (100,
  // 50) gives (105, 57).
  EXPECT_EQ(desktop.windowRect(a).toDesktop({5, 7}), (DesktopPoint{105, 57}));
}

TEST(ContainsTextTest, Cases) {
  EXPECT_TRUE(containsText("Pogo Games", "GAMES", false));
  EXPECT_FALSE(containsText("Pogo Games", "GAMES", true));
  // An empty needle is found in any text, even with case counting, while empty text contains no
  // non-empty needle.
  EXPECT_TRUE(containsText("abc", "", true));
  EXPECT_FALSE(containsText("", "a", false));
}

}  // namespace
}  // namespace vantro

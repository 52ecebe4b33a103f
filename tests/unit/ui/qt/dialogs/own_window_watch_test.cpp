#include "ui/qt/dialogs/own_window_watch.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <vector>

namespace vantro {
namespace {

class OwnWindowWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    watchOwnWindow(&window, {[this](std::uint64_t id) { shown.push_back(id); },
                             [this](std::uint64_t id) { hidden.push_back(id); }});
  }
  std::uint64_t nativeId() { return static_cast<std::uint64_t>(window.windowHandle()->winId()); }

  // Before the window: its watch reports the window hidden when the window goes, last.
  std::vector<std::uint64_t> shown;
  std::vector<std::uint64_t> hidden;
  QWidget window;
};

TEST_F(OwnWindowWatchTest, ReportsTheWindowWhileShown) {
  EXPECT_TRUE(shown.empty());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], nativeId());
  window.hide();
  EXPECT_EQ(hidden, shown);
}

TEST_F(OwnWindowWatchTest, ReportsTheLiveNativeWindowWhenItsIdWasAskedBeforeShowing) {
  // On X11 Qt then makes the native window anew while showing it, and the widget's winId() keeps
  // naming the first one, which no longer exists.
  static_cast<void>(window.winId());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), nativeId());
  EXPECT_EQ(shown.size(), hidden.size() + 1);
}

}  // namespace
}  // namespace vantro

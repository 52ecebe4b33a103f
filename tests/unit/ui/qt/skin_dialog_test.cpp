/*
 * Tests the main window CBaseTemplateDlg wired to a FakeController. The tests cover its client
 * size and button geometry, its status slots with their fonts and clipping, collapsing and
 * expanding, how button clicks, minimising and timer ticks reach the controller, and how topmost
 * and hide-to-tray behave. Before each test the fixture attaches the controller, shows the window,
 * runs OnInitDialog and settles pending layout and paints. Several tests act through
 * controller_.presenter rather than on the window, which checks the path from presenter to window.
 * PumpingController replaces the controller for one test to show that timers tick while a step
 * pumps messages.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWindow>

#include <string>
#include <string_view>
#include <vector>

#include "core/app/view/state_line_font.h"
#include "core/app/view/status_texts.h"
#include "fake_controller.h"
#include "ui/qt/base_template_dlg.h"
#include "ui/qt/button_bitmaps.h"
#include "ui/qt/ui_images.h"

namespace vantro {
namespace {

using test_support::FakeController;

class MainWindowTest : public ::testing::Test {
 protected:
  // The controller is attached before OnInitDialog, so start-up reaches it; the first test expects
  // initCount to be exactly 1.
  void SetUp() override {
    dialog_.setController(&controller_);
    dialog_.show();
    dialog_.OnInitDialog();
    settle();
  }
  // Lets pending layout requests and paints run.
  void settle() {
    // activate applies pending layout at once rather than waiting for an event; processEvents then
    // runs the paints it queued.
    dialog_.layout()->activate();
    QCoreApplication::processEvents();
  }
  // Grabs only the client widget, so pixel coordinates match those that statusRect returns.
  QImage clientPicture() { return dialog_.client()->grab().toImage(); }

  CBaseTemplateDlg dialog_;
  // Built on dialog_, which is declared first and so already exists when the controller and its
  // presenter are made.
  FakeController controller_{dialog_};
};

TEST_F(MainWindowTest, StartsWithTheSkinsSizeAndRunsTheControllersStartUp) {
  EXPECT_EQ(dialog_.clientSize(), QSize(227, 328));
  EXPECT_EQ(dialog_.windowTitle(), QString("Vantro 5.1 - Pogo version"));
  EXPECT_EQ(controller_.initCount, 1);
  EXPECT_TRUE(dialog_.isExpanded());
  EXPECT_EQ(dialog_.showHintButton().geometry(), QRect(11, 237, 98, 30));
  EXPECT_EQ(dialog_.playHintButton().geometry(), QRect(11, 270, 98, 30));
  EXPECT_EQ(dialog_.autoPlayButton().geometry(), QRect(118, 237, 98, 30));
  EXPECT_EQ(dialog_.collapseButton().geometry(), QRect(118, 270, 98, 30));
  EXPECT_EQ(dialog_.display().geometry(), QRect(8, 11, 220, 180));
}

TEST_F(MainWindowTest, StatusSlotsFollowTheClientArea) {
  EXPECT_EQ(dialog_.statusRect(0), (PixelBounds{9, 309, 152, 326}));
  EXPECT_EQ(dialog_.statusRect(5), (PixelBounds{9, 208, 113, 223}));
  // Collapsing shrinks the client by 232 rows, from 328 to 96, and slot 0 moves up by the same
  // amount: top 309 - 232 = 77 and bottom 326 - 232 = 94.
  dialog_.OnCollapse();
  settle();
  EXPECT_EQ(dialog_.clientSize(), QSize(227, 96));
  EXPECT_EQ(dialog_.statusRect(0), (PixelBounds{9, 77, 152, 94}));
  EXPECT_EQ(dialog_.statusRect(1), (PixelBounds{168, 77, 227, 92}));
}

TEST_F(MainWindowTest, StatusTextOutsideTheSlotsIsRefused) {
  EXPECT_TRUE(dialog_.setStatusText(0, QString("Monitoring game...")));
  EXPECT_EQ(dialog_.statusText(0), QString("Monitoring game..."));
  // Slots 6, 7 and -1 are refused, and slot 0 keeps its earlier text afterwards.
  for (int slot : {6, 7, -1}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(dialog_.setStatusText(slot, QString("x")));
  }
  EXPECT_EQ(dialog_.statusText(0), QString("Monitoring game..."));
}

TEST_F(MainWindowTest, StatusTextIsDrawnInsideItsSlotAndCutAtItsEdge) {
  const QImage before = clientPicture();
  // Sixty 'W' characters are far wider than slot 0, so the text must be clipped at the slot's
  // edge.
  controller_.presenter.setStatusText(0, std::string(60, 'W'));
  settle();
  const QImage after = clientPicture();
  const PixelBounds slot = dialog_.statusRect(0);
  int changedInside = 0;
  // Every pixel outside the slot must be unchanged; the first change found outside fails the test
  // and stops the scan.
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      // Slot bounds are half-open, with right and bottom excluded, so the slot's last column is
      // right - 1.
      const bool inside = x >= slot.left && x < slot.right && y >= slot.top && y < slot.bottom;
      const bool changed = before.pixel(x, y) != after.pixel(x, y);
      if (inside) {
        changedInside += changed ? 1 : 0;
      } else if (changed) {
        ADD_FAILURE() << "pixel " << x << "," << y << " outside slot 0 changed";
        return;
      }
    }
  }
  EXPECT_GT(changedInside, 100);
  // The text reaches the slot's right edge: it was cut there, not shortened.
  bool reachesEdge = false;
  for (int y = slot.top; y < slot.bottom; ++y) {
    // The column two pixels inside the right edge changes only if the glyphs run on to the edge;
    // text shortened to fit would leave it untouched.
    reachesEdge |= before.pixel(slot.right - 2, y) != after.pixel(slot.right - 2, y);
  }
  EXPECT_TRUE(reachesEdge);
}

TEST_F(MainWindowTest, EveryStateLineTextIsDrawnWholeInsideItsSlot) {
  // For every state-line text, the font chosen at paint time must fit the text in the slot's width
  // without going below STATE_LINE_SMALLEST_PIXELS.
  const PixelBounds slot = dialog_.statusRect(SLOT_STATE);
  for (const std::string_view text : STATE_LINE_TEXTS) {
    SCOPED_TRACE(text);
    const QString drawn = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    dialog_.setStatusText(SLOT_STATE, drawn);
    // stateLineFont is decided when the slot is painted, so the grab must come before the checks.
    clientPicture();  // paints it
    ASSERT_TRUE(dialog_.stateLineFont().has_value());
    EXPECT_LE(QFontMetrics(*dialog_.stateLineFont()).horizontalAdvance(drawn),
              slot.right - slot.left);
    EXPECT_GE(dialog_.stateLineFont()->pixelSize(), STATE_LINE_SMALLEST_PIXELS);
  }
}

TEST_F(MainWindowTest, StateLineKeepsTheStatusFontForTextsThatFitIt) {
  // Texts that already fit keep the status font itself, so the state line changes font only when
  // it has to.
  for (const std::string_view text : {TEXT_GAME_NOT_FOUND, TEXT_MONITORING, TEXT_PLAYING}) {
    SCOPED_TRACE(text);
    dialog_.setStatusText(SLOT_STATE, QString::fromUtf8(text.data()));
    clientPicture();
    ASSERT_TRUE(dialog_.statusFont().has_value() && dialog_.stateLineFont().has_value());
    EXPECT_EQ(*dialog_.stateLineFont(), *dialog_.statusFont());
  }
}

TEST_F(MainWindowTest, StatusFontIsThirteenPixelsHigh) {
  // The font is given in points and stored in pixels: 10 gives 13 pixels and 12 gives 16, with the
  // bold and italic flags carried over.
  dialog_.createTextFont("Arial", 10, false, false);
  ASSERT_TRUE(dialog_.statusFont().has_value());
  EXPECT_EQ(dialog_.statusFont()->pixelSize(), 13);
  EXPECT_FALSE(dialog_.statusFont()->bold());
  dialog_.createTextFont("Arial", 12, true, true);
  EXPECT_EQ(dialog_.statusFont()->pixelSize(), 16);
  EXPECT_TRUE(dialog_.statusFont()->bold());
  EXPECT_TRUE(dialog_.statusFont()->italic());
}

TEST_F(MainWindowTest, CollapseThenExpandRestoresTheWindowExactly) {
  // The geometry is recorded while expanded, so that expanding again can be compared with it
  // exactly.
  const QSize windowSize = dialog_.size();
  const QRect buttons[] = {dialog_.autoPlayButton().geometry(), dialog_.showHintButton().geometry(),
                           dialog_.playHintButton().geometry(),
                           dialog_.collapseButton().geometry()};

  dialog_.OnCollapse();
  settle();
  EXPECT_FALSE(dialog_.isExpanded());
  // Collapsing takes 232 rows off the window and moves every remaining button up by that much; it
  // also hides the display, disables Show Hint and gives the collapse button its expand look.
  EXPECT_EQ(dialog_.collapseHeight(), 232);
  EXPECT_EQ(dialog_.size(), windowSize - QSize(0, 232));
  EXPECT_FALSE(dialog_.display().isVisible());
  EXPECT_EQ(dialog_.autoPlayButton().geometry(), buttons[0].translated(0, -232));
  EXPECT_EQ(dialog_.collapseButton().geometry(), buttons[3].translated(0, -232));
  EXPECT_FALSE(dialog_.showHintButton().isEnabled());
  EXPECT_EQ(dialog_.collapseButton().bitmapId(CBitmapBtn::NORMAL), EXPAND_LOOK.normal);

  // A second OnCollapse toggles back to expanded and must restore every size and position recorded
  // above.
  dialog_.OnCollapse();
  settle();
  EXPECT_TRUE(dialog_.isExpanded());
  EXPECT_EQ(dialog_.size(), windowSize);
  EXPECT_EQ(dialog_.clientSize(), QSize(227, 328));
  EXPECT_TRUE(dialog_.display().isVisible());
  EXPECT_EQ(dialog_.autoPlayButton().geometry(), buttons[0]);
  EXPECT_EQ(dialog_.showHintButton().geometry(), buttons[1]);
  EXPECT_EQ(dialog_.playHintButton().geometry(), buttons[2]);
  EXPECT_EQ(dialog_.collapseButton().geometry(), buttons[3]);
  EXPECT_TRUE(dialog_.showHintButton().isEnabled());
  EXPECT_EQ(dialog_.collapseButton().bitmapId(CBitmapBtn::NORMAL), COLLAPSE_LOOK.normal);
}

TEST_F(MainWindowTest, CollapsedWindowShowsTheSkinFromRow232) {
  // A null image means the skin resource is not built in, which would make every comparison below
  // meaningless.
  const QImage skin = uiImage(SKIN_BITMAP);
  ASSERT_FALSE(skin.isNull()) << "the skin is not built in";
  EXPECT_EQ(clientPicture().pixel(3, 3), skin.pixel(3, 3));
  dialog_.OnCollapse();
  settle();
  const QImage collapsed = clientPicture();
  // The collapsed client at (x, y) shows skin row y + 232, so the point (5, 70) must match skin
  // pixel (5, 302).
  for (const QPoint p : {QPoint(3, 3), QPoint(5, 70), QPoint(220, 90)}) {
    EXPECT_EQ(collapsed.pixel(p), skin.pixel(p.x(), p.y() + 232)) << p.x() << "," << p.y();
  }
}

TEST_F(MainWindowTest, ShowHintStaysDisabledWhileAutoPlayRunsOrTheWindowIsCollapsed) {
  // Turning the auto-play look on swaps the button to its stop look and disables both hint
  // buttons.
  controller_.presenter.setAutoPlayLook(true);
  EXPECT_EQ(dialog_.autoPlayButton().bitmapId(CBitmapBtn::NORMAL), STOP_LOOK.normal);
  EXPECT_EQ(dialog_.showHintButton().currentLook(), CBitmapBtn::DISABLED);
  EXPECT_EQ(dialog_.playHintButton().currentLook(), CBitmapBtn::DISABLED);

  // Collapsing and expanding again while auto-play runs must not enable Show Hint.
  dialog_.OnCollapse();
  dialog_.OnCollapse();  // expanded again while auto-play runs
  EXPECT_FALSE(dialog_.showHintButton().isEnabled());

  // If auto-play stops while the window is collapsed, Play Hint is enabled again, but Show Hint
  // waits until the window is expanded.
  dialog_.OnCollapse();
  controller_.presenter.setAutoPlayLook(false);  // stopped while collapsed
  EXPECT_EQ(dialog_.autoPlayButton().bitmapId(CBitmapBtn::NORMAL), AUTO_PLAY_LOOK.normal);
  EXPECT_FALSE(dialog_.showHintButton().isEnabled());
  EXPECT_TRUE(dialog_.playHintButton().isEnabled());

  dialog_.OnCollapse();
  EXPECT_TRUE(dialog_.showHintButton().isEnabled());
}

TEST_F(MainWindowTest, ButtonsAndMinimisingReachTheController) {
  dialog_.autoPlayButton().click();
  dialog_.showHintButton().click();
  dialog_.playHintButton().click();
  EXPECT_EQ(controller_.count(WindowCommand::AutoPlay), 1);
  EXPECT_EQ(controller_.count(WindowCommand::ShowHint), 1);
  EXPECT_EQ(controller_.count(WindowCommand::PlayHint), 1);

  // Minimising sends Minimize once; asking again for the state the window is already in sends
  // nothing more.
  dialog_.setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(controller_.count(WindowCommand::Minimize), 1);
  dialog_.setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(controller_.count(WindowCommand::Minimize), 1);
}

TEST_F(MainWindowTest, TimerTicksReachTheController) {
  TimerService& timers = dialog_.timers();
  // Timers repeat at the given interval until killed; the test waits up to 5000 ms for three
  // ticks.
  timers.setTimer(104, 10);
  EXPECT_TRUE(timers.isTimerArmed(104));
  EXPECT_TRUE(QTest::qWaitFor([this] { return controller_.ticks.size() >= 3; }, 5000));
  timers.killTimer(104);
  EXPECT_FALSE(timers.isTimerArmed(104));
  ASSERT_GE(controller_.ticks.size(), 3u);  // periodic until killed
  EXPECT_EQ(controller_.ticks.front(), 104);
  timers.killTimer(104);  // killing an unarmed timer does nothing
}

// A step that waits pumps the window's events, so other timers tick inside it, as they do while
// the core's wait (PumpingWait) runs.
class PumpingController final : public ControllerCommands {
 public:
  explicit PumpingController(CBaseTemplateDlg& dialog) : dialog_(dialog) {}
  void OnInitDialog() override {}
  // Records every tick; only id 104 starts a step, which pumps the window's messages for 200 ms
  // before it records that it is done.
  void OnTimer(int id) override {
    events.push_back("tick " + std::to_string(id));
    if (id != 104) return;
    // Killing 104 first keeps it from ticking again inside its own step.
    dialog_.timers().killTimer(104);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 200) dialog_.pumpMessages();
    events.push_back("step 104 done");
  }
  void OnCommand(WindowCommand) override {}
  void OnOptionsChanged() override {}

  std::vector<std::string> events;

 private:
  CBaseTemplateDlg& dialog_;
};

TEST_F(MainWindowTest, TimersTickWhileAStepPumpsMessages) {
  PumpingController pumping(dialog_);
  // The pumping controller replaces the fixture's controller for this test only and is put back at
  // 745, before pumping goes out of scope.
  dialog_.setController(&pumping);
  dialog_.timers().setTimer(104, 10);
  dialog_.timers().setTimer(110, 20);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !pumping.events.empty() && pumping.events.back() == "step 104 done"; }, 5000));
  dialog_.timers().killTimer(110);
  dialog_.setController(&controller_);
  ASSERT_GE(pumping.events.size(), 3u);
  EXPECT_EQ(pumping.events.front(), "tick 104");
  // "tick 110" comes second, before "step 104 done", so timer 110 ticked inside the pumping step.
  EXPECT_EQ(pumping.events[1], "tick 110");  // inside the step
}

TEST_F(MainWindowTest, TopmostIsSwitchedWithoutHidingTheWindow) {
  // Switches on, off and on again, checking both the widget's flags and the native window's, and
  // the window must stay visible after every switch.
  for (bool topmost : {true, false, true}) {
    controller_.presenter.setTopmost(topmost);
    EXPECT_EQ(dialog_.windowFlags().testFlag(Qt::WindowStaysOnTopHint), topmost);
    EXPECT_EQ(dialog_.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), topmost);
    EXPECT_TRUE(dialog_.isVisible());
  }
}

TEST_F(MainWindowTest, WithoutATrayTheWindowStaysWhereTheUserCanFindIt) {
  // When a tray exists, hiding to the tray hides the window; without a tray, the window stays
  // visible and no tray icon is made.
  dialog_.setWindowState(Qt::WindowMinimized);
  controller_.presenter.setHiddenToTray(true);
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    EXPECT_FALSE(dialog_.isVisible());
  } else {
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(dialog_.trayIcon(), nullptr);
  }
}

TEST_F(MainWindowTest, AutoPlayButtonIsFoundByScreenPoint) {
  // (49, 15) lies inside a 98 x 30 button, near its centre, and is mapped to screen coordinates;
  // the same point on Show Hint must not count as the auto-play button.
  const QPoint centre = dialog_.autoPlayButton().mapToGlobal(QPoint(49, 15));
  EXPECT_TRUE(dialog_.isAutoPlayButtonAt({centre.x(), centre.y()}));
  const QPoint beside = dialog_.showHintButton().mapToGlobal(QPoint(49, 15));
  EXPECT_FALSE(dialog_.isAutoPlayButtonAt({beside.x(), beside.y()}));
}

}  // namespace
}  // namespace vantro

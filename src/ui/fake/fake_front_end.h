#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/app/controller/controller_commands.h"
#include "core/app/view/front_end.h"
#include "platform/fake/fake_timer_service.h"

namespace vantro {

// A window for tests: records every view the core showed and what it asked the toolkit for,
// and reads the views the way a test asks about them (what changed, in order, with the fake
// clock's time where order in time matters). Its event loop is the fake timers: a pump delivers
// the ticks that are due to the controller it was given, as a real window's event loop would.
class FakeFrontEnd final : public FrontEnd {
 public:
  struct StatusChange {
    int slot = 0;
    std::string text;
    std::uint32_t tick = 0;
  };

  explicit FakeFrontEnd(FakeClock& clock) : clock_(clock), timers_(clock) {}

  // Where the ticks go, as a real window hands them to its controller; none: they wait.
  void setController(ControllerCommands* controller) { controller_ = controller; }
  FakeTimerService& fakeTimers() { return timers_; }
  TimerService& timers() override { return timers_; }

  void showView(const WindowView& view) override {
    const WindowView before = views.empty() ? WindowView() : views.back();
    const std::uint32_t tick = clock_.tickCount();
    for (std::size_t slot = 0; slot < view.status.size(); ++slot) {
      if (view.status[slot] != before.status[slot]) {
        statusChanges.push_back({static_cast<int>(slot), view.status[slot], tick});
      }
    }
    status = view.status;
    if (view.autoPlay.face != before.autoPlay.face) {
      autoPlayLooks.push_back(view.autoPlay.face == ButtonFace::Stop);
    }
    if (view.expanded != before.expanded) expandedLooks.push_back(view.expanded);
    if (views.empty() || view.topmost != before.topmost) topmost.push_back(view.topmost);
    if (view.hiddenToTray && !before.hiddenToTray) hiddenToTray.push_back(tick);
    if (view.board.hintNumber != before.board.hintNumber) hints.push_back(view.board.hint);
    views.push_back(view);
  }
  bool isAutoPlayButtonAt(DesktopPoint screen) override {
    return screen.x >= autoPlayButton.left && screen.x <= autoPlayButton.right &&
           screen.y >= autoPlayButton.top && screen.y <= autoPlayButton.bottom;
  }
  void playSound(const std::string& path) override { sounds.push_back(path); }
  // The test's own events first (a button the user presses during a wait, say), then the ticks.
  void pumpMessages() override {
    ++pumps;
    if (duringPump) duringPump();
    if (controller_ == nullptr) return;
    const std::size_t before = timers_.ticks().size();
    timers_.deliverDue(*controller_);
    ticksDuringPumps += timers_.ticks().size() - before;
  }
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void openInstructions() override { opened.push_back("instructions"); }
  void openPracticeGame() override { opened.push_back("practice game"); }
  void openOptionsDialog() override {
    opened.push_back("options");
    if (duringOptionsDialog) duringOptionsDialog();
  }
  void openAboutDialog() override { opened.push_back("about"); }
  void openTeachDialog() override { opened.push_back("teach"); }
  void useBuiltInArtwork() override { opened.push_back("built-in artwork"); }
  void openBugReport(WindowHandle gameWindow) override {
    opened.push_back("bug report " + std::to_string(gameWindow));
  }
  void showNotice(const std::string& title, const std::string& text) override {
    notices.push_back(title + ": " + text);
  }
  void quit() override { ++quits; }

  // The view shown last; the default view before any.
  WindowView lastView() const { return views.empty() ? WindowView() : views.back(); }
  // How many board reads the display had been given when the last view was shown (a read that
  // changes nothing drawn brings no view).
  int boardsShown() const { return lastView().board.boardNumber; }
  // The state texts (slot 0) in the order they were shown.
  std::vector<std::string> stateTexts() const {
    std::vector<std::string> texts;
    for (const auto& c : statusChanges) {
      if (c.slot == 0) texts.push_back(c.text);
    }
    return texts;
  }

  std::vector<WindowView> views;
  // Read from the views: each a change from the view before.
  std::array<std::string, 6> status{};
  std::vector<StatusChange> statusChanges;
  std::vector<MoveList> hints;
  std::vector<bool> autoPlayLooks;  // true: Stop
  std::vector<bool> expandedLooks;
  std::vector<bool> topmost;  // the first view's, then each change
  std::vector<std::uint32_t> hiddenToTray;
  // What was asked of the toolkit.
  std::vector<std::string> sounds;
  std::vector<std::string> opened;            // pages by address, dialogs by name
  std::function<void()> duringOptionsDialog;  // what the user does in the options dialog
  std::vector<std::string> notices;           // title: text
  int quits = 0;
  int pumps = 0;
  std::size_t ticksDuringPumps = 0;
  // Runs at every pump, inside whatever wait is pumping.
  std::function<void()> duringPump;
  // Where the AutoPlay button lies on the screen (inclusive).
  Rect autoPlayButton{1400, 700, 1497, 729};

 private:
  FakeClock& clock_;
  FakeTimerService timers_;
  ControllerCommands* controller_ = nullptr;
};

}  // namespace vantro

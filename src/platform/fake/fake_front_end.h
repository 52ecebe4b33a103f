#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/app/controller_commands.h"
#include "core/app/front_end.h"
#include "platform/fake/fake_timer_service.h"

namespace vantro {

// A window for tests: records what the controller showed and asked for, with the fake clock's
// time where order in time matters. Its event loop is the fake timers: a pump delivers the ticks
// that are due to the controller it was given, as a real window's event loop would.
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

  bool setStatusText(int slot, const std::string& text) override {
    if (slot < 0 || slot > 5) return false;
    slots[static_cast<std::size_t>(slot)] = text;
    statusChanges.push_back({slot, text, clock_.tickCount()});
    return true;
  }
  void setBoard(const BoardSnapshot& snapshot) override { boards.push_back(snapshot); }
  void showHint(const MoveList& moves) override { hints.push_back(moves); }
  void setAutoPlayLook(bool on) override { autoPlayLooks.push_back(on); }
  void setExpandedLook(bool expanded) override { expandedLooks.push_back(expanded); }
  void setTopmost(bool on) override { topmost.push_back(on); }
  void hideToTray() override { hiddenToTray.push_back(clock_.tickCount()); }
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

  // The state texts (slot 0) in the order they were written.
  std::vector<std::string> stateTexts() const {
    std::vector<std::string> texts;
    for (const auto& c : statusChanges) {
      if (c.slot == 0) texts.push_back(c.text);
    }
    return texts;
  }

  std::array<std::string, 6> slots{};
  std::vector<StatusChange> statusChanges;
  std::vector<BoardSnapshot> boards;
  std::vector<MoveList> hints;
  std::vector<bool> autoPlayLooks;
  std::vector<bool> expandedLooks;
  std::vector<bool> topmost;
  std::vector<std::uint32_t> hiddenToTray;
  std::vector<std::string> sounds;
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

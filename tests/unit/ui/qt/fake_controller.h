#pragma once

#include <algorithm>
#include <vector>

#include "core/app/controller/controller_commands.h"
#include "core/app/view/window_presenter.h"

namespace vantro::test_support {

// Records what the window hands to the controller, and answers with views the way the core
// does: Collapse and the auto-play look through a real presenter, Exit by quitting.
class FakeController final : public ControllerCommands {
 public:
  explicit FakeController(FrontEnd& window) : window_(window), presenter(window, options) {}

  void OnInitDialog() override {
    ++initCount;
    presenter.present();
  }
  void OnTimer(int id) override { ticks.push_back(id); }
  void OnCommand(WindowCommand command) override {
    if (!acceptsCommand(presenter.view(), command)) return;  // as the controller does
    commands.push_back(command);
    if (command == WindowCommand::Collapse) presenter.OnCollapse();
    if (command == WindowCommand::Exit) window_.quit();
    presenter.present();
  }
  void OnOptionsChanged() override { ++optionsChangedCount; }

  int count(WindowCommand command) const {
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
  }

  int initCount = 0;
  int optionsChangedCount = 0;
  std::vector<int> ticks;
  std::vector<WindowCommand> commands;
  Options options;

 private:
  FrontEnd& window_;

 public:
  WindowPresenter presenter;
};

}  // namespace vantro::test_support

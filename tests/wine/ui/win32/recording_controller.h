#pragma once

#include <vector>

#include "core/app/controller/controller_commands.h"
#include "core/app/view/window_view.h"

namespace vantro {

// Stands in for the controller behind a real window: records what the window hands over and
// the core accepts (a disabled button's command is ignored, as the controller ignores it).
class RecordingController final : public ControllerCommands {
 public:
  void OnInitDialog() override { ++starts; }
  void OnTimer(int id) override { ticks.push_back(id); }
  void OnCommand(WindowCommand command) override {
    if (view != nullptr && !acceptsCommand(*view, command)) return;
    commands.push_back(command);
  }
  void OnOptionsChanged() override { ++optionsChanged; }

  int starts = 0;
  int optionsChanged = 0;
  std::vector<int> ticks;
  std::vector<WindowCommand> commands;
  // The view the window was last shown, when a test shows it one.
  const WindowView* view = nullptr;
};

}  // namespace vantro

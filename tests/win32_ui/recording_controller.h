#pragma once

#include <vector>

#include "core/app/controller_commands.h"

namespace vantro {

// Stands in for the controller behind a real window: records what the window hands over.
class RecordingController final : public ControllerCommands {
 public:
  void OnInitDialog() override { ++starts; }
  void OnTimer(int id) override { ticks.push_back(id); }
  void OnCommand(WindowCommand command) override { commands.push_back(command); }
  void OnOptionsChanged() override { ++optionsChanged; }

  int starts = 0;
  int optionsChanged = 0;
  std::vector<int> ticks;
  std::vector<WindowCommand> commands;
};

}  // namespace vantro

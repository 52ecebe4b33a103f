/*
 * Stands in for the controller in window tests. Each command the window sends is recorded: calls
 * are counted per command and timer ids are kept in arrival order. isAutoPlayOn reports whatever
 * the test stores in autoPlayOn.
 */
#pragma once

#include <vector>

#include "core/app/controller_commands.h"

namespace vantro::test_support {

// Records what the window hands to the controller.
class FakeController final : public ControllerCommands {
 public:
  void OnInitDialog() override { ++initCount; }
  void OnTimer(int id) override { ticks.push_back(id); }
  void OnAutoPlay() override { ++autoPlayCount; }
  void OnShowHint() override { ++showHintCount; }
  void OnPlayHint() override { ++playHintCount; }
  void OnMinimize() override { ++minimizeCount; }
  void OnOptionsChanged() override { ++optionsChangedCount; }
  bool isAutoPlayOn() const override { return autoPlayOn; }

  bool autoPlayOn = false;
  int initCount = 0;
  int autoPlayCount = 0;
  int showHintCount = 0;
  int playHintCount = 0;
  int minimizeCount = 0;
  int optionsChangedCount = 0;
  // Timer ids in call order, with repeats kept.
  std::vector<int> ticks;
};

}  // namespace vantro::test_support

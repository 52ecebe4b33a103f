#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/app_records.h"
#include "core/app/controller_commands.h"
#include "core/app/event_log.h"
#include "core/app/front_end.h"
#include "core/config/config.h"
#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/screen/game_screen.h"
#include "core/solver/engine.h"
#include "core/solver/pseudo_random.h"

namespace vantro {

// The bug-report window of the support library; while it is open the monitor leaves the game
// screen alone.
inline constexpr std::string_view BUG_REPORT_CLASS = "libBRDlg";
inline constexpr std::string_view BUG_REPORT_TITLE = "Send Bug Report";

// The held-button gesture: holding the primary button this long without moving further than
// this from where it was last seen stops auto-play.
inline constexpr std::uint32_t HELD_BUTTON_STOP_MS = 3000;
inline constexpr float HELD_BUTTON_STILL_PX = 15.0F;
// Play Hint gives up after this long without a move.
inline constexpr std::uint32_t SINGLE_MOVE_GIVE_UP_MS = 3000;
// Starting auto-play from its button moves the pointer up by this much, off the button.
inline constexpr int AUTO_PLAY_POINTER_LIFT_PX = 25;

// What the controller works with; everything outlives it.
struct ControllerParts {
  FrontEnd& frontEnd;
  Desktop& desktop;
  Clock& clock;
  GameScreen& screen;
  Engine& engine;
  AppRecords& records;
  PseudoRandom& callerRandom;  // the user-interface thread's generator (the solver draws from it)
  const CConfig& config;
  EventLog& log;
};

// The main window's controller: looks for the game, reads it, asks the solver, and shows or
// plays the answer, all from the window's timers and button commands on the user-interface
// thread. It knows no toolkit; the window reaches it through ControllerCommands.
class Controller final : public ControllerCommands {
 public:
  explicit Controller(const ControllerParts& parts);
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  void OnInitDialog() override;
  void OnTimer(int id) override;
  void OnAutoPlay() override;
  void OnShowHint() override;
  void OnPlayHint() override;
  void OnMinimize() override;
  void OnOptionsChanged() override;
  bool isAutoPlayOn() const override { return state_.autoPlayOn; }

  void monitorStep();
  void playStep();

 private:
  // Ticks, one per timer.
  void onMonitorTick();
  void onPlayStepTick();
  void onPlayTimeLimitTick();
  void onClockTick();
  void onClockDelayTick();
  void onKeepInFrontTick();
  void onHintSearchPollTick();
  void onPlaySearchPollTick();
  void onHideToTrayTick();

  void checkUserActivity();
  // Stops auto-play when the game stayed covered or stopped responding; true when it stopped.
  bool stopIfGameUnplayable();
  void stopAutoPlayFor(std::string_view reason);
  void armPlayTimeLimit();
  void armNextPlayStep();
  bool isBugReportOpen();
  std::uint32_t now() { return parts_.clock.tickCount(); }
  DateTime calendarNow();

  void statisticsFor(const BoardSnapshot& snapshot);
  MoveList decide(const BoardSnapshot& snapshot);
  // The move executor's answer: always true, kept as the ready flag.
  bool playMoves(const MoveList& moves);
  void placeWindow();

  void setStatus(int slot, const std::string& text);
  void setStatus(int slot, std::string_view text) { setStatus(slot, std::string(text)); }
  void log(const std::string& event);

  ControllerParts parts_;
  ControllerState& state_;
  Options& options_;
  TimerService& timers_;
  std::array<std::string, 6> statusShown_{};  // the texts last written, to log only changes
};

}  // namespace vantro

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/app_records.h"
#include "core/app/controller_commands.h"
#include "core/app/event_log.h"
#include "core/app/front_end.h"
#include "core/app/window_presenter.h"
#include "core/config/config.h"
#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/platform/pumping_wait.h"
#include "core/screen/game_screen.h"
#include "core/screen/move_executor.h"
#include "core/screen/reading.h"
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
// In a Wayland session, a game window still missing this long after start-up (or after the last
// one went away) is taken to be a browser running natively on Wayland.
inline constexpr std::uint32_t WAYLAND_NOTICE_AFTER_MS = 5000;

// What the controller works with; everything outlives it.
struct ControllerParts {
  FrontEnd& frontEnd;
  Desktop& desktop;
  Clock& clock;
  // Every wait of a step; it runs the window's events, and so this controller's ticks and
  // commands, before it returns.
  PumpingWait& wait;
  GameScreen& screen;
  Engine& engine;
  MoveExecutor& executor;  // plays what the engine decided, asking the screen before each press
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
  void OnCommand(WindowCommand command) override;
  void OnOptionsChanged() override;

  // The desktop is a Wayland session, where only XWayland windows can be seen; told once, at
  // start-up, by whoever knows the environment.
  void setWaylandSession(bool wayland) { waylandSession_ = wayland; }

  // What the window shows now.
  const WindowView& view() const { return presenter_.view(); }

 private:
  // The two steps the timers run: watch the game (and hint), or play one move list.
  void monitorStep();
  void playStep();

  // The game buttons and the minimising.
  void OnAutoPlay();
  void OnShowHint();
  void OnPlayHint();
  void OnMinimize();
  // The menus and the tray.
  void onMenuCommand(WindowCommand command);
  void OnExit();
  void onTimerTick(int id);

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
  // Follows the primary button while auto-play runs; true while it is held.
  bool notePrimaryButton();
  bool isOnOwnAutoPlayButton(DesktopPoint cursor);
  // Stops auto-play when the game stayed covered or stopped responding; true when it stopped.
  bool stopIfGameUnplayable();
  void stopAutoPlayFor(std::string_view reason);
  void armPlayTimeLimit();
  void armNextPlayStep();
  bool isBugReportOpen();
  // The state line while no game window is seen, with the Wayland notice when it is due.
  void noteGameMissing();
  std::uint32_t now() { return parts_.clock.tickCount(); }
  DateTime calendarNow();

  void statisticsFor(const BoardSnapshot& snapshot);
  Decision decide(const Reading& reading);
  void playMoves(const Decision& decision, const Reading& reading);
  // The solver's goal as the options ask for it.
  void setSearchGoal();
  void placeWindow();
  // Whether auto-play starts the next game: "Always play again", unless the time limit passed.
  bool playsAgain() const { return options_.AlwaysPlayAgain && !state_.playTimeLimitReached; }

  void setStatus(int slot, const std::string& text);
  void setStatus(int slot, std::string_view text) { setStatus(slot, std::string(text)); }
  void log(const std::string& event);

  ControllerParts parts_;
  ControllerState& state_;
  const Options& options_;  // loaded from the configuration file only, by OnInitDialog and
                            // OnOptionsChanged
  TimerService& timers_;
  WindowPresenter presenter_;
  std::array<std::string, 6> statusShown_{};  // the texts last written, to log only changes
  bool waylandSession_ = false;
};

}  // namespace vantro

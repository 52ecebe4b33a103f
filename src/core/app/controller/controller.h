#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/controller/app_records.h"
#include "core/app/controller/controller_commands.h"
#include "core/app/controller/event_log.h"
#include "core/app/support/bug_report_window.h"
#include "core/app/view/front_end.h"
#include "core/app/view/window_presenter.h"
#include "core/config/config.h"
#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/platform/pumping_wait.h"
#include "core/play/move_executor.h"
#include "core/screen/game_screen.h"
#include "core/screen/reading.h"
#include "core/solver/engine.h"
#include "core/solver/pseudo_random.h"

namespace vantro {

// Play Hint gives up after this long without a move.
inline constexpr std::uint32_t SINGLE_MOVE_GIVE_UP_MS = 3000;
// Starting auto-play from its button moves the pointer up by this much, off the button.
inline constexpr int AUTO_PLAY_POINTER_LIFT_PX = 25;

// Why auto-play stops; each reason says in the event log and the state line what it says.
enum class StopReason {
  UserAsked,          // the Stop button, or the program's end
  GameOver,           // the result screen, when the game is not played again
  SingleMoveDone,     // Play Hint's one move was made or given up
  GameWindowGone,     // the game's window closed or was minimised
  HeldButton,         // the user held the primary button still
  GameNotResponding,  // the game stopped answering the clicks
  GameCovered,        // another window stayed over the game
};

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

  // The game buttons and the minimising. The AutoPlay button is a toggle; the program itself
  // only ever starts or stops.
  void OnAutoPlay();
  void startAutoPlay();
  // Does nothing when auto-play is off, so a stop that comes after a wait needs no check first.
  void stopAutoPlay(StopReason reason);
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
  // Tells the held-button gesture about the primary button; true while it is held in auto-play.
  bool notePrimaryButton();
  bool isOnOwnAutoPlayButton(DesktopPoint cursor);
  // Stops auto-play when the game stayed covered or stopped responding; true when it stopped.
  bool stopIfGameUnplayable();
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

#include "core/app/controller/controller.h"

#include "core/app/controller/clock_text.h"
#include "core/app/controller/event_text.h"
#include "core/app/controller/statistics_update.h"
#include "core/app/controller/timer_ids.h"
#include "core/app/view/status_texts.h"
#include "core/config/sound_path.h"
#include "core/solver/board_text.h"

namespace vantro {
namespace {

// The statistics' view of the game screen.
class GameScreenResults final : public ResultScreen {
 public:
  GameScreenResults(GameScreen& screen, PumpingWait& wait, const LocateRecords& locate)
      : screen_(screen), wait_(wait), locate_(locate) {}
  bool isGameInForeground() override { return screen_.isGameInForeground(); }
  void waitPumping(std::uint32_t milliseconds) override { wait_.waitPumping(milliseconds); }
  void retakePicture() override { screen_.retakeWindowPicture(); }
  std::int32_t readTokensWon() override { return screen_.readTokensWon(); }
  std::int32_t readScore() override { return screen_.readScore(); }
  bool playAgainAtLeft() override { return locate_.playAgainAtLeft; }

 private:
  GameScreen& screen_;
  PumpingWait& wait_;
  const LocateRecords& locate_;
};

}  // namespace

Controller::Controller(const ControllerParts& parts)
    : parts_(parts),
      state_(parts.records.controller),
      options_(parts.records.options),
      timers_(parts.frontEnd.timers()),
      presenter_(parts.frontEnd, options_) {}

void Controller::OnInitDialog() {
  parts_.callerRandom.seed(static_cast<std::uint32_t>(parts_.clock.calendarSeconds()));
  parts_.config.loadOptions(parts_.records.options);
  setSearchGoal();
  placeWindow();
  if (options_.PlaySoundOnStart2 && !options_.SoundFile.empty()) {
    // A file that cannot be played gives the desktop's beep; nothing is reported either way.
    parts_.frontEnd.playSound(resolveSoundPath(options_.SoundFile));
  }
  state_.clockEnabled = false;
  state_.readyForStep = true;
  const Statistics& stats = parts_.records.statistics;
  setStatus(SLOT_GAMES, gamesText(stats.gamesPlayed));
  setStatus(SLOT_HIGH_SCORE, highScoreText(stats.highScore));
  setStatus(SLOT_TOKENS, tokensText(stats.tokenTotal));
  timers_.setTimer(TIMER_MONITOR, MONITOR_INTERVAL_MS);
  timers_.setTimer(TIMER_CLOCK_DELAY, CLOCK_DELAY_MS);
  presenter_.present();
}

void Controller::OnTimer(int id) {
  onTimerTick(id);
  presenter_.present();
}

void Controller::OnCommand(WindowCommand command) {
  if (!acceptsCommand(presenter_.view(), command)) return;
  switch (command) {
    case WindowCommand::AutoPlay:
      OnAutoPlay();
      break;
    case WindowCommand::ShowHint:
      OnShowHint();
      break;
    case WindowCommand::PlayHint:
      OnPlayHint();
      break;
    case WindowCommand::Collapse:
      presenter_.OnCollapse();
      break;
    case WindowCommand::Minimize:
      OnMinimize();
      break;
    default:
      onMenuCommand(command);
      break;
  }
  presenter_.present();
}

void Controller::OnMinimize() {
  if (options_.MinimizeToTray) timers_.setTimer(TIMER_HIDE_TO_TRAY, HIDE_TO_TRAY_MS);
}

void Controller::OnOptionsChanged() {
  parts_.config.loadOptions(parts_.records.options);
  setSearchGoal();
  placeWindow();
  // The solver starts a fresh search with the new choices.
  parts_.engine.noteOptionsChanged();
  log("options reloaded");
  presenter_.present();
}

void Controller::setSearchGoal() {
  parts_.engine.setGoal({targetRemainingFor(options_.numbersolve), options_.exactsolve});
}

void Controller::placeWindow() {
  presenter_.setTopmost(options_.AlwaysOnTop);
}

DateTime Controller::calendarNow() {
  return dateTimeOfCalendarSeconds(parts_.clock.calendarSeconds());
}

void Controller::statisticsFor(const BoardSnapshot& snapshot) {
  GameScreenResults results(parts_.screen, parts_.wait, parts_.records.gameScreen.locate);
  Statistics& stats = parts_.records.statistics;
  // The update may wait for the result screen to settle before it reads the numbers. No play
  // step may start meanwhile: its play-again click would take the result screen away first.
  state_.resultSettling = true;
  const auto reading = updateStatistics(snapshot, stats, results);
  state_.resultSettling = false;
  if (!reading) return;
  log("game over counted=" + std::to_string(reading->counted ? 1 : 0) +
      " tokens=" + std::to_string(reading->tokens) + " score=" + std::to_string(reading->score));
  setStatus(SLOT_GAMES, gamesText(stats.gamesPlayed));
  setStatus(SLOT_HIGH_SCORE, highScoreText(stats.highScore));
  setStatus(SLOT_TOKENS, tokensText(stats.tokenTotal));
  log("statistics games=" + std::to_string(stats.gamesPlayed) + " hiscore=" +
      std::to_string(stats.highScore) + " tokens=" + std::to_string(stats.tokenTotal));
}

Decision Controller::decide(const Reading& reading) {
  // Nothing is decided from a game in motion or under a cover: its board may be none.
  if (!reading.settled) return Decision::nothing(parts_.engine.searchRunning());
  const Decision decision = parts_.engine.decide(reading);
  const bool running = parts_.engine.searchRunning();
  const ScreenPoint target = targetPoint(decision, reading);
  log("decision set=" + setPositionsText(reading.snapshot) + " moves=" +
      moveListText(moveCodes(decision)) + (running ? " search=running" : " search=idle") +
      " published=" + std::to_string(target.x) + "," + std::to_string(target.y));
  return decision;
}

void Controller::playMoves(const Decision& decision, const Reading& reading) {
  const MoveList moves = moveCodes(decision);
  if (!moves.empty() && state_.autoPlayOn) {
    std::string event = "play moves=" + moveListText(moves);
    const WindowHandle window = parts_.screen.gameWindow();
    if (moves.front() == ACT_AT_POINT && window != 0) {
      // Where the press goes on the screen: the game's point at the scale the game is drawn at.
      const DesktopPoint click = parts_.desktop.windowRect(window).toDesktop(
          parts_.screen.located().scale.toWindow(targetPoint(decision, reading)));
      event += " click=" + std::to_string(click.x) + "," + std::to_string(click.y);
    }
    // The board it was decided on, so that a press that popped nothing can be checked against it.
    if (reading.screenBoard.size() == BOARD_CELLS)
      event += " board=" + boardText(reading.screenBoard);
    log(event);
  }
  // The executor sees "Always play again" as it stands for this run, a passed time limit included.
  Options inForce = options_;
  inForce.AlwaysPlayAgain = playsAgain();
  const PlayControls controls{state_.autoPlayOn, state_.singleMoveMode, inForce, parts_.wait};
  parts_.executor.play(decision, reading, controls);
}

void Controller::setStatus(int slot, const std::string& text) {
  presenter_.setStatusText(slot, text);
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return;
  std::string& shown = statusShown_[static_cast<std::size_t>(slot)];
  if (shown == text) return;
  shown = text;
  log("status " + std::to_string(slot) + " " + text);
}

void Controller::log(const std::string& event) {
  parts_.log.write(std::to_string(now()) + " " + event);
}

}  // namespace vantro

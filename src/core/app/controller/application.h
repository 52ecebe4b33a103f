#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/app/controller/app_records.h"
#include "core/app/controller/controller.h"
#include "core/app/controller/controller_commands.h"
#include "core/app/controller/event_log.h"
#include "core/app/view/front_end.h"
#include "core/app/view/options_form.h"
#include "core/app/view/teach_presenter.h"
#include "core/config/config.h"
#include "core/config/config_location.h"
#include "core/ocr/pattern_table.h"
#include "core/platform/clock.h"
#include "core/platform/desktop.h"
#include "core/platform/event_pump.h"
#include "core/platform/pumping_wait.h"
#include "core/play/random_source.h"
#include "core/screen/game_screen.h"
#include "core/screen/template_store.h"
#include "core/solver/engine.h"
#include "core/solver/pseudo_random.h"
#include "core/teach/taught_files.h"

namespace vantro {

// What tests change about the core; the program keeps the defaults.
struct ApplicationHooks {
  TemplateStore templates = TemplateStore();
  // The configuration folder whose taught artwork (vantro-teach) is used before the built-in;
  // "" for none.
  std::string taughtFolder = currentUserConfigFolder();
  SearchThreadStarter startSearchThread = joiningThreadStarter();
  SearchSettings search = {};
  // Records kept by the caller instead of the application, so a test can steer the controller's
  // state; none gives the application its own.
  AppRecords* records = nullptr;
  // The solver's state kept by the caller, so a test can stand in for its search thread; none
  // leaves it to the solver alone.
  EngineState* engineState = nullptr;
};

// The core of one run, composed: the process-wide records, the generators, the wait, the game
// screen, the solver and the controller. The front end builds one after its window and before
// the window's start-up and hands it its events through controller(); what the window shows
// comes back through FrontEnd::showView. Every wait of the core pumps the front end's events
// (FrontEnd::pumpMessages) and sleeps on `clock`; nothing else needs wiring. Everything given
// must outlive it.
class Application {
 public:
  // `configPath` names the configuration file; "" takes the usual one (beside the executable or
  // in the user's configuration folder). `log`, when given, receives the controller's events.
  Application(Desktop& desktop, Clock& clock, FrontEnd& frontEnd, const std::string& configPath,
              EventLog* log = nullptr, ApplicationHooks hooks = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  ControllerCommands& controller() { return controller_; }
  const AppRecords& records() const { return records_; }
  // A fresh form over the options in force, for the options dialog. What it commits to the
  // configuration file the controller applies at once (OnOptionsChanged).
  OptionsForm optionsForm();

  // Where the main window opens: its place remembered in the configuration file, moved onto
  // one of `monitors` (their usable areas) if need be; nothing when none is remembered, and the
  // window then opens where it always did.
  std::optional<PixelBounds> openingWindowPlace(PixelSize windowSize,
                                                std::span<const PixelBounds> monitors) const;
  // Keeps the main window's outer top-left corner for the next start (the front end calls it as
  // the program ends); false when the file could not be written.
  bool rememberWindowPlace(DesktopPoint corner);

  // The program's own windows (the main window, its dialogs), which are never taken for the game.
  void addOwnWindow(WindowHandle window) { screen_.addOwnWindow(window); }
  // Whether the desktop is a Wayland session (WAYLAND_DISPLAY set), for the front end to tell
  // once at start-up: the core then explains a game window that cannot be seen.
  void setWaylandSession(bool wayland) { controller_.setWaylandSession(wayland); }
  void removeOwnWindow(WindowHandle window) { screen_.removeOwnWindow(window); }
  // The window that shows the game; 0 while none is known (the bug report passes it on).
  WindowHandle gameWindow() const { return screen_.gameWindow(); }
  // The artwork taught from the user's own game that is in use, and the files refused at start.
  const TaughtArtwork& taughtArtwork() const { return taught_; }
  // The rules of the "Teach Vantro this game" window: it takes pictures of the game window and
  // makes the game screen read with what it keeps at once.
  TeachPresenter teachPresenter();
  // A picture of the game window as it is now, pixel (0, 0) its top-left corner; empty when no
  // game window is known.
  Bitmap captureGameWindow();
  // One read of the live game, told in a sentence for the teaching window.
  std::string testReadText();
  // Reads the taught artwork again (after it was kept or forgotten).
  void reloadTaughtArtwork();

 private:
  std::unique_ptr<AppRecords> ownRecords_;
  AppRecords& records_;
  // The front end's event loop as the wait sees it.
  class FrontEndPump final : public EventPump {
   public:
    explicit FrontEndPump(FrontEnd& frontEnd) : frontEnd_(frontEnd) {}
    void pumpMessages() override { frontEnd_.pumpMessages(); }

   private:
    FrontEnd& frontEnd_;
  };

  FrontEndPump pump_;
  PumpingWait wait_;
  NullEventLog nullLog_;
  // The user-interface thread's generator, which the solver draws from, and the one that picks
  // click points; the search thread seeds its own at every search.
  PseudoRandom callerRandom_;
  SeededRandomSource clickRandom_;
  CConfig config_;
  std::string taughtFolder_;
  TemplateStore baseTemplates_;
  TaughtArtwork taught_;
  std::vector<std::int32_t> patternValues_;
  PatternTable patterns_;
  GameScreen screen_;
  Engine engine_;
  MoveExecutor executor_;
  Controller controller_;
};

}  // namespace vantro

/*
 * Builds the core of one run in member order: the records (the caller's when a hook gives them,
 * its own otherwise), the two generators seeded from the calendar second, the configuration, and
 * the taught artwork merged over the built-in glyph patterns and templates. The screen, solver,
 * executor and controller come last, since they are built from members set up before them. The
 * other methods serve the teaching window and the window place: they capture and read the live
 * game through that one screen, load taught artwork into it again, and read or write the
 * remembered corner in the configuration file.
 */
#include "core/app/controller/application.h"

#include <utility>

#include "core/app/view/window_place.h"
#include "core/screen/game_layout.h"

namespace vantro {
namespace {

// An empty path gives the default-constructed configuration, which takes the usual file.
CConfig configAt(const std::string& path) {
  return path.empty() ? CConfig() : CConfig(path);
}

// The store comes by value, so the base passed in (baseTemplates_ on a reload) keeps no taught
// artwork.
TemplateStore withTaught(TemplateStore store, const TaughtArtwork& taught) {
  useTaughtTemplates(store, taught);
  return store;
}

}  // namespace

// ownRecords_ stays null when the hook gives records, and records_ then refers to the caller's;
// records_ must be built after ownRecords_ because it may refer to it.
Application::Application(Desktop& desktop, Clock& clock, FrontEnd& frontEnd,
                         const std::string& configPath, EventLog* log, ApplicationHooks hooks)
    : ownRecords_(hooks.records != nullptr ? nullptr : std::make_unique<AppRecords>()),
      records_(hooks.records != nullptr ? *hooks.records : *ownRecords_),
      pump_(frontEnd),
      wait_(pump_, clock),
      callerRandom_(static_cast<std::uint32_t>(clock.calendarSeconds())),
      clickRandom_(static_cast<std::uint64_t>(clock.calendarSeconds())),
      config_(configAt(configPath)),
      taughtFolder_(hooks.taughtFolder),
      baseTemplates_(hooks.templates),
      taught_(loadTaughtArtwork(taughtFolder_)),
      patternValues_(mergePatternTables(glyphPatternTable().values(), taught_.patterns)),
      patterns_(patternValues_),
      screen_(desktop, clock, records_.gameScreen, 0,
              withTaught(std::move(hooks.templates), taught_), patterns_),
      engine_(hooks.engineState != nullptr
                  ? Engine(*hooks.engineState, clock, callerRandom_, hooks.search,
                           std::move(hooks.startSearchThread))
                  : Engine(clock, callerRandom_, hooks.search, std::move(hooks.startSearchThread))),
      executor_(desktop, clock, clickRandom_, screen_.located(), screen_.ownWindows(), &screen_),
      controller_(ControllerParts{frontEnd, desktop, clock, wait_, screen_, engine_, executor_,
                                  records_, callerRandom_, config_,
                                  log != nullptr ? *log : nullLog_}) {}

TeachPresenter Application::teachPresenter() {
  return TeachPresenter([this] { return captureGameWindow(); }, taughtFolder_,
                        [this] { reloadTaughtArtwork(); }, [this] { return testReadText(); });
}

std::string Application::testReadText() {
  // The anchor search covers a new window in phases, one part per read: the test read goes
  // through them all before it says the game is not found.
  Reading reading = screen_.readSnapshot();
  // At most SEARCH_PHASE_COUNT reads in all, stopping at the first one after which the game is
  // ready; the last reading is the one described below.
  for (int phase = 1; phase < layout::SEARCH_PHASE_COUNT && !screen_.isGameReady(); ++phase) {
    reading = screen_.readSnapshot();
  }
  if (!screen_.isGameReady()) {
    return "Test read: Vantro does not find the game yet. Show the screens that still wait and "
           "take them, then keep again.";
  }
  if (screen_.lastReadObstructed()) {
    return "Test read: a window lies over the game. Move it aside and keep again to see what "
           "Vantro reads.";
  }
  const ScreenPoint anchor = screen_.anchor();
  const std::string found = "Test read: the game found at (" + std::to_string(anchor.x) + ", " +
                            std::to_string(anchor.y) + ")";
  if (isMarkerSet(reading.snapshot, POS_PLAY_AGAIN)) {
    return found + ", the result screen: score " + std::to_string(screen_.readScore()) +
           ", tokens " + std::to_string(screen_.readTokensWon()) + ".";
  }
  // Only cells that are not objects and have colour 1 to 5 count as balloons.
  int balloons = 0;
  for (const balloon& cell : reading.screenBoard) {
    if (!cell.isObject && cell.colour >= 1 && cell.colour <= 5) ++balloons;
  }
  return found + ", a board of " + std::to_string(balloons) + " balloons.";
}

// Locates the game once when no window is known yet, and gives an empty bitmap when there is still
// none.
Bitmap Application::captureGameWindow() {
  if (!screen_.hasGameWindow()) screen_.locateGameArea();
  if (!screen_.hasGameWindow()) return {};
  screen_.retakeWindowPicture();
  return screen_.windowPicture();
}

// Rebuilds in the constructor's order: the merged values, then the table made from them, then the
// screen's templates, taught artwork laid over the untaught base again.
void Application::reloadTaughtArtwork() {
  taught_ = loadTaughtArtwork(taughtFolder_);
  patternValues_ = mergePatternTables(glyphPatternTable().values(), taught_.patterns);
  patterns_ = PatternTable(patternValues_);
  screen_.replaceTemplates(withTaught(baseTemplates_, taught_));
}

std::optional<PixelBounds> Application::openingWindowPlace(
    PixelSize windowSize, std::span<const PixelBounds> monitors) const {
  // Nothing parsed from the stored text (default "") gives no place, and the front end opens the
  // window as usual.
  const std::optional<DesktopPoint> corner =
      parseWindowPlace(config_.getString(WINDOW_PLACE_SECTION, WINDOW_PLACE_KEY, ""));
  if (!corner) return std::nullopt;
  // The remembered corner plus the current window size; keepOnVisibleMonitor may move it onto one
  // of the monitors.
  const PixelBounds remembered{corner->x, corner->y, corner->x + windowSize.width,
                               corner->y + windowSize.height};
  return keepOnVisibleMonitor(remembered, monitors);
}

bool Application::rememberWindowPlace(DesktopPoint corner) {
  return config_.writeString(WINDOW_PLACE_SECTION, WINDOW_PLACE_KEY, windowPlaceText(corner));
}

OptionsForm Application::optionsForm() {
  return OptionsForm(records_.options, config_, [this] { controller_.OnOptionsChanged(); });
}

}  // namespace vantro

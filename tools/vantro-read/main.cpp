// vantro-read: shows what the game screen reads from a screenshot of a game window, or from the
// game window on the current X display.
//
//   vantro-read IMAGE [--facebook]   IMAGE is a PNG or BMP whose pixel (0, 0) is the window's
//                                    top-left corner; --facebook reads it as the Facebook-hosted
//                                    game
//   vantro-read --live               the game window found on $DISPLAY (on Windows, the desktop)
// Either may add --explain (which template matched where, built-in or taught) and --config DIR
// (the configuration folder whose taught artwork is used; default the user's).
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/common/guarded_main.h"
#include "core/config/config_location.h"
#include "core/ocr/pattern_table.h"
#include "core/platform/clock.h"
#include "core/screen/game_screen.h"
#include "core/screen/window_discovery.h"
#include "core/teach/taught_files.h"
#include "core/teach/taught_patterns.h"
#include "image_file.h"
#include "picture_desktop.h"
#include "platform/fake/fake_desktop.h"
#include "read_report.h"
#ifdef VANTRO_READ_LIVE_WIN32
#include "platform/win32/win32_desktop.h"
#endif
#ifdef VANTRO_READ_LIVE
#include "platform/x11/x11_desktop.h"
#endif

namespace {

using namespace vantro;

constexpr const char* USAGE =
    "usage: vantro-read IMAGE [--facebook] | vantro-read --live   [--explain] [--config DIR]";
// The manual page is made from this text (scripts/man-page.sh).
constexpr const char* HELP =
    "Usage: vantro-read IMAGE [--facebook] | vantro-read --live   [--explain] [--config DIR]\n"
    "Shows what Vantro reads from the game's window: which screen it is, the board and the\n"
    "items. For checking what Vantro sees when it does not behave as expected.\n"
    "\n"
    "Arguments:\n"
    "  IMAGE       A PNG or BMP picture of the game window whose pixel (0, 0) is the\n"
    "              window's top-left corner.\n"
    "  --facebook  Read IMAGE as the Facebook-hosted game.\n"
    "  --live      Read the game window found on the display ($DISPLAY).\n"
    "  --explain   Also show which template matched where, and whether it was built in\n"
    "              or taught with vantro-teach.\n"
    "  --config DIR  The configuration folder whose taught artwork is used (default:\n"
    "              the user's).\n"
    "  -h, --help  Show this help and exit.\n";

int fail(const std::string& message) {
  std::cerr << "vantro-read: " << message << '\n';
  return 1;
}

bool boardWasRead(const GameScreenRecords& records, const BoardSnapshot& text) {
  return !records.locate.framedLayout && text[POS_PLAY_AGAIN] != MARK_SET &&
         text[POS_GREEN_BUTTON] != MARK_SET;
}

struct ReadSettings {
  bool explain = false;
  std::string configFolder = currentUserConfigFolder();
};

// Locates and reads the game on `desktop`, prints the report; the exit code.
int readAndReport(Desktop& desktop, Clock& clock, const ReadSettings& settings) {
  GameScreenRecords records;
  // Artwork taught from the user's own game goes before the built-in.
  const TaughtArtwork taught = loadTaughtArtwork(settings.configFolder);
  for (const std::string& refused : taught.refused) {
    std::cerr << "vantro-read: taught artwork not used: " << refused << '\n';
  }
  TemplateStore templates;
  useTaughtTemplates(templates, taught);
  const std::vector<std::int32_t> patternValues =
      mergePatternTables(glyphPatternTable().values(), taught.patterns);
  const PatternTable patterns(patternValues);
  GameScreen screen(desktop, clock, records, 0, std::move(templates), patterns);
  std::vector<TemplateMatch> matches;
  if (settings.explain) screen.setMatchLog(&matches);
  Reading reading;
  const bool located = readUntilLocated(screen, reading);
  if (settings.explain) {
    // The matches of one read of the located game, not those of the search that found it.
    if (located) {
      matches.clear();
      reading = screen.readSnapshot();
    }
    std::cout << explainMatches(matches, screen.anchor(), !taught.patterns.empty());
  }
  if (!located) {
    return fail(screen.hasGameWindow() ? "no game found in the window" : "no game window found");
  }
  std::cout << describeRead(screen, records, reading, boardWasRead(records, reading.snapshot));
  if (reading.snapshot[POS_PLAY_AGAIN] == MARK_SET) {
    std::cout << "tokens=" << screen.readTokensWon() << '\n';
    std::cout << "score=" << screen.readScore() << '\n';
  }
  return 0;
}

int readImage(const std::string& path, bool facebook, const ReadSettings& settings) {
  std::string error;
  Bitmap picture = loadImageFile(path, error);
  if (picture.empty()) return fail(error);

  FakeDesktop desktop;
  showGameWindow(desktop, std::move(picture), facebook);
  return readAndReport(desktop, desktop.clock(), settings);
}

int readLive(const ReadSettings& settings) {
#if defined(VANTRO_READ_LIVE_WIN32)
  Win32Desktop desktop;
  SystemClock clock;
  return readAndReport(desktop, clock, settings);
#elif defined(VANTRO_READ_LIVE)
  std::string error;
  auto desktop = X11Desktop::open("", error);
  if (!desktop) return fail(error);
  SystemClock clock;
  return readAndReport(*desktop, clock, settings);
#else
  (void)settings;
  return fail("this build has no X11 support");
#endif
}

}  // namespace

namespace {

int mainBody(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << HELP;
    return 0;
  }
  // The options that go with either form.
  ReadSettings settings;
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] == "--explain") {
      settings.explain = true;
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (args[i] == "--config" && i + 1 < args.size()) {
      settings.configFolder = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                 args.begin() + static_cast<std::ptrdiff_t>(i + 2));
    } else {
      ++i;
    }
  }
  if (args.size() == 1 && args[0] == "--live") return readLive(settings);
  if (args.size() == 1 && args[0] != "--facebook" && args[0].rfind("--", 0) != 0) {
    return readImage(args[0], false, settings);
  }
  if (args.size() == 2 && args[1] == "--facebook") return readImage(args[0], true, settings);
  std::cerr << USAGE << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  return vantro::runGuarded("vantro-read", [&] { return mainBody(argc, argv); });
}

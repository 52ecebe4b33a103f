// vantro-read: shows what the game screen reads from a screenshot of a game window, or from the
// game window on the current X display.
//
//   vantro-read IMAGE [--facebook]   IMAGE is a PNG or BMP whose pixel (0, 0) is the window's
//                                    top-left corner; --facebook reads it as the Facebook-hosted
//                                    game
//   vantro-read --live               the game window found on $DISPLAY (on Windows, the desktop)
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/common/guarded_main.h"
#include "core/platform/clock.h"
#include "core/screen/game_screen.h"
#include "core/screen/window_discovery.h"
#include "image_file.h"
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

constexpr const char* USAGE = "usage: vantro-read IMAGE [--facebook] | vantro-read --live";
// The manual page is made from this text (scripts/man-page.sh).
constexpr const char* HELP =
    "Usage: vantro-read IMAGE [--facebook] | vantro-read --live\n"
    "Shows what Vantro reads from the game's window: which screen it is, the board and the\n"
    "items. For checking what Vantro sees when it does not behave as expected.\n"
    "\n"
    "Arguments:\n"
    "  IMAGE       A PNG or BMP picture of the game window whose pixel (0, 0) is the\n"
    "              window's top-left corner.\n"
    "  --facebook  Read IMAGE as the Facebook-hosted game.\n"
    "  --live      Read the game window found on the display ($DISPLAY).\n"
    "  -h, --help  Show this help and exit.\n";

int fail(const std::string& message) {
  std::cerr << "vantro-read: " << message << '\n';
  return 1;
}

bool boardWasRead(const GameScreenRecords& records, const BoardSnapshot& text) {
  return !records.locate.framedLayout && text[POS_PLAY_AGAIN] != MARK_SET &&
         text[POS_GREEN_BUTTON] != MARK_SET;
}

// Locates and reads the game on `desktop`, prints the report; the exit code.
int readAndReport(Desktop& desktop, Clock& clock) {
  SeededRandomSource random(static_cast<std::uint64_t>(clock.calendarSeconds()));
  GameScreenRecords records;
  SnapshotRecords snapshot;
  GameScreen screen(desktop, clock, random, records, snapshot);
  BoardSnapshot text;
  if (!readUntilLocated(screen, text)) {
    return fail(screen.hasGameWindow() ? "no game found in the window" : "no game window found");
  }
  std::cout << describeRead(screen, records, snapshot, text, boardWasRead(records, text));
  if (text[POS_PLAY_AGAIN] == MARK_SET) {
    std::cout << "tokens=" << screen.readTokensWon() << '\n';
    std::cout << "score=" << screen.readScore() << '\n';
  }
  return 0;
}

int readImage(const std::string& path, bool facebook) {
  std::string error;
  Bitmap picture = loadImageFile(path, error);
  if (picture.empty()) return fail(error);

  FakeDesktop desktop;
  desktop.setScreenSize({picture.width() + 1, picture.height() + 1});
  FakeWindow window;
  window.title = "Game";
  window.className = "Chromium";
  window.rect = {0, 0, picture.width(), picture.height()};
  window.picture = std::move(picture);
  const WindowHandle handle = desktop.addWindow(std::move(window));
  if (facebook) {
    // A shown window titled like the Facebook-hosted game selects its layout.
    FakeWindow host;
    host.title = std::string(FACEBOOK_TITLE);
    host.className = "Chromium";
    host.rect = {0, 0, 1, 1};
    desktop.addWindow(std::move(host));
  }
  desktop.setFocusedWindow(handle);
  return readAndReport(desktop, desktop.clock());
}

int readLive() {
#if defined(VANTRO_READ_LIVE_WIN32)
  Win32Desktop desktop;
  SystemClock clock;
  return readAndReport(desktop, clock);
#elif defined(VANTRO_READ_LIVE)
  std::string error;
  auto desktop = X11Desktop::open("", error);
  if (!desktop) return fail(error);
  SystemClock clock;
  return readAndReport(*desktop, clock);
#else
  return fail("this build has no X11 support");
#endif
}

}  // namespace

namespace {

int mainBody(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << HELP;
    return 0;
  }
  if (args.size() == 1 && args[0] == "--live") return readLive();
  if (args.size() == 1 && args[0] != "--facebook" && args[0].rfind("--", 0) != 0) {
    return readImage(args[0], false);
  }
  if (args.size() == 2 && args[1] == "--facebook") return readImage(args[0], true);
  std::cerr << USAGE << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  return vantro::runGuarded("vantro-read", [&] { return mainBody(argc, argv); });
}

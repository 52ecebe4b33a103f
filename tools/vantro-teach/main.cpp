// vantro-teach: teaches Vantro a game drawn differently from the artwork it carries, from
// pictures of the game's screens, and keeps what it learned in the user's configuration folder.
//
//   vantro-teach [--config DIR] [--session DIR] [[--point X,Y] [--score N --tokens N]
//                SCREEN=IMAGE]...
//   vantro-teach [--config DIR] --reset
//   vantro-teach --screens
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/common/guarded_main.h"
#include "core/config/config_location.h"
#include "core/image/cx_image.h"
#include "core/teach/taught_files.h"
#include "core/teach/teach_progress.h"
#include "core/teach/teach_session.h"

namespace {

using namespace vantro;

// The manual page is made from this text (scripts/man-page.sh).
constexpr const char* HELP =
    "Usage: vantro-teach [--config DIR] [--session DIR] [[--point X,Y] [--score N --tokens N]\n"
    "                    SCREEN=IMAGE]...\n"
    "       vantro-teach [--config DIR] --reset\n"
    "       vantro-teach --screens\n"
    "Teaches Vantro how the game looks on this computer when it is drawn differently from\n"
    "the pictures Vantro carries: from a picture of each of the game's screens it cuts the\n"
    "pieces Vantro recognises the game by, checks each one, learns the digits of the result\n"
    "screen and keeps all of it in the configuration folder, where Vantro uses it in\n"
    "preference to its own pictures.\n"
    "\n"
    "Arguments:\n"
    "  SCREEN=IMAGE    A PNG or BMP picture of the game window (pixel (0, 0) its top-left\n"
    "                  corner) showing SCREEN; --screens lists the screens.\n"
    "  --point X,Y     The top-left balloon of the next board picture, for a game whose\n"
    "                  place cannot be found otherwise.\n"
    "  --score N       The score and the tokens the next result picture shows.\n"
    "  --tokens N\n"
    "  --session DIR   Keep the screens taught so far in DIR and resume from it next time.\n"
    "  --config DIR    The configuration folder (default: the user's).\n"
    "  --reset         Forget everything taught: Vantro uses its own pictures again.\n"
    "  --screens       List the screens and what each should show.\n"
    "  -h, --help      Show this help and exit.\n";

int fail(const std::string& message) {
  std::cerr << "vantro-teach: " << message << '\n';
  return 1;
}

std::optional<std::int64_t> number(const std::string& text) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used);
    if (used == text.size() && v >= 0) return v;
  } catch (...) {
  }
  return std::nullopt;
}

int mainBody(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string config = currentUserConfigFolder();
  std::string sessionFolder;
  bool reset = false;
  std::vector<TeachOffer> offers;
  TeachOffer next;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "-h" || a == "--help") {
      std::cout << HELP;
      return 0;
    }
    if (a == "--screens") {
      for (TeachScreen s : ALL_TEACH_SCREENS)
        std::cout << screenName(s) << ": " << screenRequest(s) << '\n';
      return 0;
    }
    if (a == "--reset") {
      reset = true;
    } else if (a == "--config" && hasValue) {
      config = args[++i];
    } else if (a == "--session" && hasValue) {
      sessionFolder = args[++i];
    } else if (a == "--point" && hasValue) {
      const std::string v = args[++i];
      const auto comma = v.find(',');
      const auto x = number(v.substr(0, comma));
      const auto y = comma == std::string::npos ? std::nullopt : number(v.substr(comma + 1));
      if (!x || !y) return fail("--point wants X,Y, not " + v);
      next.balloonPoint = ScreenPoint{static_cast<int>(*x), static_cast<int>(*y)};
    } else if ((a == "--score" || a == "--tokens") && hasValue) {
      const auto v = number(args[++i]);
      if (!v) return fail(a + " wants a whole number, not " + args[i]);
      (a == "--score" ? next.score : next.tokens) = *v;
    } else if (const auto eq = a.find('='); eq != std::string::npos && a.rfind("--", 0) != 0) {
      const auto screen = screenFromName(a.substr(0, eq));
      if (!screen) return fail("no screen \"" + a.substr(0, eq) + "\" (see --screens)");
      CxImage image;
      const std::string path = a.substr(eq + 1);
      if (!image.loadImageFile(std::filesystem::path(std::u8string(path.begin(), path.end())))) {
        return fail(path + ": " + image.lastError());
      }
      next.screen = *screen;
      next.capture = image.makeBitmap();
      offers.push_back(std::move(next));
      paths.push_back(path);
      next = TeachOffer{};
    } else {
      std::cerr << HELP;
      return 1;
    }
  }
  if (config.empty()) return fail("no configuration folder is known; give one with --config");
  if (reset) {
    const int removed = resetTaughtArtwork(config);
    std::cout << "Forgot " << removed << " taught file" << (removed == 1 ? "" : "s")
              << ": Vantro uses its own pictures of the game again.\n";
    return 0;
  }
  if (offers.empty() && sessionFolder.empty()) {
    std::cerr << HELP;
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  TeachSession session;
  if (!sessionFolder.empty()) {
    for (const std::string& p : resumeTeachProgress(sessionFolder, session))
      std::cout << "resumed with a problem: " << p << '\n';
  }
  bool refused = false;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const std::string name(screenName(offers[i].screen));
    const TeachStep step = session.offer(std::move(offers[i]));
    std::cout << "== " << name << " (" << paths[i] << "): " << (step.accepted ? "taken" : "refused")
              << '\n'
              << step.message << '\n';
    refused = refused || !step.accepted;
  }
  std::cout << "\n" << session.progressText();
  const auto waiting = session.screensWaiting();
  if (!waiting.empty()) {
    std::cout << "Still to show:";
    for (TeachScreen s : waiting) std::cout << ' ' << screenName(s);
    std::cout << '\n';
  }
  std::string error;
  if (!sessionFolder.empty() && !saveTeachProgress(sessionFolder, session, error))
    return fail(error);
  if (session.learnedAnything()) {
    if (!saveTaughtArtwork(config, session.templates(), session.patterns(), error))
      return fail(error);
    std::cout << "Kept " << session.templates().size() << " pieces and the digits in " << config
              << ".\n";
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  std::cout << "Taught in " << ms << " ms.\n";
  return refused ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  return vantro::runGuarded("vantro-teach", [&] { return mainBody(argc, argv); });
}

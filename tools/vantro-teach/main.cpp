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
    "  --point X,Y     For a game whose place cannot be found otherwise: the top-left\n"
    "                  balloon of the next board picture, or the Play Again button of the\n"
    "                  next result picture (in the picture's own pixels, at any scale).\n"
    "  --score N       The score and the tokens the next result picture shows.\n"
    "  --tokens N\n"
    "  --session DIR   Keep the screens taught so far in DIR and resume from it next time.\n"
    "  --config DIR    The configuration folder (default: the user's).\n"
    "  --reset         Forget everything taught: Vantro uses its own pictures again.\n"
    "  --screens       List the screens and what each should show.\n"
    "  -h, --help      Show this help and exit.\n";

// Prints the message with the program's prefix and gives status 1, so callers can return its value
// directly as the exit status.
int fail(const std::string& message) {
  std::cerr << "vantro-teach: " << message << '\n';
  return 1;
}

// Accepts only text that is wholly a non-negative integer: "12px" stops at used=2, not 4, and is
// refused, "-3" parses but fails v >= 0, and empty or out-of-range text throws from std::stoll and
// lands in the catch.
std::optional<std::int64_t> number(const std::string& text) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used);
    if (used == text.size() && v >= 0) return v;
  } catch (...) {
  }
  return std::nullopt;
}

// What the command line asks for.
struct Request {
  // May be empty; mainBody then refuses to go on without --config.
  std::string config = currentUserConfigFolder();
  std::string sessionFolder;
  bool reset = false;
  // Parallel with `paths`: offer i came from picture paths[i], which offerAll relies on when it
  // reports each result.
  std::vector<TeachOffer> offers;
  std::vector<std::string> paths;  // the picture of each offer
};

// A SCREEN=IMAGE argument as the next offer (which may carry --point, --score and --tokens
// already); an error text when it is no screen's or its picture cannot be read.
std::string readScreenPicture(const std::string& argument, std::size_t equals, TeachOffer& next,
                              Request& request) {
  // The screen name is everything before the first '=', and the path is everything after it, so a
  // path may itself contain '='.
  const auto screen = screenFromName(argument.substr(0, equals));
  if (!screen) return "no screen \"" + argument.substr(0, equals) + "\" (see --screens)";
  CxImage image;
  const std::string path = argument.substr(equals + 1);
  // The bytes of the argument are given to std::filesystem::path as UTF-8 text.
  if (!image.loadImageFile(std::filesystem::path(std::u8string(path.begin(), path.end())))) {
    return path + ": " + image.lastError();
  }
  // `next` already holds any --point, --score and --tokens read since the previous picture.
  next.screen = *screen;
  next.capture = image.makeBitmap();
  request.offers.push_back(std::move(next));
  request.paths.push_back(path);
  // Emptied after the move so those options apply only to the picture that follows them.
  next = TeachOffer{};
  return {};
}

// Reads the arguments into `request`; the exit status when the program ends here (the help,
// the list of screens, a mistake).
std::optional<int> readArguments(const std::vector<std::string>& args, Request& request) {
  // Collects per-picture options until a SCREEN=IMAGE argument takes them; options after the last
  // picture are never used.
  TeachOffer next;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that needs a value but comes last fails the checks below and falls to the final
    // else, which prints the help and gives status 1.
    const bool hasValue = i + 1 < args.size();
    // Help and --screens end the program at once, whatever was read before them, including --reset
    // or pictures already loaded.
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
      request.reset = true;
    } else if (a == "--config" && hasValue) {
      request.config = args[++i];
    } else if (a == "--session" && hasValue) {
      request.sessionFolder = args[++i];
    } else if (a == "--point" && hasValue) {
      const std::string v = args[++i];
      // For "10,20", x=10 and y=20. For "10" the comma is npos, so substr takes the whole text as
      // x and y stays empty, which is an error.
      const auto comma = v.find(',');
      const auto x = number(v.substr(0, comma));
      const auto y = comma == std::string::npos ? std::nullopt : number(v.substr(comma + 1));
      if (!x || !y) return fail("--point wants X,Y, not " + v);
      next.point = ScreenPoint{static_cast<int>(*x), static_cast<int>(*y)};
    } else if ((a == "--score" || a == "--tokens") && hasValue) {
      const auto v = number(args[++i]);
      if (!v) return fail(a + " wants a whole number, not " + args[i]);
      (a == "--score" ? next.score : next.tokens) = *v;
    } else if (const auto eq = a.find('='); eq != std::string::npos && a.rfind("--", 0) != 0) {
      const std::string error = readScreenPicture(a, eq, next, request);
      if (!error.empty()) return fail(error);
    } else {
      std::cerr << HELP;
      return 1;
    }
  }
  return std::nullopt;
}

int forgetTaught(const std::string& config) {
  // The number of files removed only chooses between "file" and "files" in the message.
  const int removed = resetTaughtArtwork(config);
  std::cout << "Forgot " << removed << " taught file" << (removed == 1 ? "" : "s")
            << ": Vantro uses its own pictures of the game again.\n";
  return 0;
}

// Offers each picture in turn and says what became of it; true when every one was taken.
bool offerAll(TeachSession& session, Request& request) {
  bool allTaken = true;
  // Every offer is made even after one is refused, so one run reports on all the pictures.
  for (std::size_t i = 0; i < request.offers.size(); ++i) {
    // The name is copied before the offer is moved into the session.
    const std::string name(screenName(request.offers[i].screen));
    const TeachStep step = session.offer(std::move(request.offers[i]));
    std::cout << "== " << name << " (" << request.paths[i]
              << "): " << (step.accepted ? "taken" : "refused") << '\n'
              << step.message << '\n';
    allTaken = allTaken && step.accepted;
  }
  std::cout << "\n" << session.progressText();
  const auto waiting = session.screensWaiting();
  if (!waiting.empty()) {
    std::cout << "Still to show:";
    for (TeachScreen s : waiting) std::cout << ' ' << screenName(s);
    std::cout << '\n';
  }
  return allTaken;
}

// Keeps the session's progress and what it learned; false, with the reason, when it could not.
bool keep(const TeachSession& session, const Request& request, std::string& error) {
  // Progress is saved first; if that fails, the taught artwork is not written either.
  if (!request.sessionFolder.empty() && !saveTeachProgress(request.sessionFolder, session, error))
    return false;
  // With nothing learned, the configuration folder is left untouched.
  if (session.learnedAnything()) {
    if (!saveTaughtArtwork(request.config, session.templates(), session.patterns(), error,
                           session.smoothedTemplates()))
      return false;
    std::cout << "Kept " << session.templates().size() << " pieces and the digits in "
              << request.config << ".\n";
  }
  return true;
}

int mainBody(int argc, char** argv) {
  Request request;
  // A value means the arguments already decided the exit status.
  if (const auto status = readArguments({argv + 1, argv + argc}, request)) return *status;
  if (request.config.empty()) {
    return fail("no configuration folder is known; give one with --config");
  }
  // Reset wins over any pictures given: they were loaded but are never offered.
  if (request.reset) return forgetTaught(request.config);
  // A session folder alone is enough: the run resumes it, reports progress and saves it again.
  if (request.offers.empty() && request.sessionFolder.empty()) {
    std::cerr << HELP;
    return 1;
  }

  // The time reported covers resuming, offering and saving.
  const auto start = std::chrono::steady_clock::now();
  TeachSession session;
  if (!request.sessionFolder.empty()) {
    // Problems in the saved progress are reported, but teaching goes on with whatever was resumed.
    for (const std::string& p : resumeTeachProgress(request.sessionFolder, session))
      std::cout << "resumed with a problem: " << p << '\n';
  }
  const bool allTaken = offerAll(session, request);
  std::string error;
  if (!keep(session, request, error)) return fail(error);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  std::cout << "Taught in " << ms << " ms.\n";
  // Status 2 means the run finished but at least one picture was refused, as distinct from 1 for
  // an error.
  return allTaken ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  return vantro::runGuarded("vantro-teach", [&] { return mainBody(argc, argv); });
}

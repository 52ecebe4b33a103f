// The vantro program's own window on a desktop at 200 %, made so by Qt's scale factor or by the
// desktop's font resolution (Xft.dpi): drawn whole at twice its size, and so large enough to pass
// for a browser, yet never taken for the game's window, with no browser open and with or without
// a window manager. Pictures of the window are kept as review images under build/review/.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "core/app/view/status_texts.h"
#include "core/app/view/window_layout.h"
#include "core/screen/window_discovery.h"
#include "platform/x11/x11_desktop.h"
#include "prerequisite.h"
#include "support/child_process.h"
#include "support/x_session.h"  // and Xlib, after gtest: Xlib defines None

#include <X11/Xatom.h>

namespace vantro::integration {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path VANTRO = std::filesystem::path(VANTRO_BINARY_DIR) / "bin" / "vantro";
const std::filesystem::path REVIEW = std::filesystem::path(VANTRO_BINARY_DIR) / "review";

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The X resources a desktop publishes for its programs, as xrdb would set them.
void setResources(Display* display, const std::string& resources) {
  const Atom property = XInternAtom(display, "RESOURCE_MANAGER", False);
  XChangeProperty(display, DefaultRootWindow(display), property, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(resources.data()),
                  static_cast<int>(resources.size()));
  XSync(display, False);
}

struct Case {
  const char* name;  // also the review image's name
  bool windowManager;
  std::map<std::string, std::string> environment;
  const char* resources;
};

TEST(VantroScaledWindowTest, DrawnWholeAtTwiceItsSizeAndNeverTakenForTheGame) {
  VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(VANTRO), "vantro is not built (needs Qt 6)");
  VANTRO_REQUIRE_PREREQUISITE(!findProgram("import").empty(),
                              "ImageMagick's import is not installed");
  const Case cases[] = {
      {"vantro-qt-scale-2", false, {{"QT_SCALE_FACTOR", "2"}}, ""},
      {"vantro-qt-scale-2-openbox", true, {{"QT_SCALE_FACTOR", "2"}}, ""},
      {"vantro-xft-dpi-192", false, {}, "Xft.dpi:\t192\n"},
      {"vantro-xft-dpi-192-openbox", true, {}, "Xft.dpi:\t192\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string whyNot;
    const std::unique_ptr<XSession> session =
        XSession::start({.windowManager = c.windowManager}, whyNot);
    VANTRO_REQUIRE_PREREQUISITE(session, whyNot);
    if (*c.resources != '\0') setResources(session->display(), c.resources);

    const std::filesystem::path dir = session->tempDir();
    const std::filesystem::path runtime = dir / "runtime";
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    const std::filesystem::path log = dir / "vantro.log";
    ChildProcess vantro;
    ChildProcess::Options run;
    run.arguments = {VANTRO.string(), "--config",   (dir / "Quillet.ini").string(),
                     "--log",         log.string(), "--no-ticker"};
    run.environment = {{"DISPLAY", session->displayName()}, {"XDG_RUNTIME_DIR", runtime.string()}};
    run.environment.insert(c.environment.begin(), c.environment.end());
    run.logPath = (dir / "vantro.out").string();
    ASSERT_TRUE(vantro.start(run, whyNot)) << whyNot;
    const WindowHandle window = session->waitForWindow("Vantro 5.1 - Pogo version");
    ASSERT_NE(window, 0u) << readFile(dir / "vantro.out");

    // The search has run a few times (every half second) and found nothing to take.
    const std::string notFound = "status 0 " + std::string(TEXT_GAME_NOT_FOUND);
    ASSERT_TRUE(waitUntil([&] { return readFile(log).find(notFound) != std::string::npos; }, 20s))
        << readFile(log);
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(readFile(log).find(std::string(TEXT_SEARCHING_AREA_ZOOM)), std::string::npos)
        << readFile(log);

    // Twice the skin across, and the whole skin with the menu bar down (the window itself, a
    // frame aside): large enough to be a candidate, which only being the program's own keeps out.
    XWindowAttributes client{};
    ASSERT_NE(XGetWindowAttributes(session->display(), window, &client), 0);
    EXPECT_EQ(client.width, 2 * SKIN_SIZE.width);
    EXPECT_GT(client.height, 2 * SKIN_SIZE.height);
    X11Desktop& desktop = session->desktop();
    WindowChoiceRecords records;
    EXPECT_TRUE(WindowDiscovery(desktop, records).isCandidate(window));

    std::filesystem::create_directories(REVIEW);
    const std::string command = "import -display " + session->displayName() + " -window " +
                                std::to_string(window) + " " +
                                (REVIEW / (std::string(c.name) + ".png")).string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }
}

}  // namespace
}  // namespace vantro::integration

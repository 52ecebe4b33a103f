// Starts the Wayland desktop the way the program does and reports, one line each, how long the
// user's consent and the first frame took; then optionally clicks a point through the portal.
//   vantro-wayland-probe [--token-file FILE] [--click X Y] [--timeout SECONDS] [--renew COUNT]
// With --renew, the stream is dropped and asked for afresh COUNT times once it gave a picture,
// and each time the time to the fresh stream's first picture is reported ("renewed-frame MS", or
// "renewed-frame none"), with how many more times the desktop itself had to renew it.
// Lines: "stage NAME MS", "frame MS", "size WxH", "notice TEXT", "contract ok|broken",
// "stream STATE", "stream-reconnects N", "frames-per-second N", "capture-latency MS",
// "clicked".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/wayland/wayland_desktop.h"

namespace {

const char* stageName(vantro::PortalStage stage) {
  switch (stage) {
    case vantro::PortalStage::Connecting:
      return "connecting";
    case vantro::PortalStage::AskingScreen:
      return "asking-screen";
    case vantro::PortalStage::AskingPointer:
      return "asking-pointer";
    case vantro::PortalStage::Ready:
      return "ready";
    case vantro::PortalStage::PointerRefused:
      return "pointer-refused";
    case vantro::PortalStage::Failed:
      break;
  }
  return "failed";
}

}  // namespace

int main(int argc, char** argv) {
  std::string tokenFile;
  int clickX = -1;
  int clickY = -1;
  int timeoutSeconds = 60;
  int renewals = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--token-file" && i + 1 < argc) {
      tokenFile = argv[++i];
    } else if (argument == "--click" && i + 2 < argc) {
      clickX = std::atoi(argv[++i]);
      clickY = std::atoi(argv[++i]);
    } else if (argument == "--renew" && i + 1 < argc) {
      renewals = std::atoi(argv[++i]);
    } else if (argument == "--timeout" && i + 1 < argc) {
      timeoutSeconds = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: vantro-wayland-probe [--token-file F] [--click X Y]\n");
      return 2;
    }
  }
  std::string token;
  if (!tokenFile.empty()) std::getline(std::ifstream(tokenFile), token);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto ms = [&start] {
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  };
  vantro::SystemClock clock;
  vantro::WaylandDesktop desktop(
      token,
      [tokenFile](const std::string& fresh) {
        if (!tokenFile.empty()) std::ofstream(tokenFile) << fresh << "\n";
      },
      clock);
  vantro::PortalStage shown = vantro::PortalStage::Connecting;
  bool framed = false;
  const auto deadline = start + std::chrono::seconds(timeoutSeconds);
  while (Clock::now() < deadline) {
    const vantro::PortalStage stage = desktop.stage();
    if (stage != shown) {
      shown = stage;
      std::printf("stage %s %lld\n", stageName(stage), ms());
      std::fflush(stdout);
    }
    if (!framed && desktop.framesReceived() > 0) {
      framed = true;
      std::printf("frame %lld\n", ms());
      const vantro::PixelSize size = desktop.screenSize();
      std::printf("size %dx%d\n", size.width, size.height);
      std::fflush(stdout);
    }
    if (stage == vantro::PortalStage::Failed || stage == vantro::PortalStage::PointerRefused ||
        (stage == vantro::PortalStage::Ready && framed)) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::printf("notice %s\n", desktop.accessNotice().c_str());
  std::printf("stream %s\n", desktop.streamState().c_str());
  std::printf("stream-reconnects %d\n", desktop.streamReconnects());
  std::fflush(stdout);
  if (!framed) return 1;
  // What the Desktop interface promises that holds on a shared screen too.
  {
    const vantro::PixelSize size = desktop.screenSize();
    const auto windows = desktop.topLevelWindows();
    const vantro::Bitmap corner = desktop.captureScreen({-2, -2, 1, 1});
    const bool ok =
        windows.size() == 1 && desktop.isWindow(windows[0]) &&
        desktop.windowRect(windows[0]) == vantro::PixelBounds{0, 0, size.width, size.height} &&
        desktop.windowFromPoint(0, 0) == windows[0] &&
        desktop.windowFromPoint(size.width, 0) == 0 && desktop.foregroundWindow() == windows[0] &&
        corner.width() == 4 && corner.height() == 4 && corner.pixel(0, 0) == 0 &&
        corner.pixel(1, 1) == 0 && desktop.captureScreen({5, 5, 4, 4}).empty() &&
        !desktop.knowsWindowsAtPoints();
    std::printf("contract %s\n", ok ? "ok" : "broken");
  }
  const bool pointer = desktop.stage() == vantro::PortalStage::Ready;

  // How many frames a second come while the screen keeps changing.
  const std::uint64_t counted = desktop.framesReceived();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  std::printf("frames-per-second %.1f\n",
              static_cast<double>(desktop.framesReceived() - counted) / 2.0);
  for (int renewal = 0; renewal < renewals; ++renewal) {
    const auto renewedAt = Clock::now();
    const int reconnects = desktop.streamReconnects();
    desktop.renewStream("Renewed by the probe");
    while (desktop.framesReceived() == 0 && Clock::now() - renewedAt < std::chrono::seconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const long long took =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - renewedAt).count();
    const int more = desktop.streamReconnects() - reconnects - 1;
    if (desktop.framesReceived() == 0) {
      std::printf("renewed-frame none (%d more)\n", more);
    } else {
      std::printf("renewed-frame %lld (%d more)\n", took, more);
    }
    std::fflush(stdout);
  }
  if (!pointer) return 1;

  // Capture latency: from a pointer move that changes the screen to the frame that shows it.
  const vantro::PixelSize size = desktop.screenSize();
  const std::uint64_t before = desktop.framesReceived();
  const auto moved = Clock::now();
  desktop.moveMouseTo(size.width / 2, size.height / 2);
  while (desktop.framesReceived() == before && Clock::now() - moved < std::chrono::seconds(2)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::printf(
      "capture-latency %lld\n",
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - moved).count()));
  if (clickX >= 0) {
    desktop.moveMouseTo(clickX, clickY);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    desktop.pressButton(vantro::MouseButton::Left);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    desktop.releaseButton(vantro::MouseButton::Left);
    std::printf("clicked\n");
  }
  return 0;
}

// Reading the game at other display scales, on the practice page as Chromium draws it (the
// renderings of the PracticeScaledRenderings test fixture, build/practice-scaled) shown in a
// 1920 x 1080 browser window.
//
// FindScale/<percent>: the reads of a fresh run until the game is located at that scale: the
// sky panel measured, the game brought back to game pixels and its anchor matched and confirmed.
// Budget: under 150 ms, once per window.
// LocatedRead/<percent>: one read of the located game (the playing screen, large balloons), as
// the controller repeats it. Budget: at 200 % under 3 x the read at 100 %.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/image/cx_image.h"
#include "core/screen/game_layout.h"
#include "core/screen/game_screen.h"
#include "platform/fake/fake_desktop.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

constexpr int WINDOW_W = 1920;
constexpr int WINDOW_H = 1080;
constexpr ScreenPoint PAGE_AT{13, 87};

const char* folderOf(int percent) {
  switch (percent) {
    case 100:
      return "1";
    case 125:
      return "1.25";
    case 150:
      return "1.5";
    default:
      return "2";
  }
}

// A browser window of 1920 x 1080 with the page of large balloons at `percent` in it; false when
// the renderings are not there.
bool showPage(FakeDesktop& desktop, int percent) {
  const fs::path file =
      fs::path(VANTRO_BINARY_DIR) / "practice-scaled" / folderOf(percent) / "large.png";
  CxImage image;
  if (!image.loadImageFile(file)) return false;
  const Bitmap page = image.makeBitmap();
  Bitmap picture(WINDOW_W, WINDOW_H);
  for (int y = 0; y < WINDOW_H; ++y)
    for (int x = 0; x < WINDOW_W; ++x)
      picture.setPixel(x, y, y < PAGE_AT.y ? rgb(222, 225, 230) : rgb(244, 234, 214));
  for (int y = 0; y < page.height() && PAGE_AT.y + y < WINDOW_H; ++y)
    for (int x = 0; x < page.width() && PAGE_AT.x + x < WINDOW_W; ++x)
      picture.setPixel(PAGE_AT.x + x, PAGE_AT.y + y, page.pixel(x, y));
  desktop.setScreenSize({WINDOW_W + 1, WINDOW_H + 1});
  FakeWindow window;
  window.title = "Balloon Pop - Chromium";
  window.className = "Chromium";
  window.rect = {0, 0, WINDOW_W, WINDOW_H};
  window.picture = std::move(picture);
  desktop.setFocusedWindow(desktop.addWindow(std::move(window)));
  return true;
}

// Reads until located; the number of reads, or 0 when the game was not found.
int readUntilLocated(GameScreen& screen) {
  for (int call = 1; call <= layout::SEARCH_PHASE_COUNT + 1; ++call) {
    screen.readSnapshot();
    if (screen.isGameReady()) return call;
  }
  return 0;
}

void FindScale(benchmark::State& state) {
  FakeDesktop desktop;
  const int percent = static_cast<int>(state.range(0));
  if (!showPage(desktop, percent)) {
    state.SkipWithError("no renderings: run ctest -R PracticeScaledRenderings first");
    return;
  }
  int reads = 0;
  for (auto _ : state) {
    GameScreenRecords records;
    GameScreen screen(desktop, desktop.clock(), records);
    reads = readUntilLocated(screen);
    if (reads == 0) {
      state.SkipWithError("the game was not found");
      return;
    }
  }
  state.counters["reads"] = reads;
}
BENCHMARK(FindScale)->Arg(125)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

void LocatedRead(benchmark::State& state) {
  FakeDesktop desktop;
  const int percent = static_cast<int>(state.range(0));
  if (!showPage(desktop, percent)) {
    state.SkipWithError("no renderings: run ctest -R PracticeScaledRenderings first");
    return;
  }
  GameScreenRecords records;
  GameScreen screen(desktop, desktop.clock(), records);
  if (readUntilLocated(screen) == 0) {
    state.SkipWithError("the game was not found");
    return;
  }
  for (auto _ : state) {
    const Reading reading = screen.readSnapshot();
    if (!reading.located) {
      state.SkipWithError("the game was lost");
      return;
    }
    benchmark::DoNotOptimize(reading.screenBoard.data());
  }
}
BENCHMARK(LocatedRead)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantro

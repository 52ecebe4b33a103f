// The game screen's read as the controller runs it, on a 1920 x 1080 browser window showing the
// practice game's playing screen at its geometry (page at (0, 87) in the window, anchor at page
// (352, 400)): a large-balloon board with two item tiles, composed from the carried templates
// and the balloon colours.
//
// LocatedRead: one readSnapshot of a located game (phase 7): the window picture, the anchor
// re-found, the three button markers, the board with its fragment loop and colour tests, the
// item search and the board picture. Goal: under 10 ms.
// FirstLocate: the locate calls of a fresh run until the game is found (phase 1 here).
// FullScanNoGame: six locate calls over a window that shows no game, every phase scanned.
//
// The window picture comes from a still desktop that copies a stored bitmap, as a shared-memory
// capture copies the screen, so the figures are the reader's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/platform/clock.h"
#include "core/screen/game_screen.h"
#include "core/screen/template_store.h"

namespace vantro {
namespace {

constexpr int WINDOW_W = 1920;
constexpr int WINDOW_H = 1080;
constexpr ScreenPoint PAGE{0, 87};
constexpr ScreenPoint ANCHOR{PAGE.x + 352, PAGE.y + 400};

// A desktop with one window whose picture never changes.
class StillDesktop final : public Desktop {
 public:
  explicit StillDesktop(Bitmap picture) : picture_(std::move(picture)) {}

  std::vector<WindowHandle> topLevelWindows() override { return {WINDOW}; }
  std::vector<WindowHandle> childWindows(WindowHandle) override { return {}; }
  bool isWindow(WindowHandle w) override { return w == WINDOW; }
  bool isVisible(WindowHandle w) override { return w == WINDOW; }
  bool isMinimised(WindowHandle) override { return false; }
  std::string windowTitle(WindowHandle) override { return "Balloon Pop - Chromium"; }
  std::string windowClass(WindowHandle) override { return "Chromium"; }
  bool isDesktopFurniture(WindowHandle) override { return false; }
  PixelBounds windowRect(WindowHandle) override { return {0, 0, WINDOW_W, WINDOW_H}; }
  WindowHandle foregroundWindow() override { return WINDOW; }
  void setForegroundWindow(WindowHandle) override {}
  WindowHandle windowFromPoint(int, int) override { return WINDOW; }
  PixelSize screenSize() override { return {WINDOW_W, WINDOW_H}; }
  Bitmap captureScreen(const Rect& r) override {
    Bitmap shot(r.width(), r.height());
    for (int y = 0; y < shot.height(); ++y) {
      const int sy = r.top + y;
      if (sy < 0 || sy >= picture_.height()) continue;
      const int left = std::max(r.left, 0);
      const int right = std::min(r.right, picture_.width() - 1);
      if (right < left) continue;
      std::copy(picture_.row(sy) + left * 3, picture_.row(sy) + (right + 1) * 3,
                shot.row(y) + (left - r.left) * 3);
    }
    return shot;
  }
  DesktopPoint cursorPosition() override { return {0, 0}; }
  void moveMouseTo(int, int) override {}
  void pressButton(MouseButton) override {}
  void releaseButton(MouseButton) override {}
  bool isButtonDown(MouseButton) override { return false; }
  bool buttonsSwapped() override { return false; }
  void sendZoomResetChord() override {}

 private:
  static constexpr WindowHandle WINDOW = 0x42;
  Bitmap picture_;
};

class StillClock final : public Clock {
 public:
  std::uint32_t tickCount() override { return 0; }
  std::int64_t calendarSeconds() override { return 0; }
  void sleep(std::uint32_t) override {}
};

void fill(Bitmap& b, const Rect& r, std::uint32_t colour) {
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) b.setPixel(x, y, colour);
  }
}

void disc(Bitmap& b, ScreenPoint c, int radius, std::uint32_t colour) {
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      if (x * x + y * y <= radius * radius) b.setPixel(c.x + x, c.y + y, colour);
    }
  }
}

void paste(Bitmap& b, TemplateStore& templates, int id, ScreenPoint centre) {
  const Bitmap* t = templates.find(id);
  if (t == nullptr) throw std::runtime_error("missing template " + std::to_string(id));
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x) {
      b.setPixel(centre.x - t->width() / 2 + x, centre.y - t->height() / 2 + y, t->pixel(x, y));
    }
  }
}

Bitmap practicePicture(bool withGame) {
  Bitmap b(WINDOW_W, WINDOW_H);
  fill(b, {0, 0, WINDOW_W - 1, PAGE.y - 1}, rgb(222, 225, 230));         // browser bar
  fill(b, {0, PAGE.y, WINDOW_W - 1, WINDOW_H - 1}, rgb(244, 234, 214));  // page
  if (!withGame) return b;
  TemplateStore templates;
  const ScreenPoint a = ANCHOR;
  fill(b, {a.x - 334, a.y - 386, a.x - 8, a.y + 56}, rgb(120, 170, 220));  // sky panel
  fill(b, {a.x, a.y, a.x + 97, a.y + 46}, rgb(190, 190, 190));             // tray
  paste(b, templates, 157, a);
  // Board colours as the reader tests them; the fragment of each top-row balloon.
  const std::uint32_t colours[] = {rgb(0, 83, 185), rgb(179, 49, 47), rgb(71, 216, 81),
                                   rgb(202, 191, 69), rgb(152, 85, 234)};
  const int fragments[] = {204, 207, 203, 205, 206};
  for (int j = 0; j < 7; ++j) {
    for (int k = 0; k < 7; ++k) {
      const int c = (j * 3 + k * 2) % 5;
      const ScreenPoint centre{a.x - 297 + 45 * k, a.y - 247 + 45 * j};
      disc(b, centre, 19, colours[c]);
      if (j == 0) paste(b, templates, fragments[c], {centre.x, centre.y - 10});
    }
  }
  paste(b, templates, 213, {a.x - 200, a.y - 330});
  paste(b, templates, 213, {a.x - 100, a.y - 330});
  return b;
}

struct Reader {
  explicit Reader(bool withGame) : desktop(practicePicture(withGame)) {}
  StillDesktop desktop;
  StillClock clock;
  GameScreenRecords records;
  GameScreen screen{desktop, clock, records};
};

void LocatedRead(benchmark::State& state) {
  Reader reader(true);
  for (int i = 0; i < 7 && !reader.screen.isGameReady(); ++i) reader.screen.readSnapshot();
  if (!reader.screen.isGameReady()) {
    state.SkipWithError("the game was not located");
    return;
  }
  Reading reading;
  for (auto _ : state) {
    reading = reader.screen.readSnapshot();
    benchmark::DoNotOptimize(reading);
  }
  if (reading.itemPoints.size() != 2 || reader.screen.lastPitch() != 45 ||
      reader.records.locate.searchPhase != 7) {
    state.SkipWithError("the read did not see the composed game");
  }
}
BENCHMARK(LocatedRead)->Unit(benchmark::kMillisecond);

void FirstLocate(benchmark::State& state) {
  std::unique_ptr<Reader> reader;
  for (auto _ : state) {
    state.PauseTiming();  // the picture is composed outside the timing
    reader = std::make_unique<Reader>(true);
    state.ResumeTiming();
    for (int call = 0; call < 7 && !reader->screen.locateGameArea(); ++call) {
    }
  }
}
BENCHMARK(FirstLocate)->Unit(benchmark::kMillisecond);

void FullScanNoGame(benchmark::State& state) {
  Reader reader(false);
  for (auto _ : state) {
    for (int phase = 0; phase < 6; ++phase)
      benchmark::DoNotOptimize(reader.screen.locateGameArea());
  }
}
BENCHMARK(FullScanNoGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantro

// Screen capture on the X server named by DISPLAY: the shared-memory path against plain
// XGetImage, for a browser-sized area and a board-sized one. Skips when there is no display.
//   Xvfb :77 -screen 0 1600x1000x24 -nolisten tcp &  DISPLAY=:77 build/bin/bench_capture_x11
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/x11/x11_desktop.h"

namespace vantro {
namespace {

void captureArea(benchmark::State& state, X11ScreenCapture::Method method) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("DISPLAY is not set: start an X server (e.g. Xvfb) to measure capture");
    return;
  }
  std::string error;
  const auto desktop = X11Desktop::open("", error, method);
  if (!desktop) {
    state.SkipWithError(error.c_str());
    return;
  }
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const Rect area{100, 50, 100 + width - 1, 50 + height - 1};
  for (auto _ : state) {
    Bitmap shot = desktop->captureScreen(area);
    benchmark::DoNotOptimize(shot);
  }
  state.SetLabel(desktop->capturesWithSharedMemory() ? "XShmGetImage" : "XGetImage");
  state.SetItemsProcessed(state.iterations() * width * height);
}

void BM_CaptureSharedMemory(benchmark::State& state) {
  captureArea(state, X11ScreenCapture::Method::SharedMemoryIfAvailable);
}
void BM_CaptureGetImage(benchmark::State& state) {
  captureArea(state, X11ScreenCapture::Method::GetImageOnly);
}

BENCHMARK(BM_CaptureSharedMemory)
    ->Args({1200, 900})
    ->Args({400, 400})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureGetImage)->Args({1200, 900})->Args({400, 400})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantro

// Bringing a scaled capture back to the game's 100 % size, and scaling the other way: a 1920 x 1080
// capture whose game area (920 x 520 page pixels times the scale) is resampled to 920 x 520, at
// the display scales users have, with the sharp box filter and the Catmull-Rom cubic. The last
// case scales the whole capture, the cost of not knowing where the game is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/image/resample.h"

namespace vantro {
namespace {

Bitmap capture() {
  Bitmap b(1920, 1080);
  std::uint32_t state = 12345;
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) {
      state = state * 1664525u + 1013904223u;
      // Flat patches with noisy borders, like a page of balloons.
      const bool border = ((x / 7) + (y / 7)) % 5 == 0;
      b.setPixel(
          x, y,
          border ? state >> 8
                 : rgb(static_cast<std::uint8_t>(x / 8), 120, static_cast<std::uint8_t>(y / 5)));
    }
  return b;
}

void GameAreaBackTo100(benchmark::State& state) {
  static const Bitmap source = capture();
  const double scale = static_cast<double>(state.range(0)) / 1000;
  const auto filter = static_cast<ResampleFilter>(state.range(1));
  const ImageRegion game{0, 0, std::min(1920, static_cast<int>(std::lround(920 * scale))),
                         std::min(1080, static_cast<int>(std::lround(520 * scale)))};
  const int width = static_cast<int>(std::lround(game.width / scale));
  const int height = static_cast<int>(std::lround(game.height / scale));
  for (auto _ : state)
    benchmark::DoNotOptimize(resampleRegionToSize(source, game, width, height, filter));
}
BENCHMARK(GameAreaBackTo100)
    ->ArgsProduct({{800, 1125, 1250, 1500, 2000},
                   {static_cast<int>(ResampleFilter::Box),
                    static_cast<int>(ResampleFilter::CatmullRom)}})
    ->Unit(benchmark::kMillisecond);

void WholeCaptureBackTo100(benchmark::State& state) {
  static const Bitmap source = capture();
  const double scale = static_cast<double>(state.range(0)) / 1000;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        resampleRegion(source, {0, 0, 1920, 1080}, 1 / scale, ResampleFilter::Box));
}
BENCHMARK(WholeCaptureBackTo100)->Arg(1250)->Arg(1500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantro

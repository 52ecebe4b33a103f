// The reader's hot path: template searches in cuts of the window picture.
//
// AnchorSearch: the six board-anchor templates (157, 188, 215 at tolerance 25; 197, 201, 174 at
// tolerance 30) searched in a 960 x 540 region that holds none of them, as the search for the game
// area does before the game is found. FragmentLoop: the top-row strip (307 x 37) with seven large
// balloons, searched and marked until no fragment is left, as the board reading does.
//
// Each runs twice: "/rows" with the program's matcher, "/plain" with the same rule written pixel
// by pixel. Artwork templates not carried by the program are replaced by stand-ins of the
// right size and kind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "core/image/pixel_view.h"
#include "core/screen/screen_capture.h"
#include "core/screen/template_matcher.h"
#include "core/screen/template_store.h"
#include "platform/fake/fake_desktop.h"

namespace vantro {
namespace {

std::uint8_t clampByte(int v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

std::uint32_t shade(std::uint32_t c, int delta) {
  return rgb(clampByte(redOf(c) + delta), clampByte(greenOf(c) + delta),
             clampByte(blueOf(c) + delta));
}

void fillRect(Bitmap& b, int left, int top, int width, int height, std::uint32_t colour,
              std::mt19937& random, int noise) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      b.setPixel(
          x, y,
          shade(colour, noise == 0 ? 0 : static_cast<int>(random() % (2 * noise + 1)) - noise));
}

// Stand-ins for the artwork anchors, each of the carried template's size and kind.
Bitmap greyPanelCorner() {  // 157: grey, lighter to white towards the lower right
  Bitmap b(11, 11);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) b.setPixel(x, y, shade(rgb(170, 170, 175), 8 * std::min(x, y)));
  return b;
}
Bitmap skipLetters() {  // 188: white strokes on blue
  Bitmap b(23, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 23; ++x)
      b.setPixel(x, y,
                 ((x % 6 == 1) || (y == 1 || y == 7) ? rgb(250, 250, 250) : rgb(30, 90, 200)));
  return b;
}
Bitmap framedCorner() {  // 215: orange frame around light grey, bottom-left corner
  Bitmap b(11, 11);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x)
      b.setPixel(x, y, (x < 3 || y > 7) ? rgb(240, 140, 20) : rgb(215, 215, 210));
  return b;
}

const Bitmap& anchorTemplate(TemplateStore& store, int id) {
  if (const Bitmap* carried = store.find(id)) return *carried;
  store.add(id, id == 157 ? greyPanelCorner() : id == 188 ? skipLetters() : framedCorner());
  return *store.find(id);
}

// A window picture with the colours the anchors are made of, but none of the anchors: a dark
// gradient, noisy grey panels, orange and yellow bars and blue areas with white strokes.
Bitmap anchorFreeRegion() {
  std::mt19937 random(7);
  Bitmap b(960, 540);
  for (int y = 0; y < 540; ++y)
    for (int x = 0; x < 960; ++x)
      b.setPixel(x, y, shade(rgb(40, 60, 120), -y / 20 + static_cast<int>(random() % 7) - 3));
  fillRect(b, 60, 80, 320, 260, rgb(175, 175, 180), random, 6);
  fillRect(b, 420, 60, 260, 120, rgb(215, 215, 210), random, 3);
  fillRect(b, 440, 380, 420, 40, rgb(255, 150, 0), random, 2);
  fillRect(b, 440, 420, 420, 40, rgb(242, 225, 78), random, 2);
  fillRect(b, 720, 200, 200, 140, rgb(30, 90, 200), random, 4);
  for (int y = 205; y < 335; y += 11)
    for (int x = 725; x < 915; ++x)
      if ((x / 3) % 4 == 0) b.setPixel(x, y, rgb(250, 250, 250));
  return b;
}

struct Anchor {
  const Bitmap* templ;
  int tolerance;
};

std::vector<Anchor> boardAnchors(TemplateStore& store) {
  std::vector<Anchor> anchors;
  for (const int id : {157, 188, 215}) anchors.push_back({&anchorTemplate(store, id), 25});
  for (const int id : {197, 201, 174}) anchors.push_back({store.find(id), 30});
  return anchors;
}

using Finder = std::optional<ScreenPoint> (*)(const PixelView&, const PixelView&, int);

bool anchorsAbsent(const Bitmap& region, const std::vector<Anchor>& anchors) {
  for (const Anchor& a : anchors)
    if (a.templ == nullptr ||
        findTemplatePlain(PixelView::of(region), PixelView::of(*a.templ), a.tolerance))
      return false;
  return true;
}

// The program's path: one findResourceTemplate per anchor over the region, as the game-area
// search makes them.
void BM_AnchorSearch_rows(benchmark::State& state) {
  FakeDesktop desktop;
  ScreenCapture capture(desktop);
  capture.setWindowSnapshot(anchorFreeRegion());
  const std::vector<Anchor> anchors = boardAnchors(capture.templates());
  if (!anchorsAbsent(capture.windowSnapshot(), anchors)) {
    state.SkipWithError("an anchor is missing or found in the region");
    return;
  }
  const int ids[] = {157, 188, 215, 197, 201, 174};
  for (auto _ : state) {
    int found = 0;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      capture.setMatchTolerance(anchors[i].tolerance);
      ScreenPoint point;
      found += capture.findResourceTemplate(ids[i], point, 0, 0, 959, 539);
    }
    benchmark::DoNotOptimize(found);
  }
}

// The plain way: cut the region, then test every candidate pixel by pixel.
void BM_AnchorSearch_plain(benchmark::State& state) {
  FakeDesktop desktop;
  ScreenCapture capture(desktop);
  capture.setWindowSnapshot(anchorFreeRegion());
  const std::vector<Anchor> anchors = boardAnchors(capture.templates());
  if (!anchorsAbsent(capture.windowSnapshot(), anchors)) {
    state.SkipWithError("an anchor is missing or found in the region");
    return;
  }
  for (auto _ : state) {
    int found = 0;
    for (const Anchor& a : anchors) {
      const Bitmap region = capture.captureRegion(0, 0, 959, 539);
      found += findTemplatePlain(PixelView::of(region), PixelView::of(*a.templ), a.tolerance)
                   .has_value();
    }
    benchmark::DoNotOptimize(found);
  }
}

// --- The top-row strip ---------------------------------------------------------------------------

constexpr std::uint32_t GREEN = rgb(71, 216, 81), BLUE = rgb(0, 83, 185),
                        YELLOW = rgb(202, 191, 69), PURPLE = rgb(152, 85, 234),
                        RED = rgb(179, 49, 47);

// A shaded balloon of the given radius centred at (cx, cy).
void drawBalloon(Bitmap& b, int cx, int cy, int radius, std::uint32_t colour,
                 std::uint32_t grainSeed = 1) {
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x) {
      const int dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy > radius * radius) continue;
      // Light from the upper left, and a fixed grain so that a fragment fits only where it was
      // cut, as the real artwork's fragments do.
      const int lit = 30 - static_cast<int>(std::hypot(dx + radius / 3, dy + radius / 3) * 2);
      std::uint32_t h = (static_cast<std::uint32_t>(dx + 64) * 73856093u) ^
                        (static_cast<std::uint32_t>(dy + 64) * 19349663u) ^ (grainSeed * 83492791u);
      h ^= h >> 13;
      h *= 0x5bd1e995u;
      h ^= h >> 15;
      const int grain = static_cast<int>(h % 61) - 30;
      b.setPixel(x, y, shade(colour, lit + grain));
    }
}

Bitmap cut(const Bitmap& from, int left, int top, int width, int height) {
  Bitmap out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.setPixel(x, y, from.pixel(left + x, top + y));
  return out;
}

struct Fragment {
  int id;
  Bitmap templ;
};

// Fragment stand-ins of the carried sizes, cut from balloons drawn like those of the strip. The
// small ones and the framed object do not occur in the strip.
std::vector<Fragment> standInFragments() {
  const std::pair<int, std::uint32_t> large[] = {
      {203, GREEN}, {204, BLUE}, {205, YELLOW}, {206, PURPLE}, {207, RED}};
  const int sizes[][2] = {{19, 8}, {16, 11}, {12, 8}, {17, 9}, {16, 12}};
  std::vector<Fragment> out;
  for (int i = 0; i < 5; ++i) {
    Bitmap balloon(45, 45);
    drawBalloon(balloon, 22, 22, 18, large[i].second);
    out.push_back({large[i].first, cut(balloon, 22 - sizes[i][0] / 2, 22 - sizes[i][1] / 2,
                                       sizes[i][0], sizes[i][1])});
  }
  Bitmap frame(13, 13);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 13; ++x)
      frame.setPixel(x, y, (x % 4 == 0 || y % 4 == 0) ? rgb(110, 70, 30) : rgb(170, 215, 240));
  out.push_back({214, frame});
  const std::pair<int, std::uint32_t> small[] = {
      {208, RED}, {209, GREEN}, {210, YELLOW}, {211, BLUE}, {212, PURPLE}};
  const int smallSizes[][2] = {{11, 9}, {14, 4}, {9, 9}, {12, 6}, {13, 7}};
  for (int i = 0; i < 5; ++i) {
    Bitmap balloon(35, 35);
    drawBalloon(balloon, 17, 17, 13, shade(small[i].second, -30), 2);
    out.push_back(
        {small[i].first, cut(balloon, 17 - smallSizes[i][0] / 2, 17 - smallSizes[i][1] / 2,
                             smallSizes[i][0], smallSizes[i][1])});
  }
  return out;
}

Bitmap standInStrip() {
  Bitmap strip(307, 37);
  std::mt19937 random(3);
  fillRect(strip, 0, 0, 307, 37, rgb(60, 40, 90), random, 5);
  const std::uint32_t colours[] = {GREEN, BLUE, YELLOW, PURPLE, RED, GREEN, BLUE};
  for (int k = 0; k < 7; ++k) drawBalloon(strip, 18 + 45 * k, 18, 18, colours[k]);
  return strip;
}

// The board reading's loop: large fragments in order, then the framed object, then the small
// fragments; mark each find and search again until nothing is found.
int fragmentLoop(Bitmap strip, const std::vector<Fragment>& templates, Finder find) {
  int found = 0;
  for (;;) {
    std::optional<ScreenPoint> hit;
    const Fragment* which = nullptr;
    for (const Fragment& f : templates) {
      hit = find(PixelView::of(strip), PixelView::of(f.templ), 25);
      if (hit) {
        which = &f;
        break;
      }
    }
    if (!hit) return found;
    ++found;
    const int cx = hit->x + which->templ.width() / 2, cy = hit->y + which->templ.height() / 2;
    if (which->id == 214)
      for (const int r : {12, 7}) ScreenCapture::markFound(strip, cx - r, cy - r, cx + r, cy + r);
    ScreenCapture::markFound(strip, cx - 2, cy - 2, cx + 2, cy + 2);
  }
}

struct StripScene {
  Bitmap strip;
  std::vector<Fragment> templates;
};

// The carried fragments when all are there, pasted at the balloon places of the strip (seven
// large ones); otherwise the stand-ins and drawn balloons.
StripScene topRowStrip() {
  TemplateStore store;
  std::vector<Fragment> carried;
  for (const int id : {203, 204, 205, 206, 207, 214, 208, 209, 210, 211, 212}) {
    const Bitmap* templ = store.find(id);
    if (templ == nullptr) return {standInStrip(), standInFragments()};
    carried.push_back({id, *templ});
  }
  Bitmap strip(307, 37);
  std::mt19937 random(3);
  fillRect(strip, 0, 0, 307, 37, rgb(60, 40, 90), random, 5);
  const int order[] = {0, 1, 2, 3, 4, 0, 1};  // 203 to 207, then 203 and 204 again
  for (int k = 0; k < 7; ++k) {
    const Bitmap& f = carried[order[k]].templ;
    const int left = 18 + 45 * k - f.width() / 2, top = 18 - f.height() / 2;
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x) strip.setPixel(left + x, top + y, f.pixel(x, y));
  }
  return {strip, carried};
}

void fragmentSearch(benchmark::State& state, Finder find) {
  const auto [strip, templates] = topRowStrip();
  if (fragmentLoop(strip, templates, findTemplatePlain) != 7) {
    state.SkipWithError("the strip does not hold seven fragments");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(fragmentLoop(strip, templates, find));
}

void BM_FragmentLoop_rows(benchmark::State& state) {
  fragmentSearch(state, findTemplate);
}
void BM_FragmentLoop_plain(benchmark::State& state) {
  fragmentSearch(state, findTemplatePlain);
}

BENCHMARK(BM_AnchorSearch_rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnchorSearch_plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FragmentLoop_rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FragmentLoop_plain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantro

// vantro-scale-probe: how exactly the practice page drawn at another device scale can be compared
// with its 100 % pixels, and how fast its scale can be told. Reads the renderings that
// tools/practice/shoot-scaled.sh makes and prints markdown tables.
//   vantro-scale-probe RENDERINGS_DIR TEMPLATES_DIR
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/image/cx_image.h"
#include "core/image/resample.h"
#include "page_places.h"
#include "scale_finder.h"

namespace fs = std::filesystem;
using namespace vantro;
using namespace vantro::probe;

namespace {

// Every 100 % reference must be exactly this size. Captures are resampled back to it, so the masks
// from pagePlaces index restored pixels directly at y * W + x.
constexpr int W = 920;
constexpr int H = 520;

using Histogram = std::array<long, 256>;

// The largest single-channel difference, so it always falls in 0..255 and one 256-bin Histogram
// holds every error. For example, (10, 20, 30) against (14, 18, 30) gives 4.
int pixelError(std::uint32_t a, std::uint32_t b) {
  return std::max({std::abs(int{redOf(a)} - redOf(b)), std::abs(int{greenOf(a)} - greenOf(b)),
                   std::abs(int{blueOf(a)} - blueOf(b))});
}

// The error that `fraction` of the pixels stay at or under.
int percentile(const Histogram& h, double fraction) {
  long total = 0;
  for (long n : h) total += n;
  // A histogram that counted nothing, such as one for a class with an empty mask, prints as -1
  // rather than as a real error.
  if (total == 0) return -1;
  long seen = 0;
  for (int e = 0; e < 256; ++e) {
    seen += h[static_cast<std::size_t>(e)];
    // The first error at which the running count reaches the fraction of the total. With counts 3,
    // 0, 5 for errors 0, 1, 2 and fraction 0.5, the target is 4, which is first reached at error
    // 2. A fraction of 1.0 gives the largest error that occurred.
    if (static_cast<double>(seen) >= fraction * static_cast<double>(total)) return e;
  }
  // Reached only when fraction is above 1, since `seen` ends equal to `total`.
  return 255;
}

// The order p50 / p95 / p99 / max matches the column headings the tables print.
std::string summary(const Histogram& h) {
  std::ostringstream out;
  out << percentile(h, 0.5) << " / " << percentile(h, 0.95) << " / " << percentile(h, 0.99) << " / "
      << percentile(h, 1.0);
  return out.str();
}

// An unreadable file gives an empty Bitmap. Callers test empty() or the size before using it.
Bitmap load(const fs::path& file) {
  CxImage image;
  if (!image.loadImageFile(file)) return {};
  return image.makeBitmap();
}

// The names double as the keys of the `forward` and `back` maps. The templates table later looks
// them up by these literal strings, so a renamed filter must be renamed there too.
const std::array<std::pair<ResampleFilter, const char*>, 4> FILTERS = {{
    {ResampleFilter::Box, "box"},
    {ResampleFilter::Triangle, "triangle"},
    {ResampleFilter::CatmullRom, "catmull-rom"},
    {ResampleFilter::Mitchell, "mitchell"},
}};

// The error of a template scaled to `scale` placed at its scaled place in the capture, at the
// offset (within a pixel either way) that fits best, as a matcher searching there would find.
void scaledTemplateErrors(const TemplatePlace& t, const Bitmap& capture, double scale,
                          ResampleFilter filter, Histogram& into) {
  // The whole template is resampled, and its 100 % place is scaled separately and rounded. For
  // example, left 101 at scale 1.25 becomes 126.25 and rounds to 126.
  const Bitmap scaled =
      resampleRegion(t.picture, {0, 0, t.picture.width(), t.picture.height()}, scale, filter);
  const int left = static_cast<int>(std::lround(t.left * scale));
  const int top = static_cast<int>(std::lround(t.top * scale));
  long bestSum = -1;
  Histogram best{};
  // Tries the nine offsets of one pixel either way and keeps the one with the smallest summed
  // error. On a tie the first offset tried, (-1, -1), stays.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      Histogram h{};
      long sum = 0;
      for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x) {
          const int e = pixelError(scaled.pixel(x, y), capture.pixel(left + dx + x, top + dy + y));
          ++h[static_cast<std::size_t>(e)];
          sum += e;
        }
      // bestSum starts at -1 so that the first offset is always taken.
      if (bestSum < 0 || sum < bestSum) {
        bestSum = sum;
        best = h;
      }
    }
  // Only the best offset's errors are added, into a histogram that gathers every template place on
  // every page for this scale and filter.
  for (int e = 0; e < 256; ++e)
    into[static_cast<std::size_t>(e)] += best[static_cast<std::size_t>(e)];
}

// Runs the work five times and returns the middle time after sorting, so one slow run does not
// move the figure. Whatever the work returns is discarded.
template <typename F>
double medianMilliseconds(F&& work) {
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[2];
}

// A 1920 x 1080 desktop with the rendering at (100, 60), cut where it does not fit.
Bitmap desktopWith(const Bitmap& page) {
  // The background colour does not pass the sky test in scale_finder, so the sky and pitch
  // estimates see only the pasted page.
  Bitmap desk(1920, 1080);
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) desk.setPixel(x, y, rgb(60, 64, 72));
  // Copies the page to (100, 60), dropping any part past the right or bottom edge.
  for (int y = 0; y < page.height() && y + 60 < 1080; ++y)
    for (int x = 0; x < page.width() && x + 100 < 1920; ++x)
      desk.setPixel(x + 100, y + 60, page.pixel(x, y));
  return desk;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count exits with 2. Missing or malformed renderings exit with 1.
  if (argc != 3) {
    std::fprintf(stderr, "usage: vantro-scale-probe RENDERINGS_DIR TEMPLATES_DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  std::vector<TemplatePlace> templates;
  // Only non-empty .bmp pictures become templates. Their left and top stay 0 here; pagePlaces
  // fills them in for each place it finds.
  for (const auto& entry : fs::directory_iterator(argv[2])) {
    if (entry.path().extension() != ".bmp") continue;
    Bitmap picture = load(entry.path());
    if (!picture.empty())
      templates.push_back({entry.path().stem().string(), std::move(picture), 0, 0});
  }
  std::vector<std::string> pages;
  {
    // Each line of pages.txt holds a page name and a query. Only the name is kept, and reading
    // stops at the first line that does not yield both.
    std::ifstream list(dir / "pages.txt");
    std::string name, query;
    while (list >> name >> query) pages.push_back(name);
  }
  std::vector<std::string> scales;
  // Each subdirectory is named by its scale. "1" holds the references and is left out of the
  // compared scales.
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_directory() && entry.path().filename() != "1")
      scales.push_back(entry.path().filename().string());
  // The sort is numeric, so for example "1.25" comes before "2" and "1.5".
  std::sort(scales.begin(), scales.end(),
            [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); });
  if (pages.empty() || scales.empty()) {
    std::fprintf(stderr, "vantro-scale-probe: no renderings in %s\n", dir.string().c_str());
    return 1;
  }

  std::map<std::string, Bitmap> references;
  std::map<std::string, PagePlaces> places;
  std::map<std::string, int> skyAtOne;
  for (const std::string& page : pages) {
    // A missing reference loads empty and so fails the size test, which stops the whole run.
    references[page] = load(dir / "1" / (page + ".png"));
    if (references[page].width() != W || references[page].height() != H) {
      std::fprintf(stderr, "vantro-scale-probe: no 920 x 520 reference for %s\n", page.c_str());
      return 1;
    }
    places[page] = pagePlaces(page, references[page], templates);
    // This 100 % sky width is the denominator of the last table's sky ratio.
    skyAtOne[page] = widestSkyRun(references[page]).width;
  }

  std::printf(
      "## Resampled back to 100 %%: error p50 / p95 / p99 / max (largest channel difference)\n\n");
  std::printf(
      "| scale | filter | cell interiors | cell edges | template places | digits | flat (5 x 5 one "
      "colour) |\n|---|---|---|---|---|---|---|\n");
  // `back` maps scale, then filter name, to one histogram per PixelClass. `forward` maps scale,
  // then filter name, to one histogram covering all template places.
  std::map<std::string, std::map<std::string, std::array<Histogram, PIXEL_CLASSES>>> back;
  std::map<std::string, std::map<std::string, Histogram>> forward;
  for (const std::string& s : scales) {
    const double scale = std::stod(s);
    for (const std::string& page : pages) {
      const Bitmap capture = load(dir / s / (page + ".png"));
      // A missing capture is skipped, so a scale's figures may cover fewer pages than the list.
      if (capture.empty()) continue;
      for (const auto& [filter, name] : FILTERS) {
        // The whole capture is resampled to exactly W x H, whatever its scaled size, before it is
        // compared pixel by pixel with the reference under each mask.
        const Bitmap restored =
            resampleRegionToSize(capture, {0, 0, capture.width(), capture.height()}, W, H, filter);
        auto& hs = back[s][name];
        const Bitmap& ref = references[page];
        for (int c = 0; c < PIXEL_CLASSES; ++c)
          for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
              if (places[page]
                      .masks[static_cast<std::size_t>(c)][static_cast<std::size_t>(y) * W + x])
                ++hs[static_cast<std::size_t>(c)]
                    [static_cast<std::size_t>(pixelError(restored.pixel(x, y), ref.pixel(x, y)))];
        for (const TemplatePlace& t : places[page].templates)
          scaledTemplateErrors(t, capture, scale, filter, forward[s][name]);
      }
    }
    for (const auto& [filter, name] : FILTERS) {
      const auto& hs = back[s][name];
      // hs[0] to hs[4] follow the PixelClass order, which is also the column order of the heading.
      std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", s.c_str(), name, summary(hs[0]).c_str(),
                  summary(hs[1]).c_str(), summary(hs[2]).c_str(), summary(hs[3]).c_str(),
                  summary(hs[4]).c_str());
    }
  }

  std::printf(
      "\n## Templates scaled to the capture's scale, best offset within a pixel: error p50 / p95 / "
      "p99 / max\n\n");
  std::printf("| scale | box | triangle | catmull-rom | mitchell |\n|---|---|---|---|---|\n");
  // operator[] creates an empty histogram for any missing entry, which then prints -1.
  for (const std::string& s : scales)
    std::printf("| %s | %s | %s | %s | %s |\n", s.c_str(), summary(forward[s]["box"]).c_str(),
                summary(forward[s]["triangle"]).c_str(), summary(forward[s]["catmull-rom"]).c_str(),
                summary(forward[s]["mitchell"]).c_str());

  std::printf("\n## Template places found in the 100 %% renderings\n\n");
  for (const std::string& page : pages) {
    std::map<std::string, int> count;
    // Each template's count is at most the cap that pagePlaces puts on its places.
    for (const TemplatePlace& t : places[page].templates) ++count[t.name];
    std::printf("- %s:", page.c_str());
    for (const auto& [name, n] : count) std::printf(" %s x%d", name.c_str(), n);
    std::printf("\n");
  }

  std::printf("\n## Time on a 1920 x 1080 desktop holding the game (median of 5, ms)\n\n");
  std::printf(
      "| scale | game area back to 100 %%, box | the same, catmull-rom | whole desktop to 100 %%, "
      "box | widest sky run | balloon pitch |\n|---|---|---|---|---|---|\n");
  for (const std::string& s : scales) {
    const double scale = std::stod(s);
    const Bitmap capture = load(dir / s / "large.png");
    const Bitmap desk = desktopWith(capture);
    // The game region starts where desktopWith pasted the page and is clipped to the 1820 x 1020
    // that remain of the desktop.
    const ImageRegion game{100, 60, std::min(capture.width(), 1820),
                           std::min(capture.height(), 1020)};
    // The game area's size after scaling by 1 / scale, so the timed resampling produces a 100 %
    // sized image.
    const int gw = resampledLength(game.width, 1 / scale);
    const int gh = resampledLength(game.height, 1 / scale);
    SkyRun sky;
    const double tBox =
        medianMilliseconds([&] { resampleRegionToSize(desk, game, gw, gh, ResampleFilter::Box); });
    const double tCubic = medianMilliseconds(
        [&] { resampleRegionToSize(desk, game, gw, gh, ResampleFilter::CatmullRom); });
    const double tDesk = medianMilliseconds([&] {
      resampleRegion(desk, {0, 0, 1920, 1080}, 1 / scale, ResampleFilter::Box);
    });
    // `sky` is captured by reference, so the pitch timing uses the run found by the last sky
    // timing.
    const double tSky = medianMilliseconds([&] { sky = widestSkyRun(desk); });
    const double tPitch = medianMilliseconds([&] { balloonPitch(desk, sky); });
    std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.2f |\n", s.c_str(), tBox, tCubic, tDesk, tSky,
                tPitch);
  }

  std::printf("\n## Telling the scale (true scale, then each estimate's value)\n\n");
  std::printf(
      "| page | true | sky width / its 100 %% width | balloon pitch / 100 %% pitch "
      "|\n|---|---|---|---|\n");
  std::vector<std::string> all = scales;
  // "1" is put first so that each page's 100 % rendering is measured too, and should give ratios
  // near 1.
  all.insert(all.begin(), "1");
  for (const std::string& page : pages) {
    // Result pages are skipped, as pagePlaces gives them no balloon cells either.
    if (page.rfind("result", 0) == 0) continue;
    // The same 100 % pitches that pagePlaces uses: 35 for the small page and 45 otherwise.
    const double pitchAtOne = page == "small" ? 35.0 : 45.0;
    for (const std::string& s : all) {
      const Bitmap desk = desktopWith(load(dir / s / (page + ".png")));
      const SkyRun sky = widestSkyRun(desk);
      const double pitch = balloonPitch(desk, sky);
      std::printf("| %s | %s | %.4f | %.4f |\n", page.c_str(), s.c_str(),
                  static_cast<double>(sky.width) / skyAtOne[page], pitch / pitchAtOne);
    }
  }
  return 0;
}

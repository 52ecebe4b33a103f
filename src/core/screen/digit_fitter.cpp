#include "core/screen/digit_fitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/image/resample.h"
#include "core/screen/smoothed_text.h"

namespace vantro {

namespace {

// Game pixels either side of the rectangle that take part in the spread of its glyphs.
constexpr int BORDER = 4;
// A weight below this is not counted as a glyph's smoothing reaching a pixel.
constexpr double NO_REACH = 0.004;
// The glyph cutter's boxes keep a blank column either side; a row's next box starts at the last
// one's right blank column or up to this many columns further on.
constexpr int WIDEST_SPACING = 4;
// How much of the text colour a pixel holds, limited to what a smoothed picture can show.
constexpr double LEAST_SHARE = 0.0;
constexpr double MOST_SHARE = 1.0;
// A row of the rectangle none of whose pixels is at least this much text is blank (a panel's
// smoothed edge is not text); a line of glyphs may ink this many rows more than it is high.
constexpr double INKED_ROW = 0.5;
constexpr int ROWS_SPREAD = 3;
// Rows of glyphs tried above and below the one that holds the most ink.
constexpr int ROW_SLACK = 1;

// How a game pixel's ink along one axis reaches the game pixels around it once the browser shrank
// it onto the window grid and the resampler brought it back: weight[(from) * count + (to)] for
// game pixels first .. first + count - 1.
struct Spread {
  int first = 0;
  int count = 0;
  int reach = 0;  // how many pixels away the weight still counts
  std::vector<double> weight;

  double at(int from, int to) const {
    return weight[static_cast<std::size_t>((from - first) * count + (to - first))];
  }
};

Spread spreadAlong(double origin, double factor, int first, int count) {
  Spread s{first, count, 0, std::vector<double>(static_cast<std::size_t>(count * count), 0.0)};
  // The window pixels under these game pixels, with two to spare for the resampler's filter.
  const int low = static_cast<int>(std::floor(origin + first * factor)) - 2;
  const int high = static_cast<int>(std::ceil(origin + (first + count) * factor)) + 2;
  const int windowCount = high - low + 1;
  // What one full window pixel becomes in game pixels, through the resampler itself.
  std::vector<double> back(static_cast<std::size_t>(windowCount * count), 0.0);
  constexpr int FULL = 255;
  for (int i = 0; i < windowCount; ++i) {
    Bitmap line(windowCount, 1);
    for (int x = 0; x < windowCount; ++x) line.setPixel(x, 0, 0);
    line.setPixel(i, 0, rgb(FULL, FULL, FULL));
    const Bitmap game = resampleGrid(line, {origin - low + first * factor, 0.0, factor}, count, 1);
    if (game.width() != count) return {};
    for (int u = 0; u < count; ++u)
      back[static_cast<std::size_t>(i * count + u)] = redOf(game.pixel(u, 0)) / double(FULL);
  }
  // The browser's box filter: a window pixel averages the game pixels it covers.
  for (int g = 0; g < count; ++g) {
    const double from = first + g, to = from + 1;
    for (int i = 0; i < windowCount; ++i) {
      const double cellFrom = (low + i - origin) / factor, cellTo = (low + i + 1 - origin) / factor;
      const double overlap = std::min(to, cellTo) - std::max(from, cellFrom);
      if (overlap <= 0) continue;
      const double share = overlap * factor;
      for (int u = 0; u < count; ++u) {
        const double w = share * back[static_cast<std::size_t>(i * count + u)];
        s.weight[static_cast<std::size_t>(g * count + u)] += w;
        if (w >= NO_REACH) s.reach = std::max(s.reach, std::abs(u - g));
      }
    }
  }
  return s;
}

struct Candidate {
  double cost = std::numeric_limits<double>::infinity();
  std::string text;
};

// The two cheapest readings that differ.
struct TwoBest {
  Candidate first, second;

  void offer(double cost, const std::string& text) {
    if (text == first.text) {
      first.cost = std::min(first.cost, cost);
      return;
    }
    if (cost < first.cost) {
      second = std::move(first);
      first = {cost, text};
    } else if (text == second.text) {
      second.cost = std::min(second.cost, cost);
    } else if (cost < second.cost) {
      second = {cost, text};
    }
  }
};

// The picture's share of the text colour over the rectangle, row by row.
struct Shares {
  int columns = 0;
  int rows = 0;
  std::vector<double> share;
  double at(int c, int r) const { return share[static_cast<std::size_t>(r * columns + c)]; }
};

std::optional<Shares> sharesIn(const Bitmap& picture, const Rect& rect, std::uint32_t text) {
  if (rect.left < 0 || rect.top < 0 || rect.right >= picture.width() ||
      rect.bottom >= picture.height() || rect.right < rect.left || rect.bottom < rect.top)
    return std::nullopt;
  const std::optional<std::uint32_t> panel = panelBehindText(picture, rect, text);
  if (!panel) return std::nullopt;
  Shares s{rect.right - rect.left + 1, rect.bottom - rect.top + 1, {}};
  s.share.reserve(static_cast<std::size_t>(s.columns * s.rows));
  for (int y = rect.top; y <= rect.bottom; ++y)
    for (int x = rect.left; x <= rect.right; ++x)
      s.share.push_back(
          std::clamp(shareOfText(picture.pixel(x, y), text, *panel), LEAST_SHARE, MOST_SHARE));
  return s;
}

// One height of glyphs at one top row: every glyph drawn at every column as the capture saw it,
// and the rows of them laid left to right.
class RowFitter {
 public:
  RowFitter(const Shares& shares, const Spread& across, const Spread& down,
            const std::vector<const GlyphShape*>& glyphs, int top)
      : s_(shares), across_(across), down_(down), glyphs_(glyphs), top_(top) {
    const int reach = std::max(across.reach, down.reach);
    margin_ = reach;
    bandTop_ = std::max(0, top - reach);
    height_ = glyphs.front()->height;
    bandBottom_ = std::min(s_.rows - 1, top + height_ - 1 + reach);
    // Pixels of the rectangle above and below the band see no glyph: only their own ink counts.
    outside_.assign(static_cast<std::size_t>(s_.columns), 0.0);
    for (int c = 0; c < s_.columns; ++c)
      for (int r = 0; r < s_.rows; ++r)
        if (r < bandTop_ || r > bandBottom_)
          outside_[static_cast<std::size_t>(c)] += sq(s_.at(c, r));
  }

  void fit(TwoBest& answer) {
    const int n = static_cast<int>(glyphs_.size());
    const int spots = s_.columns + 2;  // a box may start one column left of the rectangle
    std::vector<TwoBest> best(static_cast<std::size_t>(n * spots));
    const auto node = [&](int g, int x) -> TwoBest& {
      return best[static_cast<std::size_t>(g * spots + (x + 1))];
    };
    // A glyph's box from x owns the columns from x + margin + 1 to the next box's same column:
    // no third glyph's smoothing reaches there as long as boxes are wider than twice the margin.
    const int own = margin_ + 1;
    for (const GlyphShape* glyph : glyphs_)
      if (glyph->width < 2 * margin_ + 2) return;
    bare_.assign(static_cast<std::size_t>(s_.columns), 0.0);
    for (int c = 0; c < s_.columns; ++c) {
      double sum = outside_[static_cast<std::size_t>(c)];
      for (int r = bandTop_; r <= bandBottom_; ++r) sum += sq(s_.at(c, r));
      bare_[static_cast<std::size_t>(c)] = sum;
    }
    std::vector<std::vector<Strip>> drawn(static_cast<std::size_t>(n));
    for (int g = 0; g < n; ++g) {
      const GlyphShape& glyph = *glyphs_[static_cast<std::size_t>(g)];
      for (int x = -1; x + glyph.width - 1 <= s_.columns; ++x)
        drawn[static_cast<std::size_t>(g)].push_back(draw(glyph, x));
    }
    const auto strip = [&](int g, int x) -> const Strip& {
      return drawn[static_cast<std::size_t>(g)][static_cast<std::size_t>(x + 1)];
    };
    for (int x = -1; x < s_.columns; ++x) {
      for (int g = 0; g < n; ++g) {
        const GlyphShape& glyph = *glyphs_[static_cast<std::size_t>(g)];
        if (x + glyph.width - 1 > s_.columns) continue;
        TwoBest& here = node(g, x);
        const Strip& mine = strip(g, x);
        const std::string text(1, glyph.character);
        here.offer(cost(0, x + own, nullptr, &mine), text);
        for (int h = 0; h < n; ++h) {
          const GlyphShape& before = *glyphs_[static_cast<std::size_t>(h)];
          for (int gap = 0; gap <= WIDEST_SPACING; ++gap) {
            const int from = x - gap - before.width + 1;
            if (from < -1) break;
            const TwoBest& prior = node(h, from);
            if (prior.first.text.empty()) continue;
            const double between = cost(from + own, x + own, &strip(h, from), &mine);
            here.offer(prior.first.cost + between, prior.first.text + text);
            if (!prior.second.text.empty())
              here.offer(prior.second.cost + between, prior.second.text + text);
          }
        }
        if (here.first.text.empty()) continue;
        const double tail = cost(x + own, s_.columns, &mine, nullptr);
        answer.offer(here.first.cost + tail, here.first.text);
        if (!here.second.text.empty()) answer.offer(here.second.cost + tail, here.second.text);
      }
    }
  }

 private:
  // A glyph as seen over the band, from column `left` on, and each of those columns' squared
  // differences from the picture with that glyph alone drawn.
  struct Strip {
    int left = 0;
    int width = 0;
    std::vector<double> seen;  // row by row over the band
    std::vector<double> alone;

    bool covers(int c) const { return c >= left && c < left + width; }
    double at(int c, int r) const { return seen[static_cast<std::size_t>(r * width + (c - left))]; }
  };

  static double sq(double v) { return v * v; }

  // The glyph with its box's left column at x.
  Strip draw(const GlyphShape& glyph, int x) const {
    Strip strip{x - margin_, glyph.width + 2 * margin_, {}, {}};
    const int w = strip.width;
    const int bandRows = bandBottom_ - bandTop_ + 1;
    std::vector<double> across(static_cast<std::size_t>(glyph.height * w), 0.0);
    for (int i = 0; i < glyph.height; ++i)
      for (int j = 0; j < glyph.width; ++j) {
        if (!glyph.inkAt(j, i)) continue;
        for (int k = 0; k < w; ++k)
          across[static_cast<std::size_t>(i * w + k)] += across_.at(x + j, strip.left + k);
      }
    strip.seen.assign(static_cast<std::size_t>(bandRows * w), 0.0);
    for (int r = 0; r < bandRows; ++r)
      for (int i = 0; i < glyph.height; ++i) {
        const double d = down_.at(top_ + i, bandTop_ + r);
        if (d == 0) continue;
        for (int k = 0; k < w; ++k)
          strip.seen[static_cast<std::size_t>(r * w + k)] +=
              d * across[static_cast<std::size_t>(i * w + k)];
      }
    strip.alone.assign(static_cast<std::size_t>(w), 0.0);
    for (int k = 0; k < w; ++k) {
      const int c = strip.left + k;
      if (c < 0 || c >= s_.columns) continue;
      double sum = outside_[static_cast<std::size_t>(c)];
      for (int r = 0; r < bandRows; ++r)
        sum += sq(s_.at(c, bandTop_ + r) - strip.seen[static_cast<std::size_t>(r * w + k)]);
      strip.alone[static_cast<std::size_t>(k)] = sum;
    }
    return strip;
  }

  // The squared differences over columns [from, to) of the rectangle, with up to two glyphs drawn.
  double cost(int from, int to, const Strip* a, const Strip* b) const {
    from = std::max(from, 0);
    to = std::min(to, s_.columns);
    const int bandRows = bandBottom_ - bandTop_ + 1;
    double total = 0;
    for (int c = from; c < to; ++c) {
      const bool inA = a != nullptr && a->covers(c);
      const bool inB = b != nullptr && b->covers(c);
      if (inA && inB) {
        total += outside_[static_cast<std::size_t>(c)];
        for (int r = 0; r < bandRows; ++r)
          total += sq(s_.at(c, bandTop_ + r) - a->at(c, r) - b->at(c, r));
      } else if (inA) {
        total += a->alone[static_cast<std::size_t>(c - a->left)];
      } else if (inB) {
        total += b->alone[static_cast<std::size_t>(c - b->left)];
      } else {
        total += bare_[static_cast<std::size_t>(c)];
      }
    }
    return total;
  }

  const Shares& s_;
  const Spread& across_;
  const Spread& down_;
  const std::vector<const GlyphShape*>& glyphs_;
  int top_;
  int margin_ = 0;
  int height_ = 0;
  int bandTop_ = 0;
  int bandBottom_ = 0;
  std::vector<double> outside_;
  std::vector<double> bare_;  // each column's squared ink with no glyph drawn
};

}  // namespace

DigitFit fitDigits(const Bitmap& gamePicture, const Rect& rect, std::uint32_t textColour,
                   const std::vector<GlyphShape>& shapes, const GameScale& scale) {
  const std::optional<Shares> shares = sharesIn(gamePicture, rect, textColour);
  if (!shares || shapes.empty()) return {};
  // Spreads in the rectangle's own columns and rows, counted from its left-top corner.
  const Spread across = spreadAlong(scale.originX + rect.left * scale.factor, scale.factor, -BORDER,
                                    shares->columns + 2 * BORDER);
  const Spread down = spreadAlong(scale.originY + rect.top * scale.factor, scale.factor, -BORDER,
                                  shares->rows + 2 * BORDER);
  if (across.weight.empty() || down.weight.empty() || across.reach >= BORDER ||
      down.reach >= BORDER)
    return {};
  // The rows of the rectangle that hold the most ink, for each height of glyph.
  std::vector<double> rowInk(static_cast<std::size_t>(shares->rows), 0.0);
  std::vector<double> rowMost(static_cast<std::size_t>(shares->rows), 0.0);
  for (int r = 0; r < shares->rows; ++r)
    for (int c = 0; c < shares->columns; ++c) {
      const auto i = static_cast<std::size_t>(r);
      rowInk[i] += shares->at(c, r);
      rowMost[i] = std::max(rowMost[i], shares->at(c, r));
    }
  std::vector<int> heights;
  for (const GlyphShape& shape : shapes)
    if (std::find(heights.begin(), heights.end(), shape.height) == heights.end())
      heights.push_back(shape.height);
  TwoBest answer;
  std::string bestInk;
  // Brought back from a scale the ink of a glyph's rows spreads over a row or two more.
  int firstInked = -1, lastInked = -1;
  for (int r = 0; r < shares->rows; ++r) {
    if (rowMost[static_cast<std::size_t>(r)] < INKED_ROW) continue;
    if (firstInked < 0) firstInked = r;
    lastInked = r;
  }
  if (firstInked < 0) return {};
  const int inkedRows = lastInked - firstInked + 1;
  for (const int height : heights) {
    if (height > shares->rows || height < inkedRows - ROWS_SPREAD || height > inkedRows + 1)
      continue;
    std::vector<const GlyphShape*> glyphs;
    for (const GlyphShape& shape : shapes)
      if (shape.height == height) glyphs.push_back(&shape);
    int inkiest = 0;
    double most = -1;
    for (int top = 0; top + height <= shares->rows; ++top) {
      double ink = 0;
      for (int r = top; r < top + height; ++r) ink += rowInk[static_cast<std::size_t>(r)];
      if (ink > most) {
        most = ink;
        inkiest = top;
      }
    }
    for (int top = std::max(0, inkiest - ROW_SLACK);
         top <= std::min(shares->rows - height, inkiest + ROW_SLACK); ++top) {
      TwoBest here;
      RowFitter(*shares, across, down, glyphs, top).fit(here);
      if (!here.first.text.empty()) answer.offer(here.first.cost, here.first.text);
      if (!here.second.text.empty()) answer.offer(here.second.cost, here.second.text);
    }
  }
  DigitFit fit{answer.first.text, answer.first.cost, answer.second.text, answer.second.cost, 0, 0};
  // Rows well away from the digits (a panel's smoothed border) cost every reading the same.
  for (int r = 0; r < shares->rows; ++r) {
    if (r >= firstInked - ROWS_SPREAD && r <= lastInked + ROWS_SPREAD) continue;
    for (int c = 0; c < shares->columns; ++c) fit.apartCost += shares->at(c, r) * shares->at(c, r);
  }
  // The best row's own ink, the measure of how large a difference is.
  for (const char c : fit.best) {
    for (const GlyphShape& shape : shapes) {
      if (shape.character != c) continue;
      fit.inkPixels += static_cast<int>(std::count(shape.ink.begin(), shape.ink.end(), 1));
      break;
    }
  }
  return fit;
}

std::string surelyRead(const DigitFit& fit) {
  // Measured on the practice page's renderings (docs/scaled-game-measurements.md): the right row
  // leaves at most MOST_MISFIT of its ink unexplained near the digits, and a glyph that differs by
  // one pixel costs the next reading 1.3 to 4 more; closer than LEAST_LEAD is no sure reading.
  constexpr double MOST_MISFIT = 0.25;
  constexpr double LEAST_LEAD = 1.0;
  if (fit.best.empty() || fit.inkPixels == 0) return {};
  const double ink = fit.inkPixels;
  if (fit.bestCost - fit.apartCost > MOST_MISFIT * ink) return {};
  if (!fit.runnerUp.empty() && fit.runnerUpCost - fit.bestCost < LEAST_LEAD) return {};
  return fit.best;
}

}  // namespace vantro

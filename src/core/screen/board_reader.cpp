#include "core/screen/board_reader.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/image/bitmap_cut.h"
#include "core/screen/capture_rects.h"
#include "core/screen/game_layout.h"

namespace vantro {

using namespace layout;
using namespace capture_rects;

namespace {

// Spoils a found spot so that the next search in the same bitmap passes it by.
void markAround(Bitmap& bitmap, ScreenPoint centre, int radius) {
  ScreenCapture::markFound(bitmap, centre.x - radius, centre.y - radius, centre.x + radius,
                           centre.y + radius);
}

// A spot found again after marking means the mark did not spoil it (a template too close to the
// marking green); ending the search there keeps the loop finite.
bool wasSeen(const std::vector<ScreenPoint>& seen, ScreenPoint p) {
  return std::find(seen.begin(), seen.end(), p) != seen.end();
}

// The sampling box of the cell centred on `centre`.
Rect sampleBox(ScreenPoint centre) {
  return {centre.x - SAMPLE_HALF, centre.y - SAMPLE_HALF, centre.x + SAMPLE_HALF,
          centre.y + SAMPLE_HALF};
}

}  // namespace

Rect gridRectAround(ScreenPoint firstCentre, int pitch) {
  const int left = firstCentre.x - pitch / 2;
  const int top = firstCentre.y - pitch / 2;
  return {left, top, left + BOARD_COLUMNS * pitch - 1, top + BOARD_ROWS * pitch - 1};
}

BoardReader::BoardReader(ScreenCapture& capture, const LocatedGame& game, SnapshotRecords& records)
    : capture_(capture), game_(game), records_(records) {}

void BoardReader::readBoard() {
  const ScreenPoint a = game_.anchor;
  records_.screenBoard.clear();

  const Rect stripRect = TOP_ROW_STRIP.at(a);
  const Bitmap strip = captureRect(capture_, stripRect);
  capture_.setMatchTolerance(FRAGMENT_TOLERANCE);

  Fragments fragments;
  if (capture_.smoothed()) {
    // Brought back from another scale, a fragment of one size may pass for a part of a balloon
    // of the other. A board holds balloons of one size: the size whose fragments fill more
    // columns of its own pitch is the board's.
    // Large fragments that all lie a large pitch apart settle it without the small search.
    Fragments large = collectFragments(strip, Sizes::Large);
    const int largeColumns = columnsOnPitch(large, LARGE_PITCH);
    if (largeColumns >= 2 && largeColumns == static_cast<int>(large.points.size())) {
      fragments = std::move(large);
    } else {
      Fragments small = collectFragments(strip, Sizes::Small);
      fragments = std::move(columnsOnPitch(small, SMALL_PITCH) > largeColumns ? small : large);
    }
  } else {
    fragments = collectFragments(strip, Sizes::Both);
  }
  capture_.setMatchTolerance(0);
  const bool small = fragments.smallBalloons;
  const int occupied = static_cast<int>(fragments.points.size());
  ScreenPoint leftmost{};
  std::vector<int> fragmentXs;
  for (std::size_t i = 0; i < fragments.points.size(); ++i) {
    const ScreenPoint q{fragments.points[i].x + stripRect.left,
                        fragments.points[i].y + stripRect.top};
    if (i == 0 || q.x < leftmost.x) leftmost = q;
    fragmentXs.push_back(q.x);
  }

  const int pitch = small ? SMALL_PITCH : LARGE_PITCH;
  lastPitch_ = pitch;
  const ScreenPoint origin =
      occupied > 0 ? leftmost
                   : ScreenPoint{a.x + DEFAULT_GRID_ORIGIN.x, a.y + DEFAULT_GRID_ORIGIN.y};
  gridRect_ = gridRectAround({origin.x, origin.y + CELL_CENTRE_DROP}, pitch);
  BoardLook& look = records_.look;
  look = BoardLook{};
  // The whole grid, not only the cells' sampling boxes: the last of a burst flies between the
  // cells after the popped ones already look empty.
  look.pixels = PICTURE_DIGEST_START;
  addToDigest(look.pixels, captureRect(capture_, gridRect_));
  look.columnsMissing = !columnsInPlace(std::move(fragmentXs), pitch);
  records_.screenBoard.reserve(BOARD_CELLS);
  for (int row = 0; row < BOARD_ROWS; ++row) {
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
      balloon cell;
      const ScreenPoint centre{origin.x + pitch * column,
                               origin.y + CELL_CENTRE_DROP + pitch * row};
      if (column < occupied && !sampleCell(cell, centre)) {
        look.unknownCells.push_back(row * BOARD_COLUMNS + column);
      }
      cell.point = centre;
      records_.screenBoard.push_back(cell);
    }
  }
}

BoardReader::Fragments BoardReader::collectFragments(Bitmap strip, Sizes sizes) {
  Fragments fragments;
  std::vector<ScreenPoint>& seen = fragments.points;
  for (;;) {
    ScreenPoint p;
    int found = 0;
    if (sizes != Sizes::Small) {
      for (int id : LARGE_FRAGMENTS) {
        if (capture_.findResourceTemplateInBitmap(strip, id, p)) {
          found = id;
          break;
        }
      }
    }
    if (found == 0 && findFineDetail(strip, TPL_FRAMED_OBJECT, p)) found = TPL_FRAMED_OBJECT;
    if (found == 0 && sizes != Sizes::Large) {
      for (int id : SMALL_FRAGMENTS) {
        if (capture_.findResourceTemplateInBitmap(strip, id, p)) {
          found = id;
          fragments.smallBalloons = true;
          break;
        }
      }
    }
    if (found == 0 || wasSeen(seen, p)) break;
    seen.push_back(p);
    if (found == TPL_FRAMED_OBJECT) {
      for (int radius : FRAMED_OBJECT_MARK_RADII) markAround(strip, p, radius);
    } else {
      markAround(strip, p, FRAGMENT_MARK_RADIUS);
    }
  }
  if (sizes == Sizes::Small) fragments.smallBalloons = true;
  return fragments;
}

int BoardReader::columnsOnPitch(const Fragments& fragments, int pitch) {
  if (fragments.points.empty()) return 0;
  int left = fragments.points.front().x;
  for (ScreenPoint p : fragments.points) left = std::min(left, p.x);
  std::vector<int> columns;
  for (ScreenPoint p : fragments.points) {
    const int offset = p.x - left;
    const int column = (offset + pitch / 2) / pitch;
    if (std::abs(offset - column * pitch) <= 2 &&
        std::find(columns.begin(), columns.end(), column) == columns.end())
      columns.push_back(column);
  }
  return static_cast<int>(columns.size());
}

bool BoardReader::columnsInPlace(std::vector<int> fragmentXs, int pitch) {
  if (fragmentXs.empty()) return true;
  std::sort(fragmentXs.begin(), fragmentXs.end());
  // Side by side, two top-row pieces lie a pitch apart; a crate's frame and a balloon's top are
  // matched a few pixels apart, a missing column leaves a whole pitch more.
  for (std::size_t i = 1; i < fragmentXs.size(); ++i) {
    if (std::abs(fragmentXs[i] - fragmentXs[i - 1] - pitch) > pitch / 3) return false;
  }
  std::optional<int>& first = firstColumnX_[pitch == SMALL_PITCH ? 1 : 0];
  const int x = fragmentXs.front() - game_.anchor.x;
  if (first && x - *first > pitch / 2) return false;
  if (!first || x < *first) first = x;
  return true;
}

bool BoardReader::sampleCell(balloon& cell, ScreenPoint centre) {
  const Bitmap box = captureRect(capture_, sampleBox(centre));
  // The first test that matches names the cell, as it always did; a second balloon colour in
  // the same box means the box does not show one still balloon.
  int balloonColours = 0;
  bool named = false;
  for (const CellColourTest& test : CELL_COLOUR_TESTS) {
    if (ScreenCapture::countColourPixels(box, test.colour, test.tolerance) < 1) continue;
    if (!test.isObject) ++balloonColours;
    if (!named) {
      cell.colour = test.balloonColour;
      cell.isObject = test.isObject;
      named = true;
    }
  }
  if (balloonColours <= 1) return true;
  cell = balloon{};
  return false;
}

bool BoardReader::findFineDetail(const Bitmap& bitmap, int id, ScreenPoint& point) {
  const std::optional<SmoothedRule> rule = capture_.smoothedRule();
  if (!rule) return capture_.findResourceTemplateInBitmap(bitmap, id, point);
  const SmoothedRule fine{SMOOTHED_FINE_NEAR, rule->farLimit, rule->nearShare,
                          rule->thinDetailLost};
  bool found = capture_.findResourceTemplateInBitmapBy(fine, bitmap, id, point);
  // Drawn below 110 % the crate's window blurs past even that rule: its closest place counts.
  const Bitmap* templ = capture_.templates().find(id);
  if (!found && rule->thinDetailLost && templ != nullptr)
    found = ScreenCapture::findClosestInBitmap(bitmap, *templ, point, CRATE_MEAN_SMOOTHED);
  return found;
}

void BoardReader::findItemPoints() {
  records_.itemPoints.clear();
  const Rect region = ITEM_REGION.at(game_.anchor);
  Bitmap capture = captureRect(capture_, region);
  capture_.setMatchTolerance(ITEM_TOLERANCE);
  ScreenPoint p;
  std::vector<ScreenPoint> seen;
  while (capture_.findResourceTemplateInBitmap(capture, TPL_ITEM, p) && !wasSeen(seen, p)) {
    seen.push_back(p);
    records_.itemPoints.push_back({p.x + region.left, p.y + region.top});
    markAround(capture, p, ITEM_MARK_RADIUS);
  }
  capture_.setMatchTolerance(0);
  const Bitmap* item = capture_.templates().find(TPL_ITEM);
  if (!capture_.thinDetailLost() || item == nullptr || item->width() < 3 || item->height() < 3)
    return;
  // Drawn below 110 % a sand bag's one-pixel rim melts into the sky, but its inside keeps its
  // flat colours: the rest are found by the closest place of the inside.
  const Bitmap inside = cutRegion(*item, 1, 1, item->width() - 2, item->height() - 2);
  while (ScreenCapture::findClosestInBitmap(capture, inside, p, ITEM_INSIDE_MEAN_SMOOTHED) &&
         !wasSeen(seen, p)) {
    seen.push_back(p);
    // The whole template's centre, as the other sand bags give theirs.
    records_.itemPoints.push_back(
        {p.x + region.left + (item->width() / 2 - 1 - inside.width() / 2),
         p.y + region.top + (item->height() / 2 - 1 - inside.height() / 2)});
    markAround(capture, p, ITEM_MARK_RADIUS);
  }
  std::sort(records_.itemPoints.begin(), records_.itemPoints.end(),
            [](ScreenPoint a, ScreenPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

void BoardReader::captureBoardPicture(const Rect& rect) {
  records_.boardPictureRect = rect;
  records_.boardPicture = captureRect(capture_, rect);
  records_.gridPictureRect = gridRect_;
  records_.gridPicture = captureRect(capture_, gridRect_);
}

bool BoardReader::cacheMarkerPictures(const BoardSnapshot& text) {
  bool taken = false;
  for (std::size_t i = 0; i < records_.markerPictures.size() && i < text.size(); ++i) {
    if (text[i] == MARK_SET && !records_.markerPictures[i]) {
      records_.markerPictures[i] = captureRect(capture_, game_.positionRects[i]);
      taken = true;
    }
  }
  return taken;
}

}  // namespace vantro

#include "synthetic_game.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "core/screen/uniform_templates.h"

namespace vantro::testing {

namespace {

struct ArtworkSize {
  int id;
  int w;
  int h;
};
constexpr ArtworkSize ARTWORK[] = {
    {157, 11, 11}, {166, 39, 7},  {167, 39, 7},  {188, 23, 9}, {198, 35, 7}, {199, 35, 7},
    {200, 27, 10}, {203, 19, 8},  {204, 16, 11}, {205, 12, 8}, {206, 17, 9}, {207, 16, 12},
    {208, 11, 9},  {209, 14, 4},  {210, 9, 9},   {211, 12, 6}, {212, 13, 7}, {213, 10, 9},
    {214, 13, 13}, {215, 11, 11}, {216, 7, 7},   {217, 7, 9},  {218, 7, 9},
};

constexpr std::uint32_t LIGHT_GREY = rgb(200, 200, 200);
constexpr std::uint32_t DARK_GREY = rgb(110, 110, 110);

Bitmap greyPattern(int id, int w, int h) {
  Bitmap b(w, h);
  std::uint32_t state = static_cast<std::uint32_t>(id) * 2654435761U;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      state = state * 1664525U + 1013904223U;
      b.setPixel(x, y, (state >> 28) & 1U ? LIGHT_GREY : DARK_GREY);
    }
  }
  // Both greys appear, so no template matches a plain area.
  b.setPixel(0, 0, LIGHT_GREY);
  b.setPixel(w - 1, h - 1, DARK_GREY);
  return b;
}

int largeFragment(int colour) {
  switch (colour) {
    case 3:
      return 203;
    case 1:
      return 204;
    case 4:
      return 205;
    case 5:
      return 206;
    default:
      return 207;
  }
}

int smallFragment(int colour) {
  switch (colour) {
    case 2:
      return 208;
    case 3:
      return 209;
    case 4:
      return 210;
    case 1:
      return 211;
    default:
      return 212;
  }
}

}  // namespace

TemplateStore syntheticTemplates() {
  TemplateStore store{std::span<const EmbeddedFile>{}};
  for (int id : UNIFORM_TEMPLATE_IDS) store.add(id, makeUniformTemplate(id));
  for (const auto& a : ARTWORK) store.add(a.id, greyPattern(a.id, a.w, a.h));
  return store;
}

std::uint32_t balloonColour(int code) {
  switch (code) {
    case 1:
      return rgb(0, 83, 185);
    case 2:
      return rgb(179, 49, 47);
    case 3:
      return rgb(71, 216, 81);
    case 4:
      return rgb(202, 191, 69);
    case 5:
      return rgb(152, 85, 234);
    default:
      throw std::invalid_argument("no balloon colour");
  }
}

SyntheticGame::SyntheticGame(int width, int height, TemplateStore& templates)
    : templates_(templates), picture_(width, height) {
  fill({0, 0, width - 1, height - 1}, BACKGROUND);
}

void SyntheticGame::fill(const Rect& r, std::uint32_t colour) {
  const int left = std::max(r.left, 0);
  const int right = std::min(r.right, picture_.width() - 1);
  for (int y = std::max(r.top, 0); y <= std::min(r.bottom, picture_.height() - 1); ++y) {
    std::uint8_t* p = picture_.row(y) + left * 3;
    for (int x = left; x <= right; ++x, p += 3) {
      p[0] = blueOf(colour);
      p[1] = greenOf(colour);
      p[2] = redOf(colour);
    }
  }
}

void SyntheticGame::paste(int id, ScreenPoint centre) {
  const Bitmap* t = templates_.find(id);
  if (t == nullptr) throw std::invalid_argument("no template " + std::to_string(id));
  const int left = centre.x - t->width() / 2;
  const int top = centre.y - t->height() / 2;
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x) picture_.setPixel(left + x, top + y, t->pixel(x, y));
  }
}

void SyntheticGame::putBoardAnchor(ScreenPoint anchor, int id) {
  paste(id, anchor);
}

ScreenPoint cellCentre(ScreenPoint origin, int row, int column, int pitch) {
  return {origin.x + pitch * column, origin.y + 10 + pitch * row};
}

void SyntheticGame::putBoard(ScreenPoint origin, const CellGrid& cells, bool small) {
  const int pitch = small ? 35 : 45;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      const Cell& cell = cells[static_cast<std::size_t>(row * 7 + column)];
      if (cell.colour == 0 && !cell.object) continue;
      const ScreenPoint c = cellCentre(origin, row, column, pitch);
      fill({c.x - 12, c.y - 12, c.x + 12, c.y + 12},
           cell.object ? OBJECT_COLOUR : balloonColour(cell.colour));
      if (row == 0) {
        const ScreenPoint top{c.x, c.y - 10};
        paste(cell.object ? 214
              : small     ? smallFragment(cell.colour)
                          : largeFragment(cell.colour),
              top);
      }
    }
  }
}

void SyntheticGame::putPlayAgainButton(ScreenPoint edge, int labelPixels, int edgeId) {
  paste(edgeId, edge);
  fill({edge.x + 20, edge.y + 12, edge.x + 30, edge.y + 28}, BORDER_ORANGE);
  int drawn = 0;
  for (int y = edge.y - 8; y <= edge.y + 10 && drawn < labelPixels; ++y) {
    for (int x = edge.x + 35; x <= edge.x + 140 && drawn < labelPixels; ++x, ++drawn) {
      picture_.setPixel(x, y, LABEL_GREY);
    }
  }
}

}  // namespace vantro::testing

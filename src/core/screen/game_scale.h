#pragma once

#include <cmath>

#include "core/common/geometry.h"

namespace vantro {

// How the browser draws the game: `factor` window pixels for each game pixel, and where the
// left-top corner of game pixel (0, 0) of the game picture lies in the window picture (fractions
// of a pixel kept). The reads work in game pixels; this is the one place that turns them into the
// window pixels that clicks, the cover check and the frame watch use. The default is the game
// drawn pixel for pixel, where game pixels are window pixels.
struct GameScale {
  double factor = 1.0;
  double originX = 0.0;
  double originY = 0.0;

  // Pixel for pixel: what the reads did before any scale was found.
  bool isUnit() const { return factor == 1.0 && originX == 0.0 && originY == 0.0; }
  // The scale in whole percent, as the status line shows it.
  int percent() const { return static_cast<int>(std::lround(factor * 100.0)); }

  // The window pixel under the centre of a game pixel.
  ScreenPoint toWindow(ScreenPoint game) const {
    if (isUnit()) return game;
    return {static_cast<int>(std::floor(originX + (game.x + 0.5) * factor)),
            static_cast<int>(std::floor(originY + (game.y + 0.5) * factor))};
  }
  // The window pixels wholly inside the game pixels of an inclusive rectangle, so that a click
  // anywhere in the answer lands on what the game draws there; never empty.
  Rect toWindow(const Rect& game) const {
    if (isUnit()) return game;
    const auto inside = [this](double origin, int low, int high, int& from, int& to) {
      from = static_cast<int>(std::ceil(origin + low * factor));
      to = static_cast<int>(std::floor(origin + (high + 1) * factor)) - 1;
      if (to < from) to = from;
    };
    Rect r;
    inside(originX, game.left, game.right, r.left, r.right);
    inside(originY, game.top, game.bottom, r.top, r.bottom);
    return r;
  }
  friend bool operator==(const GameScale&, const GameScale&) = default;
};

}  // namespace vantro

#pragma once

#include <array>
#include <cstdint>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/screen/template_store.h"

namespace vantro::testing {

// Templates for tests: the uniform ones as the program carries them, and for every artwork id a
// pattern of two greys of the artwork's size, unique per id. The greys lie far from every
// colour the reader tests for and from the marking green, so a composed picture holds exactly
// the matches that were pasted into it.
TemplateStore syntheticTemplates();

inline constexpr std::uint32_t BACKGROUND = rgb(20, 30, 70);
inline constexpr std::uint32_t OBJECT_COLOUR = rgb(222, 132, 41);
inline constexpr std::uint32_t LABEL_GREY = rgb(33, 33, 33);
inline constexpr std::uint32_t BORDER_ORANGE = rgb(255, 150, 0);

// The colour the reader expects for a balloon colour code 1..5.
std::uint32_t balloonColour(int code);

// One cell of a composed board: a colour 0..5, or an object.
struct Cell {
  int colour = 0;
  bool object = false;
};
using CellGrid = std::array<Cell, 49>;

// A game window picture composed of solid colours and pasted templates.
class SyntheticGame {
 public:
  SyntheticGame(int width, int height, TemplateStore& templates);

  Bitmap& picture() { return picture_; }
  // Back to the plain background.
  void clear() { fill({0, 0, picture_.width() - 1, picture_.height() - 1}, BACKGROUND); }
  void fill(const Rect& inclusive, std::uint32_t colour);
  // Pastes a template so that its centre (left + w / 2, top + h / 2) lies at `centre`.
  void paste(int id, ScreenPoint centre);

  // The playing screen's anchor, the panel corner, at `anchor`.
  void putBoardAnchor(ScreenPoint anchor, int id = 157);
  // A board whose column 0 fragment centre lies at `origin`: a square of its colour on every
  // cell and, in the top row, the fragment of its colour (small or large) or the framed object.
  void putBoard(ScreenPoint origin, const CellGrid& cells, bool small);
  // The play-again button: its orange edge (template `edgeId`) at `edge`, a dark label right of
  // it and its orange border below. `labelPixels` dark pixels are drawn.
  void putPlayAgainButton(ScreenPoint edge, int labelPixels = 200, int edgeId = 998);

 private:
  TemplateStore& templates_;
  Bitmap picture_;
};

// The centre of cell (row, column) of a board whose column 0 fragment lies at `origin`.
ScreenPoint cellCentre(ScreenPoint origin, int row, int column, int pitch);

}  // namespace vantro::testing

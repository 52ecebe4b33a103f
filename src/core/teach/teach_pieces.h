#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/common/geometry.h"
#include "core/screen/game_layout.h"
#include "core/teach/teach_screens.h"

namespace vantro {

// Where a piece of artwork is cut from its screen.
enum class PiecePlace {
  Fixed,      // a fixed offset from the anchor
  LargeCell,  // centred on the fragment point of the top-row large balloon of `colour`
  SmallCell,  // the same for a small balloon
  CrateCell,  // centred on the fragment point of a top-row crate
  SandBag     // around the sand bag that the screen shows and the board screen does not
};

// One template Vantro can be taught: which screen shows it, where it is cut, how big it is, how
// the reader searches it and on which screens it must not be found.
struct TeachPiece {
  int id;
  std::string_view what;
  TeachScreen screen;
  PiecePlace place;
  ScreenPoint offset;   // Fixed: top-left corner relative to the anchor
  std::int32_t colour;  // LargeCell and SmallCell: the balloon colour (1 to 5)
  int width;
  int height;
  int tolerance;  // the reader's tolerance for this template
  // Where the reader looks for it, relative to the anchor; nothing for the whole window.
  std::optional<layout::AnchorRect> searchRegion;
  // Searched in a marking loop: a found spot is spoilt by green rings and must never match again.
  bool marked;
  std::span<const TeachScreen> absentOn;  // screens on which it must not match
};

std::span<const TeachPiece> teachPieces();
const TeachPiece* findTeachPiece(int id);

// Centre of the first top-row cell, relative to the anchor, for the two balloon sizes.
inline constexpr ScreenPoint LARGE_FIRST_CELL{-297, -247};
inline constexpr ScreenPoint SMALL_FIRST_CELL{-267, -247};
// Fragments are centred this far above their cell's centre.
inline constexpr int FRAGMENT_RISE = layout::CELL_CENTRE_DROP;

}  // namespace vantro

#pragma once

#include <optional>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/screen/game_scale.h"
#include "core/screen/template_matcher.h"

namespace vantro {

// The sky panel (with its white rim) as a window picture shows it: its outer edges to a fraction
// of a pixel, from the smoothed colours where the rim meets the frame.
struct SkyPanel {
  double left = 0;
  double right = 0;  // one past the rim's last column
  double top = 0;
  int row = -1;  // the row whose sky run was measured
};

// The widest run of sky on any row of the inclusive rectangle whose edges stand out from what lies
// beside it, measured; nothing when no run as wide as the panel at the smallest scale and no
// wider than at the largest does.
std::optional<SkyPanel> measureSkyPanel(const Bitmap& picture, const Rect& within);

// The scale the game is drawn at, and where its game picture lies, from the sky panel of the
// window picture; nothing when no sky panel is seen, its scale lies outside the scales looked for
// or its rim column is not sky for the panel's first rows. Wider light runs (a browser's white
// toolbar, a light window) that fail those checks do not hide a panel below them. A scale within
// UNIT_SCALE_SLACK of 1 is given as the unit scale: the game is read pixel for pixel there.
std::optional<GameScale> findGameScale(const Bitmap& picture, const Rect& within);
std::optional<GameScale> findGameScale(const Bitmap& picture);

// The game's anchor in a picture drawn pixel for pixel, placed by the sky panel's edges near where
// `near` (an anchor a template found) puts the panel; nothing when no panel of the game's width
// is seen there.
std::optional<ScreenPoint> unitAnchorFromSky(const Bitmap& picture, ScreenPoint near);

// The template rule for a game picture brought back from `factor`.
SmoothedRule smoothedRuleAt(double factor);

// The game picture: the game region and its margin in game pixels, brought back from the window
// picture with the box filter (flat colours come back exactly).
Bitmap gamePicture(const Bitmap& windowPicture, const GameScale& scale);

}  // namespace vantro

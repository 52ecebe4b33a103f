#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/screen/template_store.h"

namespace vantro {

// Plain facts about a capture of the game window, found with the fixed parts of the reader
// alone (the uniform templates, the button test and the cell colour tests), so that they hold
// for any artwork.

// Template search in a capture, with the reader's rule; the point is the template's centre.
std::optional<ScreenPoint> findCentre(const Bitmap& image, const Bitmap& templ, int tolerance);
// All places a template matches in an inclusive rectangle of the capture, found as the reader
// finds repeated occurrences when `marked` (a green ring around each find), else by stepping
// past each find. At most `limit` places.
std::vector<ScreenPoint> findAllCentres(const Bitmap& image, const Rect& region,
                                        const Bitmap& templ, int tolerance, bool marked,
                                        int limit = 64);

// The anchor of a result screen: the orange edge of the play-again button (the uniform button
// templates, then the button test). Nothing when no edge passes the test.
std::optional<ScreenPoint> findButtonAnchor(const Bitmap& capture);
// The anchor of a result screen from a point on its Play Again button, for a game that draws the
// button in colours of its own: the button's body is the patch of one colour around the point
// (its label lies inside it), its edge the two columns left of it when they differ from the body.
// Nothing when no patch of a button's size is there.
std::optional<ScreenPoint> playAgainAnchorAt(const Bitmap& capture, ScreenPoint point);
// The anchor found by the uniform tabs of a board screen (197, 201, 174).
std::optional<ScreenPoint> findUniformBoardAnchor(const Bitmap& capture);

// The result of the cell colour tests on the 21 x 21 box around a cell centre: 1 to 5 for a
// balloon colour, CELL_OBJECT for a crate, 0 for nothing.
inline constexpr std::int32_t CELL_OBJECT = 9;
std::int32_t cellColourAt(const Bitmap& capture, ScreenPoint centre);

// The seven top-row cell centres of a board whose first top-row cell is at `firstCell` from the
// anchor, and the pitch between them.
std::vector<ScreenPoint> topRowCentres(ScreenPoint anchor, ScreenPoint firstCell, int pitch);

// The centre of the balloon under `point`: the middle of the connected patch of pixels that
// pass the colour test of the balloon's colour. Nothing when no balloon colour is there.
std::optional<ScreenPoint> balloonCentreAt(const Bitmap& capture, ScreenPoint point);

// A copy of the capture in which an inclusive rectangle holds two colours only: `ink` where a
// pixel stands out from the panel (the rectangle's commonest colour) on the side, lighter or
// darker, that stands out most, by at least half as much; `panel` elsewhere. So a game's digits
// in any colours read as the readers' own two. Nothing when nothing there stands out clearly.
std::optional<Bitmap> inkByContrast(const Bitmap& capture, const Rect& region, std::uint32_t ink,
                                    std::uint32_t panel);

// How many pixels of an inclusive rectangle differ between two captures of one size.
int differingPixels(const Bitmap& a, const Bitmap& b, const Rect& region);

// Whether the ring the reader draws around a found spot (pure green, two pixels around the
// centre) makes the template fail there: somewhere on it the template must differ from pure
// green by more than the fragment tolerance.
bool markingRingSpoils(const Bitmap& templ);

// A colour's name for messages: "blue", "red", "green", "yellow", "purple", "crate".
std::string colourName(std::int32_t colour);

}  // namespace vantro

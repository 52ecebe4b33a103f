#pragma once

#include <array>
#include <cstdint>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/ocr/glyph_codes.h"

// Where things are drawn in the game, relative to the anchor (X, Y), at the browser's default
// zoom. Every offset the game screen uses lives here.
namespace vantro::layout {

// A rectangle given as offsets from the anchor; both edges inclusive.
struct AnchorRect {
  int left;
  int top;
  int right;
  int bottom;

  constexpr Rect at(ScreenPoint anchor) const {
    return {anchor.x + left, anchor.y + top, anchor.x + right, anchor.y + bottom};
  }
};

// --- Template ids of the game's artwork --------------------------------------------------------
inline constexpr int TPL_PANEL_CORNER = 157;
inline constexpr int TPL_GREEN_BUTTON = 166;
inline constexpr int TPL_GREEN_BUTTON_BRIGHT = 167;
inline constexpr int TPL_EDGE_DARK_YELLOW = 174;
inline constexpr int TPL_SKIP_LETTERS = 188;
inline constexpr int TPL_EDGE_PALE_YELLOW = 197;
inline constexpr int TPL_FB_PLAY_AGAIN = 198;
inline constexpr int TPL_FB_PLAY_AGAIN_BRIGHT = 199;
inline constexpr int TPL_FB_PLAY_AGAIN_SLICE = 200;
inline constexpr int TPL_EDGE_YELLOW_COPY = 201;
inline constexpr int TPL_ITEM = 213;
inline constexpr int TPL_FRAMED_OBJECT = 214;
inline constexpr int TPL_FRAMED_CORNER = 215;
inline constexpr int TPL_YELLOW_BUTTON_CORNER = 216;
inline constexpr int TPL_LOWER_BUTTON = 217;
inline constexpr int TPL_LOWER_BUTTON_BRIGHT = 218;

// --- Anchor search -----------------------------------------------------------------------------
// The orange left edge of a yellow button (the play-again button), in the order tried.
inline constexpr std::array<int, 3> BUTTON_ANCHOR_TEMPLATES{998, 997, 996};
inline constexpr int BUTTON_ANCHOR_TOLERANCE = 35;
// Board anchors of the playing screen: a first group, then a looser second group.
inline constexpr std::array<int, 3> BOARD_ANCHOR_TEMPLATES_FIRST{TPL_PANEL_CORNER, TPL_SKIP_LETTERS,
                                                                 TPL_FRAMED_CORNER};
inline constexpr int BOARD_ANCHOR_TOLERANCE_FIRST = 25;
inline constexpr std::array<int, 3> BOARD_ANCHOR_TEMPLATES_SECOND{
    TPL_EDGE_PALE_YELLOW, TPL_EDGE_YELLOW_COPY, TPL_EDGE_DARK_YELLOW};
inline constexpr int BOARD_ANCHOR_TOLERANCE_SECOND = 30;

// Half the side of the square searched around the last anchor match (phase 7).
inline constexpr int ANCHOR_TRACK_RADIUS = 25;
// Half the width of the central bands searched in phases 5 and 6.
inline constexpr int CENTRAL_BAND_HALF = 30;
inline constexpr int SEARCH_PHASE_COUNT = 6;
inline constexpr int SEARCH_PHASE_TRACK = 7;

// The button test: a dark label right of the orange edge, and the orange border below or above.
inline constexpr AnchorRect BUTTON_LABEL_REGION{35, -8, 140, 10};
inline constexpr std::uint32_t BUTTON_LABEL_GREY = rgb(33, 33, 33);
inline constexpr std::uint32_t BUTTON_LABEL_BLACK = rgb(0, 0, 0);
inline constexpr int BUTTON_LABEL_TOLERANCE = 5;
// Brought back from another scale the label's thin letters keep their dark only at their
// middles: measured 88 to 153 pixels within 40 at 67 % to 300 %, against 13 to 28 within 5.
inline constexpr int BUTTON_LABEL_TOLERANCE_SMOOTHED = 40;
inline constexpr int BUTTON_LABEL_MIN_PIXELS = 50;
inline constexpr AnchorRect BUTTON_BORDER_BELOW{20, 12, 30, 28};
inline constexpr AnchorRect BUTTON_BORDER_ABOVE{20, -23, 30, -7};
inline constexpr std::uint32_t BUTTON_BORDER_ORANGE = rgb(255, 150, 0);
inline constexpr int BUTTON_BORDER_MIN_PIXELS = 10;

// --- Button rectangles and their detectors -----------------------------------------------------
inline constexpr std::array<int, 2> GREEN_BUTTON_TEMPLATES{TPL_GREEN_BUTTON,
                                                           TPL_GREEN_BUTTON_BRIGHT};
inline constexpr AnchorRect GREEN_BUTTON_RECT{372, -42, 532, -16};
inline constexpr int GREEN_BUTTON_TOLERANCE = 25;

inline constexpr AnchorRect PLAY_AGAIN_RECT{-101, -51, 227, 218};
inline constexpr AnchorRect PLAY_AGAIN_RECT_FRAMED{99, -98, 193, -72};
inline constexpr AnchorRect PLAY_AGAIN_BUTTON_SEARCH{-82, -66, 216, 86};
// The body of the play-again button right of its orange edge, relative to the edge match.
inline constexpr AnchorRect PLAY_AGAIN_BUTTON_BODY{30, -12, 152, 15};
inline constexpr AnchorRect FB_PLAY_AGAIN_SEARCH{362, -45, 532, -12};
inline constexpr std::array<int, 3> FB_PLAY_AGAIN_TEMPLATES{
    TPL_FB_PLAY_AGAIN, TPL_FB_PLAY_AGAIN_BRIGHT, TPL_FB_PLAY_AGAIN_SLICE};
// Relative to the lettering match.
inline constexpr AnchorRect FB_PLAY_AGAIN_BODY{-65, -10, 65, 10};
inline constexpr int PLAY_AGAIN_LETTERING_TOLERANCE = 25;
inline constexpr AnchorRect YELLOW_CORNER_SEARCH{84, -98, 193, -72};
inline constexpr AnchorRect YELLOW_CORNER_BUTTON{99, -98, 193, -72};

inline constexpr std::array<int, 2> LOWER_BUTTON_TEMPLATES{TPL_LOWER_BUTTON,
                                                           TPL_LOWER_BUTTON_BRIGHT};
inline constexpr AnchorRect LOWER_BUTTON_RECT{7, 8, 83, 33};
inline constexpr AnchorRect LOWER_BUTTON_NARROWED{15, 8, 83, 33};

// --- Board -------------------------------------------------------------------------------------
// The strip through the top row in which balloon fragments are counted.
inline constexpr AnchorRect TOP_ROW_STRIP{-322, -275, -16, -239};
inline constexpr int FRAGMENT_TOLERANCE = 25;
inline constexpr std::array<int, 5> LARGE_FRAGMENTS{203, 204, 205, 206, 207};
inline constexpr std::array<int, 5> SMALL_FRAGMENTS{208, 209, 210, 211, 212};
inline constexpr std::array<int, 3> FRAMED_OBJECT_MARK_RADII{12, 7, 2};
inline constexpr int FRAGMENT_MARK_RADIUS = 2;

inline constexpr int LARGE_PITCH = 45;
inline constexpr int SMALL_PITCH = 35;
// The grid origin when no fragment was seen.
inline constexpr ScreenPoint DEFAULT_GRID_ORIGIN{-260, -265};
// Cell centres lie this far below the fragment row.
inline constexpr int CELL_CENTRE_DROP = 10;
inline constexpr int SAMPLE_HALF = 10;  // sampling box: centre +- 10, 21 x 21 pixels

struct CellColourTest {
  std::uint32_t colour;
  int tolerance;
  std::int32_t balloonColour;  // 0 with isObject for the object colour
  bool isObject;
};
inline constexpr std::array<CellColourTest, 6> CELL_COLOUR_TESTS{{
    {rgb(71, 216, 81), 25, 3, false},
    {rgb(0, 83, 185), 25, 1, false},
    {rgb(202, 191, 69), 2, 4, false},
    {rgb(179, 49, 47), 25, 2, false},
    {rgb(152, 85, 234), 25, 5, false},
    {rgb(222, 132, 41), 10, 0, true},
}};

inline constexpr AnchorRect ITEM_REGION{-315, -374, -26, 24};
inline constexpr int ITEM_TOLERANCE = 25;
inline constexpr int ITEM_MARK_RADIUS = 2;

// Everything of the game that is read or pressed, on the play and the result screens: the sky
// panel with the board and items, the numbers, and the buttons beside and below it.
inline constexpr AnchorRect GAME_REGION{-334, -386, 532, 56};

// --- The game at another scale ------------------------------------------------------------------
// The sky panel with its white rim: its outer left and top edges from the anchor and its width,
// all in game pixels. Its width on the screen tells the scale the browser draws the game at.
inline constexpr int SKY_RIM_LEFT = -336;
inline constexpr int SKY_RIM_TOP = -388;
inline constexpr int SKY_RIM_WIDTH = 331;
// A rim column of sky runs this far down from the top before anything may lie over it.
inline constexpr int SKY_CLEAR_DEPTH = 100;
// The scales a game is looked for at, and how far from 1 a scale must be to be read as scaled.
inline constexpr double SMALLEST_SCALE = 0.5;
inline constexpr double LARGEST_SCALE = 3.0;
inline constexpr double UNIT_SCALE_SLACK = 0.002;
// At a scale the game is read from a picture in game pixels: the game region and a margin for
// the anchor tracking and the templates around it; the anchor lies here in that picture.
inline constexpr int GAME_PICTURE_MARGIN = 40;
inline constexpr ScreenPoint GAME_PICTURE_ANCHOR{-GAME_REGION.left + GAME_PICTURE_MARGIN,
                                                 -GAME_REGION.top + GAME_PICTURE_MARGIN};
inline constexpr int GAME_PICTURE_WIDTH =
    GAME_REGION.right - GAME_REGION.left + 1 + 2 * GAME_PICTURE_MARGIN;
inline constexpr int GAME_PICTURE_HEIGHT =
    GAME_REGION.bottom - GAME_REGION.top + 1 + 2 * GAME_PICTURE_MARGIN;
// An anchor found at a scale must lie this close to where the sky panel puts it (game pixels).
inline constexpr int SCALED_ANCHOR_SLACK = 3;
// The template rule on a picture brought back from a scale, whose edges the browser smoothed:
// this share of the template's pixels within SMOOTHED_NEAR of the image on every channel, and
// none further than SMOOTHED_FAR. Measured on the practice page drawn at 67 % to 300 %: 95 % of
// the pixels of the templates in their places lie within 25 to 56, all within 160.
inline constexpr double SMOOTHED_NEAR_SHARE = 0.9;
inline constexpr int SMOOTHED_NEAR = 64;
inline constexpr int SMOOTHED_FAR = 160;
// The crate's window is a few pixels of fine detail that smoothing blurs most: measured on the
// same renderings, at 90 % to 133 % up to a third of its pixels lie beyond SMOOTHED_NEAR, all
// within 119. (The sand bag, as small, would match balloons' highlights at this limit.)
inline constexpr int SMOOTHED_FINE_NEAR = 100;
// A piece taught from a screen at another scale is smoothed where its colours meet; on a game
// drawn pixel for pixel it is compared by this rule and its closest place counts. Measured with
// the pieces of a large board taught at 110 % to 300 %, at their places on the board drawn at
// 100 %: up to 21 % of their pixels lie beyond the exact rule's 25, none beyond 96. By this rule
// the tray's corner passed at its own place alone and every piece's closest place was its own;
// the looser rule of scaled pictures, or the first place to pass, put the corner elsewhere.
inline constexpr int SMOOTHED_TEMPLATE_NEAR = 32;
inline constexpr int SMOOTHED_TEMPLATE_FAR = 128;
inline constexpr double SMOOTHED_TEMPLATE_NEAR_SHARE = 0.8;
// Thin strokes drawn below 100 % and brought back lose most of their contrast: the play-again
// button's orange edge (two pixels wide) at 67 % has 14 % of its pixels beyond SMOOTHED_NEAR.
// Its closest place counts instead, within this mean difference per channel: measured at 67 %
// to 300 % 3 to 14 at the edge, 38 or more at the closest place of any other page.
inline constexpr int BUTTON_EDGE_MEAN_SMOOTHED = 20;
// The Facebook layout's play-again lettering, the same way: 19 to 37 at the button below 125 %,
// 80 or more where the playing screen shows no button.
inline constexpr int FB_LETTERING_MEAN_SMOOTHED = 50;
// The crate's window below 110 %: 27 to 41 at the crate from 67 %, 65 or more at the closest
// place in the top row of any board without one.
inline constexpr int CRATE_MEAN_SMOOTHED = 50;
// A sand bag's inside (the template without its one-pixel rim) below 110 %: 8 to 14 at the sand
// bags from 67 % to 150 %, 23 or more at the closest place elsewhere in the sky and the board.
inline constexpr int ITEM_INSIDE_MEAN_SMOOTHED = 18;
// Below this scale those thin details are looked for at their closest place too (the Facebook
// lettering was missed up to 112.5 %); above it the smoothed rule finds them all, at no extra cost.
inline constexpr double THIN_DETAIL_LOST_BELOW = 1.25;
// Below this scale the result screens' digits, strokes and gaps one pixel wide, run together
// when the page is drawn smaller (the Facebook layout's up to 112.5 %, the other's up to 90 %),
// and two of them may read as one that exists: the glyph cutter is not used there, the glyphs
// are fitted as drawn at the scale, and a number not fitted surely is not read.
inline constexpr double DIGITS_MERGE_BELOW = 1.2;

inline constexpr AnchorRect BOARD_PICTURE{-322, -276, -17, -16};
inline constexpr AnchorRect BOARD_PICTURE_WITH_ITEMS{-315, -374, -26, 24};

// --- Numbers of the result screen --------------------------------------------------------------
inline constexpr std::uint32_t TEXT_GREEN = rgb(196, 245, 98);
inline constexpr std::uint32_t TEXT_WHITE = rgb(255, 255, 255);
inline constexpr std::uint32_t TEXT_BLACK = rgb(0, 0, 0);
inline constexpr std::uint32_t TEXT_YELLOW = rgb(255, 255, 0);

struct NumberPlace {
  int font;
  AnchorRect rect;
  std::uint32_t textColour;
  std::uint32_t otherColour;
  int tolerance;
};

inline constexpr NumberPlace TOKENS_FACEBOOK{
    FONT_2001, {74, -321, 176, -291}, TEXT_GREEN, TEXT_BLACK, 60};
inline constexpr NumberPlace TOKENS_WHITE{
    FONT_2001, {-185, -145, -107, -123}, TEXT_WHITE, TEXT_BLACK, 25};
inline constexpr NumberPlace TOKENS_GREEN{
    FONT_2001, {170, -318, 260, -289}, TEXT_GREEN, TEXT_BLACK, 60};
inline constexpr NumberPlace TOKENS_DARK_ON_LIGHT{
    FONT_2001, {133, -149, 194, -133}, TEXT_BLACK, TEXT_WHITE, 25};

inline constexpr NumberPlace SCORE_FACEBOOK{
    FONT_2003, {153, -349, 271, -321}, TEXT_GREEN, TEXT_YELLOW, 60};
inline constexpr NumberPlace SCORE_WHITE{
    FONT_2001, {-175, -171, -107, -148}, TEXT_WHITE, TEXT_BLACK, 25};
inline constexpr NumberPlace SCORE_GREEN{
    FONT_2003, {152, -355, 266, -320}, TEXT_GREEN, TEXT_BLACK, 60};

}  // namespace vantro::layout

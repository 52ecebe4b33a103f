/*
 * Cuts every picture the host draws with from whole-canvas PNG plates fetched through a
 * PlateReader. decodePlate decodes a plate and insists it is canvas-sized, cut copies a rectangle
 * out of it, difference turns a plate drawn over the empty play screen into a Sprite masked to the
 * changed pixels, and cutGlyphs slices the digit strips. cutArtwork reads each plate by name, with
 * "alt-" in front for the ALT artwork, and uses the chosen artwork's ordinary play screen as the
 * background for every sprite mask. It finds the sand bag by replaying a PracticeGame seeded with
 * 1, and lets any plate failure leave as std::runtime_error.
 */
#include "practice_artwork.h"

#include <stdexcept>

#include "core/image/cx_image.h"
#include "practice_game.h"
#include "practice_random.h"

namespace vantro::practice {
namespace {

Bitmap decodePlate(const PlateReader& read, const std::string& name) {
  const std::vector<std::uint8_t> bytes = read(name);
  CxImage image;
  // An empty read is treated like a failed decode, so a reader can report a missing plate by
  // returning no bytes.
  if (bytes.empty() || !image.decodePng(bytes)) {
    throw std::runtime_error("the practice artwork " + name + ".png is missing or damaged");
  }
  Bitmap plate = image.makeBitmap();
  // Every cut below uses canvas coordinates, so a plate of any other size is rejected instead of
  // being cut at the wrong places.
  if (plate.width() != CANVAS_WIDTH || plate.height() != CANVAS_HEIGHT) {
    throw std::runtime_error("the practice artwork " + name + ".png is not a whole page");
  }
  return plate;
}

// Copies the width x height rectangle whose top-left corner is (left, top) in `from`, one pixel at
// a time.
Bitmap cut(const Bitmap& from, int left, int top, int width, int height) {
  Bitmap piece(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) piece.setPixel(x, y, from.pixel(left + x, top + y));
  }
  return piece;
}

// What `drawn` adds to `empty` in the box around a point.
Sprite difference(const Bitmap& drawn, const Bitmap& empty, int px, int py, int offsetX,
                  int offsetY, int width, int height) {
  // The sprite keeps the whole box from the drawn plate, and its offsets let blit place it
  // relative to a cell's centre; the mask alone decides which of these pixels are drawn.
  Sprite sprite{cut(drawn, px + offsetX, py + offsetY, width, height), {}, offsetX, offsetY};
  // One flag per pixel, row-major at index y * width + x; the sizes are widened before they are
  // multiplied.
  sprite.opaque.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int sx = px + offsetX + x, sy = py + offsetY + y;
      sprite.opaque[static_cast<std::size_t>(y * width + x)] =
          drawn.pixel(sx, sy) != empty.pixel(sx, sy);
    }
  }
  return sprite;
}

// The box every balloon, its string and a crate's window fit in, around the cell's centre.
Sprite cellSprite(const Bitmap& drawn, const Bitmap& empty, const CellGrid& grid, int column) {
  // Every cell lies on the top row (grid.firstY) and the column only moves x. For example, with r
  // = 10 the box starts 12 left and 16 above the centre and is 25 wide and 39 tall, reaching 22
  // rows below the centre to take in the string.
  const int r = grid.radius;
  return difference(drawn, empty, grid.firstX + grid.pitch * column, grid.firstY, -(r + 2),
                    -(r + 6), 2 * r + 5, 2 * r + 19);
}

// x and y are the top-left corner of the first glyph on each plate, height its rows, gap the
// columns between glyphs, and width every glyph's width except a thin 1.
struct GlyphPlace {
  int x, y, height, gap;
  bool thinOne;  // the thin font's 1 is 4 pixels wide, its other digits 6
  int width;
};
// Where the numbers 12345 and 67890 stand in the digit plates.
constexpr std::array<GlyphPlace, GLYPH_SET_COUNT> GLYPH_PLACES{{
    {ANCHOR_X + 158, ANCHOR_Y - 342, 9, 2, false, 12},
    {ANCHOR_X + 174, ANCHOR_Y - 309, 12, 2, true, 6},
    {ANCHOR_X + 270, ANCHOR_Y - 111, 10, 2, false, 6},
    {ANCHOR_X + 362, ANCHOR_Y - 113, 13, 2, false, 8},
    {ANCHOR_X - 170, ANCHOR_Y - 165, 12, 2, true, 6},
    {ANCHOR_X - 216, ANCHOR_Y - 90, 7, 1, false, 5},
}};
// The other artwork draws the game's numbers in squared fonts (the thin one 7 wide, its 1 too;
// the scoreboard's 10 wide) and its lettering bold, one column wider, into the gap.
constexpr std::array<GlyphPlace, GLYPH_SET_COUNT> ALT_GLYPH_PLACES{{
    {ANCHOR_X + 158, ANCHOR_Y - 342, 9, 2, false, 10},
    {ANCHOR_X + 174, ANCHOR_Y - 309, 12, 2, false, 7},
    GLYPH_PLACES[GLYPHS_SIDE_GAMES],
    GLYPH_PLACES[GLYPHS_SIDE_BEST],
    {ANCHOR_X - 170, ANCHOR_Y - 165, 12, 2, false, 7},
    {ANCHOR_X - 216, ANCHOR_Y - 90, 7, 0, false, 6},
}};

GlyphSet cutGlyphs(const GlyphPlace& place, const Bitmap& first, const Bitmap& second) {
  GlyphSet set;
  set.gap = place.gap;
  // Both plates carry their digits at the same place, and each glyph is stored at its own value,
  // so the '0' that ends "67890" goes to digits[0].
  for (const auto& [plate, digits] : {std::pair{&first, "12345"}, std::pair{&second, "67890"}}) {
    int x = place.x;
    for (const char* d = digits; *d; ++d) {
      // Example with thinOne, width 6 and gap 2, starting at X: '1' is 4 wide at X, '2' at X + 6,
      // '3' at X + 14, '4' at X + 22 and '5' at X + 30; the second plate's '6' starts again at X.
      const int width = place.thinOne && *d == '1' ? 4 : place.width;
      set.digits[static_cast<std::size_t>(*d - '0')] = cut(*plate, x, place.y, width, place.height);
      x += width + place.gap;
    }
  }
  return set;
}

}  // namespace

const std::vector<std::string>& plateNames() {
  // Built once on first call; cutArtwork reads these same names by hand.
  static const std::vector<std::string> names{"play-ordinary",
                                              "play-facebook",
                                              "result-ordinary-groups",
                                              "result-ordinary-clear",
                                              "result-facebook-groups",
                                              "result-facebook-clear",
                                              "balloons-large",
                                              "balloons-small",
                                              "sand-bag",
                                              "digits-a",
                                              "digits-b",
                                              "hot-play-again"};
  return names;
}

std::string plateName(Artwork artwork, const std::string& name) {
  // Only the ALT artwork changes the name; every other value keeps it as given.
  return artwork == Artwork::ALT ? "alt-" + name : name;
}

PracticeArtwork cutArtwork(const PlateReader& readPlate, Artwork artwork) {
  // Every plate read below goes through plateName, so the whole set comes from one artwork.
  const auto plate = [&](const std::string& name) {
    return decodePlate(readPlate, plateName(artwork, name));
  };
  PracticeArtwork art;
  art.playScreen = {plate("play-ordinary"), plate("play-facebook")};
  art.resultScreen[0] = {plate("result-ordinary-groups"), plate("result-ordinary-clear")};
  art.resultScreen[1] = {plate("result-facebook-groups"), plate("result-facebook-clear")};
  // A reference into `art` itself; this play screen shows no balloons, which makes it the
  // background every balloon and crate is compared against.
  const Bitmap& empty = art.playScreen[0];
  for (const BalloonSize size : {BalloonSize::LARGE, BalloonSize::SMALL}) {
    // Index 0 is the large size and 1 the small one, matching the size-indexed arrays in
    // PracticeArtwork.
    const std::size_t s = size == BalloonSize::SMALL ? 1 : 0;
    const Bitmap drawn = plate(s == 1 ? "balloons-small" : "balloons-large");
    // The plate's top row holds the colours 1-5 in order, then a crate.
    for (int colour = 1; colour <= 5; ++colour) {
      // Slots 1-5 receive the colours, so slot 0 of each balloons array stays a default Sprite.
      art.balloons[s][static_cast<std::size_t>(colour)] =
          cellSprite(drawn, empty, gridOf(size), colour - 1);
    }
    // The crate sits in the sixth cell of the plate's top row, column index 5.
    art.crates[s] = cellSprite(drawn, empty, gridOf(size), 5);
  }
  // The plate's one sand bag lies where seed 1 puts it on a given board.
  PracticeOptions one;
  // When the 49-character board text is valid, newGame skips dealBoard, so the bag's position
  // comes from seed 1's first draws in placeItems.
  one.seed = 1;
  one.items = 1;
  one.board = std::string(49, '0');
  // front() needs one item, and with options.items set to 1 placeItems always keeps its first try,
  // since no earlier item can be too close.
  const ScreenPoint bag = PracticeGame(one).items().front();
  // The item point is the bag's top-left corner, the same corner drawItems later blits it to.
  art.sandBag = cut(plate("sand-bag"), bag.x, bag.y, SAND_BAG_WIDTH, SAND_BAG_HEIGHT);
  const Bitmap first = plate("digits-a"), second = plate("digits-b");
  for (std::size_t id = 0; id < GLYPH_SET_COUNT; ++id) {
    // The ALT artwork reuses the ordinary places for the two side fields and changes the others.
    const auto& places = artwork == Artwork::ALT ? ALT_GLYPH_PLACES : GLYPH_PLACES;
    art.glyphs[id] = cutGlyphs(places[id], first, second);
  }
  // Cut and later drawn back at the same corner, so the lit button replaces the plain one exactly.
  art.litPlayAgain = cut(plate("hot-play-again"), PLAY_AGAIN_LEFT, PLAY_AGAIN_TOP, PLAY_AGAIN_WIDTH,
                         PLAY_AGAIN_HEIGHT);
  return art;
}

}  // namespace vantro::practice

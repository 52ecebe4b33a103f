/*
 * Builds canvas frames from the cut artwork. Each frame starts as a copy of the screenshot for the
 * game's layout and screen, takes sprites for board pieces and sand bags, and has its number
 * fields repainted with glyphs. drawPlayFrame and drawResultFrame take the numbers as FrameNumbers
 * so an animation can show numbers other than the game's, while drawFrame uses stillNumbers for
 * the game as it stands. The order of drawing is fixed: sand bags go over the board, the dashboard
 * over both, and the result card last.
 */
#include "practice_frame.h"

#include <string>

namespace vantro::practice {
namespace {

void blit(Bitmap& frame, const Bitmap& piece, int left, int top) {
  // Copies every pixel of the piece, background included, at no offset.
  for (int y = 0; y < piece.height(); ++y) {
    for (int x = 0; x < piece.width(); ++x) frame.setPixel(left + x, top + y, piece.pixel(x, y));
  }
}

void blit(Bitmap& frame, const Sprite& sprite, int px, int py) {
  const int width = sprite.pixels.width();
  for (int y = 0; y < sprite.pixels.height(); ++y) {
    for (int x = 0; x < width; ++x) {
      // Only pixels set in the mask are written; the rest leave the frame as it was.
      if (sprite.opaque[static_cast<std::size_t>(y * width + x)]) {
        frame.setPixel(px + sprite.offsetX + x, py + sprite.offsetY + y, sprite.pixels.pixel(x, y));
      }
    }
  }
}

void fill(Bitmap& frame, int left, int top, int width, int height, std::uint32_t colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) frame.setPixel(x, y, colour);
  }
}

// A number in place of the 0 the screenshot shows there. The field is first painted with the
// background just left of the number (every field stands on a plain colour), `clearWidth` wide.
void drawNumber(Bitmap& frame, const GlyphSet& glyphs, std::int64_t value, int x, int y,
                int clearWidth) {
  const int height = glyphs.digits[0].height();
  // The colour is sampled before any digit is drawn; a clearWidth of 0 clears nothing, since the
  // dashboard's displays are filled by drawDashboard first.
  fill(frame, x, y, clearWidth, height, frame.pixel(x - 1, y));
  // Digits go left to right, each advancing by its glyph's width plus the gap: 305 with 12-wide
  // glyphs and a gap of 2 puts '3' at x, '0' at x + 14 and '5' at x + 28.
  for (const char digit : std::to_string(value)) {
    const Bitmap& glyph = glyphs.digits[static_cast<std::size_t>(digit - '0')];
    blit(frame, glyph, x, y);
    x += glyph.width() + glyphs.gap;
  }
}

void drawDashboard(Bitmap& frame, const PracticeGame& game, const PracticeArtwork& art,
                   const FrameNumbers& numbers) {
  const int X = ANCHOR_X, Y = ANCHOR_Y;
  // The Facebook layout places both displays differently, so each layout has its own fill boxes
  // and number positions.
  const bool facebook = game.options().layout == Layout::FACEBOOK;
  // Each display is cleared inside its one-pixel edge.
  if (facebook) {
    // Each fill takes its colour from its own top-left pixel, and the number that follows clears
    // nothing more.
    fill(frame, X + 151, Y - 351, 123, 29, frame.pixel(X + 151, Y - 351));
    drawNumber(frame, art.glyphs[GLYPHS_SCORE_DISPLAY], numbers.score, X + 160, Y - 341, 0);
    fill(frame, X + 73, Y - 319, 105, 27, frame.pixel(X + 73, Y - 319));
    drawNumber(frame, art.glyphs[GLYPHS_TOKEN_DISPLAY], numbers.tokens, X + 80, Y - 312, 0);
  } else {
    fill(frame, X + 149, Y - 357, 121, 39, frame.pixel(X + 149, Y - 357));
    drawNumber(frame, art.glyphs[GLYPHS_SCORE_DISPLAY], numbers.score, X + 158, Y - 342, 0);
    fill(frame, X + 167, Y - 315, 97, 25, frame.pixel(X + 167, Y - 315));
    drawNumber(frame, art.glyphs[GLYPHS_TOKEN_DISPLAY], numbers.tokens, X + 174, Y - 309, 0);
  }
  // The side fields are cleared 56 and 150 wide from the colour just left of each.
  drawNumber(frame, art.glyphs[GLYPHS_SIDE_GAMES], numbers.games, X + 270, Y - 111, 56);
  drawNumber(frame, art.glyphs[GLYPHS_SIDE_BEST], numbers.best, X + 362, Y - 113, 150);
}

void drawPiece(Bitmap& frame, const PracticeGame& game, const PracticeArtwork& art,
               const PlacedPiece& piece) {
  // Index 0 for large artwork and 1 for small, as in cutArtwork.
  const std::size_t size = game.options().size == BalloonSize::SMALL ? 1 : 0;
  // A crate is checked before the colour; an empty cell or one with a colour outside 1-5 draws
  // nothing.
  if (piece.cell.isObject)
    blit(frame, art.crates[size], piece.x, piece.y);
  else if (piece.cell.colour >= 1 && piece.cell.colour <= 5) {
    blit(frame, art.balloons[size][static_cast<std::size_t>(piece.cell.colour)], piece.x, piece.y);
  }
}

void drawBoard(Bitmap& frame, const PracticeGame& game, const PracticeArtwork& art) {
  const CellGrid& grid = gridOf(game.options().size);
  // Row by row from the top: a balloon covers the string of the one above, as on the page.
  for (int i = 0; i < BOARD_CELLS; ++i) {
    // Cell i stands in column i % BOARD_COLUMNS and row i / BOARD_COLUMNS, drawn at that cell's
    // centre.
    const int cx = grid.firstX + grid.pitch * (i % BOARD_COLUMNS);
    const int cy = grid.firstY + grid.pitch * (i / BOARD_COLUMNS);
    drawPiece(frame, game, art, {game.board()[static_cast<std::size_t>(i)], cx, cy});
  }
}

void drawItems(Bitmap& frame, const PracticeGame& game, const PracticeArtwork& art) {
  // Each item's point is its bag's top-left corner, matching where the bag was cut.
  for (const ScreenPoint& item : game.items()) blit(frame, art.sandBag, item.x, item.y);
}

void drawResultCard(Bitmap& frame, const PracticeGame& game, const PracticeArtwork& art,
                    const FrameNumbers& numbers) {
  const int X = ANCHOR_X, Y = ANCHOR_Y;
  // Only the ordinary layout's card shows the score and tokens; games and best appear on either
  // card, taken from the game itself rather than from `numbers`.
  if (game.options().layout == Layout::ORDINARY) {
    drawNumber(frame, art.glyphs[GLYPHS_CARD_NUMBERS], numbers.cardScore, X - 170, Y - 165, 200);
    drawNumber(frame, art.glyphs[GLYPHS_CARD_NUMBERS], numbers.cardTokens, X - 180, Y - 140, 200);
  }
  drawNumber(frame, art.glyphs[GLYPHS_CARD_LETTERING], game.games(), X - 216, Y - 90, 120);
  drawNumber(frame, art.glyphs[GLYPHS_CARD_LETTERING], game.best(), X - 228, Y - 76, 120);
  // The lit button is pasted over the plain one while the pointer rests on it.
  if (game.playAgainLit()) blit(frame, art.litPlayAgain, PLAY_AGAIN_LEFT, PLAY_AGAIN_TOP);
}

}  // namespace

FrameNumbers stillNumbers(const PracticeGame& game) {
  // The card's score and tokens are the game's own score and tokens.
  return {game.score(), game.tokens(), game.games(), game.best(), game.score(), game.tokens()};
}

Bitmap drawPlayFrame(const PracticeGame& game, const PracticeArtwork& art,
                     const FrameNumbers& numbers, const std::vector<PlacedPiece>* pieces) {
  const std::size_t layout = game.options().layout == Layout::FACEBOOK ? 1 : 0;
  // A copy, so the stored screenshot is never drawn on.
  Bitmap frame = art.playScreen[layout];
  if (pieces) {
    // Given pieces replace the board entirely, so the game's board is not drawn under a moving
    // picture.
    for (const PlacedPiece& piece : *pieces) drawPiece(frame, game, art, piece);
  } else {
    drawBoard(frame, game, art);
  }
  drawItems(frame, game, art);
  drawDashboard(frame, game, art, numbers);
  return frame;
}

Bitmap drawResultFrame(const PracticeGame& game, const PracticeArtwork& art,
                       const FrameNumbers& numbers) {
  const std::size_t layout = game.options().layout == Layout::FACEBOOK ? 1 : 0;
  // The card hides the whole board; the sand bags above it stay.
  Bitmap frame = art.resultScreen[layout][game.cleared() ? 1 : 0];
  drawItems(frame, game, art);
  drawDashboard(frame, game, art, numbers);
  drawResultCard(frame, game, art, numbers);
  return frame;
}

Bitmap drawFrame(const PracticeGame& game, const PracticeArtwork& art) {
  // The screen decides the picture; the numbers are always the game's current ones.
  return game.screen() == Screen::RESULT ? drawResultFrame(game, art, stillNumbers(game))
                                         : drawPlayFrame(game, art, stillNumbers(game));
}

}  // namespace vantro::practice

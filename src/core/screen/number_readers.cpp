#include "core/screen/number_readers.h"

#include "core/ocr/glyph_shapes.h"
#include "core/ocr/parse_number.h"
#include "core/screen/digit_fitter.h"
#include "core/screen/smoothed_text.h"

namespace vantro {

using namespace layout;

namespace {
constexpr int GLYPH_GAP = 1;
constexpr bool TIGHTEN_GLYPHS = true;
}  // namespace

std::string RecogTextReader::readText(int font, const Rect& rect, std::uint32_t textColour,
                                      std::uint32_t otherColour, int tolerance) {
  if (!capture_.smoothed()) {
    recog_.setContext(capture_.windowSnapshot(), font);
    return recog_.readText(rect, textColour, otherColour, tolerance, GLYPH_GAP, TIGHTEN_GLYPHS);
  }
  // Drawn this small, two digits may run together into one that exists (98765432 read as
  // 9876543 at 90 %): the glyphs are fitted as the capture drew them, and a number that no row
  // of glyphs fits clearly best is not read rather than misread into the statistics.
  if (capture_.digitsMerge()) {
    const std::optional<FontSection> section = glyphPatternTable().section(font);
    if (!section) return {};
    return surelyRead(fitDigits(capture_.windowSnapshot(), rect, textColour, digitShapes(*section),
                                capture_.gameScale()));
  }
  // Brought back from another scale, the digits are told from their panel by contrast.
  Bitmap crisp = capture_.windowSnapshot();
  sharpenText(crisp, rect, textColour);
  recog_.setContext(crisp, font);
  const std::string text =
      recog_.readText(rect, textColour, otherColour, tolerance, GLYPH_GAP, TIGHTEN_GLYPHS);
  // A glyph that matches no pattern there means strokes ran together: the number is not
  // guessed from the glyphs that were left (at 67 % 98765432 read as 7), it reads as none.
  if (text.find_first_not_of("0123456789") != std::string::npos) return {};
  return text;
}

NumberReaders::NumberReaders(DigitTextReader& reader, const LocatedGame& game,
                             const WindowChoiceRecords& window)
    : reader_(reader), game_(game), window_(window) {}

std::int32_t NumberReaders::readAt(const NumberPlace& place) {
  return parseNumber(reader_.readText(place.font, place.rect.at(game_.anchor), place.textColour,
                                      place.otherColour, place.tolerance));
}

// A result of 0 sends the reader on to its next place, so a real 0 costs every attempt.
std::int32_t NumberReaders::readTokensWon() {
  std::int32_t tokens = 0;
  if (window_.facebookHost) {
    tokens = readAt(TOKENS_FACEBOOK);
  } else {
    tokens = readAt(TOKENS_WHITE);
    if (tokens == 0) tokens = readAt(TOKENS_GREEN);
  }
  if (tokens == 0) tokens = readAt(TOKENS_DARK_ON_LIGHT);
  return tokens;
}

std::int32_t NumberReaders::readScore() {
  if (window_.facebookHost) return readAt(SCORE_FACEBOOK);
  const std::int32_t score = readAt(SCORE_WHITE);
  return score != 0 ? score : readAt(SCORE_GREEN);
}

}  // namespace vantro

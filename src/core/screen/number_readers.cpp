/*
 * Reads the result screen's numbers: each place is set at the game anchor, its text read and
 * parsed, and the places are tried in a fixed order while they give 0. The text comes from the
 * capture's current window picture, so a read or retake must come first.
 */
#include "core/screen/number_readers.h"

#include "core/ocr/parse_number.h"
#include "core/screen/scaled_digits.h"

namespace vantro {

using namespace layout;

std::string RecogTextReader::readText(int font, const Rect& rect, std::uint32_t textColour,
                                      std::uint32_t otherColour, int tolerance) {
  // A picture brought back from a scale goes to the scale-aware reader, which returns nothing
  // rather than a guess.
  if (!capture_.smoothed()) {
    recog_.setContext(capture_.windowSnapshot(), font);
    return recog_.readText(rect, textColour, otherColour, tolerance, DIGIT_GLYPH_GAP,
                           DIGIT_GLYPHS_TIGHTENED);
  }
  return readBroughtBackDigits(capture_.windowSnapshot(),
                               {font, rect, textColour, otherColour, tolerance}, recog_.patterns(),
                               capture_.gameScale());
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
  // Both hosts end on the dark-on-light place: a Facebook read gets two tries, any other gets
  // three.
  if (tokens == 0) tokens = readAt(TOKENS_DARK_ON_LIGHT);
  return tokens;
}

std::int32_t NumberReaders::readScore() {
  // A Facebook score has one place only, so its 0 is final.
  if (window_.facebookHost) return readAt(SCORE_FACEBOOK);
  const std::int32_t score = readAt(SCORE_WHITE);
  return score != 0 ? score : readAt(SCORE_GREEN);
}

}  // namespace vantro

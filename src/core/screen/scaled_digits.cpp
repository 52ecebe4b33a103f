#include "core/screen/scaled_digits.h"

#include <optional>

#include "core/ocr/glyph_shapes.h"
#include "core/ocr/text_recog.h"
#include "core/screen/digit_fitter.h"
#include "core/screen/game_scale_finder.h"
#include "core/screen/smoothed_text.h"

namespace vantro {

std::string readBroughtBackDigits(const Bitmap& gamePicture, const DigitLine& line,
                                  const PatternTable& patterns, const GameScale& scale) {
  // Drawn this small, two digits may run together into one that exists (98765432 read as
  // 9876543 at 90 %): the glyphs are fitted as the capture drew them, and a number that no row
  // of glyphs fits clearly best is not read rather than misread into the statistics.
  if (smoothedRuleAt(scale.factor).digitsMerge) {
    const std::optional<FontSection> section = patterns.section(line.font);
    if (!section) return {};
    return surelyRead(
        fitDigits(gamePicture, line.rect, line.textColour, digitShapes(*section), scale));
  }
  // Otherwise the digits are told from their panel by contrast.
  Bitmap crisp = gamePicture;
  sharpenText(crisp, line.rect, line.textColour);
  TextRecog recog(patterns);
  recog.setContext(crisp, line.font);
  const std::string text = recog.readText(line.rect, line.textColour, line.otherColour,
                                          line.tolerance, DIGIT_GLYPH_GAP, DIGIT_GLYPHS_TIGHTENED);
  // A glyph that matches no pattern there means strokes ran together: the number is not
  // guessed from the glyphs that were left (at 67 % 98765432 read as 7), it reads as none.
  if (text.find_first_not_of("0123456789") != std::string::npos) return {};
  return text;
}

}  // namespace vantro

#include "core/teach/digit_teacher.h"

#include <optional>
#include <vector>

#include "core/ocr/glyph_codes.h"
#include "core/ocr/glyph_matcher.h"
#include "core/ocr/parse_number.h"
#include "core/ocr/pattern_table.h"
#include "core/ocr/text_recog.h"
#include "core/screen/game_layout.h"
#include "core/screen/game_scale.h"
#include "core/screen/scaled_digits.h"
#include "core/teach/screen_facts.h"

namespace vantro {

namespace {

struct NumberSpot {
  const char* name;
  layout::NumberPlace place;
  bool isScore;
};

// Every place a reader of that layout may find the number in.
std::vector<NumberSpot> spotsFor(bool facebook) {
  using namespace layout;
  if (facebook) {
    return {{"score", SCORE_FACEBOOK, true},
            {"tokens", TOKENS_FACEBOOK, false},
            {"tokens (dark on light)", TOKENS_DARK_ON_LIGHT, false}};
  }
  return {{"score", SCORE_WHITE, true},
          {"score on the scoreboard", SCORE_GREEN, true},
          {"tokens", TOKENS_WHITE, false},
          {"tokens on the scoreboard", TOKENS_GREEN, false},
          {"tokens (dark on light)", TOKENS_DARK_ON_LIGHT, false}};
}

std::vector<ReadGlyph> glyphsAt(const Bitmap& capture, ScreenPoint anchor,
                                const layout::NumberPlace& place, const PatternTable& table) {
  TextRecog recog(table);
  recog.setContext(capture, place.font);
  std::vector<ReadGlyph> glyphs =
      recog.readGlyphs(place.rect.at(anchor), place.textColour, place.otherColour, place.tolerance,
                       DIGIT_GLYPH_GAP, DIGIT_GLYPHS_TIGHTENED);
  std::erase_if(glyphs, [](const ReadGlyph& g) { return g.description.empty(); });
  return glyphs;
}

std::string readAt(const Bitmap& capture, ScreenPoint anchor, const layout::NumberPlace& place,
                   const PatternTable& table) {
  TextRecog recog(table);
  recog.setContext(capture, place.font);
  return recog.readText(place.rect.at(anchor), place.textColour, place.otherColour, place.tolerance,
                        DIGIT_GLYPH_GAP, DIGIT_GLYPHS_TIGHTENED);
}

// What the patterns taught so far make of a glyph, on their own: a glyph that one of them reads
// as another digit contradicts what was typed.
std::optional<char> taughtReading(const GlyphDescription& description, std::int32_t font,
                                  const TaughtPatterns& taught) {
  const auto own = taught.byFont.find(font);
  const auto carried = glyphPatternTable().section(font);
  if (own == taught.byFont.end() || !carried) return std::nullopt;
  std::vector<std::int32_t> patterns;
  for (const auto& p : own->second) patterns.insert(patterns.end(), p.begin(), p.end());
  const FontSection section{font, carried->valueMismatchesAllowed, carried->rowMismatchesAllowed,
                            patterns};
  const char c = matchGlyph(description, section);
  if (c == '.') return std::nullopt;
  return c;
}

}  // namespace

DigitLesson teachDigits(const Bitmap& capture, ScreenPoint anchor, bool facebook,
                        std::int64_t typedScore, std::int64_t typedTokens, TaughtPatterns& patterns,
                        const std::optional<GameScale>& shownAt) {
  DigitLesson lesson;
  if (typedScore < 0 || typedTokens < 0) {
    lesson.message = "Type the score and the tokens as the result screen shows them.";
    return lesson;
  }
  TaughtPatterns next = patterns;
  const std::vector<std::int32_t> before = mergePatternTables(glyphPatternTable().values(), next);
  const PatternTable beforeTable(before);
  bool scoreSeen = false;
  bool tokensSeen = false;
  struct Used {
    NumberSpot spot;
    Bitmap picture;  // the capture, or a copy whose number is redrawn in the place's colours
  };
  std::vector<Used> used;
  // Learns from the glyphs of one spot; false, with the lesson's message, on a refusal.
  auto learnSpot = [&](const NumberSpot& spot, const std::vector<ReadGlyph>& glyphs,
                       const std::string& typed) {
    const auto range = glyphSizeRange(spot.place.font);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const ReadGlyph& g = glyphs[i];
      const int rows = g.box.height();
      const int width = g.box.width();
      if (range && (rows < range->minRows || rows > range->maxRows || width < range->minWidth ||
                    width > range->maxWidth)) {
        lesson.message = "Digit " + std::to_string(i + 1) + " of the " + spot.name + " is " +
                         std::to_string(rows) + " rows by " + std::to_string(width) +
                         " pixels, a size Vantro does not read in that place (" +
                         std::to_string(range->minRows) + " to " + std::to_string(range->maxRows) +
                         (shownAt ? " rows): drawn at " + std::to_string(shownAt->percent()) +
                                        " %, the digits cannot be learned; show the result "
                                        "screen at 100 % or larger."
                                  : " rows): check that the browser shows the game at its normal "
                                    "zoom.");
        return false;
      }
      if (const auto seen = taughtReading(g.description, spot.place.font, next);
          seen && *seen != typed[i]) {
        lesson.message = "Digit " + std::to_string(i + 1) + " of the " + spot.name +
                         " looks like the " + std::string(1, *seen) + " learned before, but " +
                         typed + " says " + std::string(1, typed[i]) +
                         ": check the numbers you typed (or the game draws these two digits "
                         "too much alike to tell apart).";
        return false;
      }
      if (g.character == typed[i]) continue;
      std::vector<std::int32_t> pattern = g.description;
      pattern.back() = characterCode(typed[i]);
      if (next.add(spot.place.font, std::move(pattern))) ++lesson.patternsAdded;
    }
    return true;
  };
  // Brought back from a scale, the digits' edges are blends of ink and panel that the place's
  // colours would cut into stray glyphs; contrast below finds them instead.
  for (const NumberSpot& spot : shownAt ? std::vector<NumberSpot>{} : spotsFor(facebook)) {
    const std::vector<ReadGlyph> glyphs = glyphsAt(capture, anchor, spot.place, beforeTable);
    if (glyphs.empty()) continue;
    const std::string typed = std::to_string(spot.isScore ? typedScore : typedTokens);
    if (glyphs.size() != typed.size()) {
      lesson.message = "The " + std::string(spot.name) + " shows " + std::to_string(glyphs.size()) +
                       " digits, but " + typed + " has " + std::to_string(typed.size()) +
                       ": type the numbers exactly as the result screen shows them.";
      return lesson;
    }
    if (!learnSpot(spot, glyphs, typed)) return lesson;
    (spot.isScore ? scoreSeen : tokensSeen) = true;
    used.push_back({spot, capture});
  }
  // A game that draws its numbers in colours of its own: the digits are what stands out from
  // the panel, lighter or darker. Only a spot that shows as many digits as were typed counts,
  // since contrast also finds whatever else lies in the places where this game shows nothing.
  for (const NumberSpot& spot : spotsFor(facebook)) {
    if (spot.isScore ? scoreSeen : tokensSeen) continue;
    const auto redrawn = inkByContrast(capture, spot.place.rect.at(anchor), spot.place.textColour,
                                       spot.place.otherColour);
    if (!redrawn) continue;
    const std::vector<ReadGlyph> glyphs = glyphsAt(*redrawn, anchor, spot.place, beforeTable);
    const std::string typed = std::to_string(spot.isScore ? typedScore : typedTokens);
    if (glyphs.size() != typed.size()) continue;
    if (!learnSpot(spot, glyphs, typed)) return lesson;
    (spot.isScore ? scoreSeen : tokensSeen) = true;
    used.push_back({spot, *redrawn});
  }
  if (!scoreSeen || !tokensSeen) {
    lesson.message = std::string("No ") + (scoreSeen ? "tokens" : "score") +
                     " found where the result screen shows it: bring up the result screen.";
    return lesson;
  }
  // Read every number back with the new patterns, as the readers will.
  const std::vector<std::int32_t> after = mergePatternTables(glyphPatternTable().values(), next);
  const PatternTable afterTable(after);
  for (const auto& [spot, picture] : used) {
    const std::string text = readAt(picture, anchor, spot.place, afterTable);
    const std::int64_t want = spot.isScore ? typedScore : typedTokens;
    if (text.find('.') != std::string::npos || parseNumber(text) != want) {
      lesson.message = "The " + std::string(spot.name) + " reads back as \"" + text +
                       "\" instead of " + std::to_string(want) +
                       ": two of its digits look too much alike to tell apart.";
      return lesson;
    }
  }
  // What was learned off a picture brought back from a scale must also read at that scale as
  // the result screen's readers read it (digits fitted where they run together).
  if (shownAt) {
    for (const auto& [spot, picture] : used) {
      const layout::NumberPlace& place = spot.place;
      const std::string text = readBroughtBackDigits(
          capture,
          {place.font, place.rect.at(anchor), place.textColour, place.otherColour, place.tolerance},
          afterTable, *shownAt);
      const std::int64_t want = spot.isScore ? typedScore : typedTokens;
      if (text.empty() || parseNumber(text) != want) {
        lesson.message = "Drawn at " + std::to_string(shownAt->percent()) + " %, the " +
                         std::string(spot.name) + " does not read surely as " +
                         std::to_string(want) +
                         ": show the result screen at 100 % or larger to teach its digits.";
        return lesson;
      }
    }
  }
  patterns = std::move(next);
  lesson.accepted = true;
  lesson.message = "Digits read back: score " + std::to_string(typedScore) + ", tokens " +
                   std::to_string(typedTokens) + " (" + std::to_string(lesson.patternsAdded) +
                   " new patterns).";
  return lesson;
}

}  // namespace vantro

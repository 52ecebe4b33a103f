/*
 * Tests NumberReaders against a scripted DigitTextReader that answers each rectangle with a preset
 * text and logs every request it gets. run() places each case's texts at its places' rectangles,
 * offset by ANCHOR, and calls readTokensWon or readScore. It then checks the number returned and
 * the exact order of places tried, including each attempt's font, rectangle, colours and
 * tolerance. The cases show when the readers move on to the next place and what a Facebook host
 * changes.
 */
#include "core/screen/number_readers.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace vantro {
namespace {

using namespace layout;

// Answers each place with a scripted text and records the places asked, in order.
class ScriptedReader final : public DigitTextReader {
 public:
  // The request is logged before the lookup, so places with no scripted text still count as
  // attempts; such a place answers an empty string.
  std::string readText(int font, const Rect& rect, std::uint32_t textColour,
                       std::uint32_t otherColour, int tolerance) override {
    asked.push_back({font, rect, textColour, otherColour, tolerance});
    const auto it = texts.find(key(rect));
    return it == texts.end() ? std::string() : it->second;
  }
  // std::map needs an ordering, and the tuple of the four edges gives one without Rect having an
  // operator<.
  static std::tuple<int, int, int, int> key(const Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
  }
  // One logged request, kept whole so run can check that each attempt used its own place's colours
  // and tolerance.
  struct Asked {
    int font;
    Rect rect;
    std::uint32_t text;
    std::uint32_t other;
    int tolerance;
  };
  std::map<std::tuple<int, int, int, int>, std::string> texts;
  std::vector<Asked> asked;
};

// Places are relative to the anchor; place.rect.at(ANCHOR) is the rectangle the reader is actually
// handed.
constexpr ScreenPoint ANCHOR{352, 400};

// shown: the texts scripted at places; expected: the number read; asked: the places that must be
// tried, in this order; facebook sets the host flag.
struct Case {
  const char* name;
  bool facebook;
  std::vector<std::pair<NumberPlace, std::string>> shown;
  std::int32_t expected;
  std::vector<NumberPlace> asked;
};

void run(const Case& c, bool tokens) {
  ScriptedReader reader;
  LocatedGame game;
  game.anchor = ANCHOR;
  WindowChoiceRecords window;
  window.facebookHost = c.facebook;
  for (const auto& [place, text] : c.shown)
    reader.texts[ScriptedReader::key(place.rect.at(ANCHOR))] = text;
  NumberReaders numbers(reader, game, window);
  EXPECT_EQ(tokens ? numbers.readTokensWon() : numbers.readScore(), c.expected) << c.name;
  // ASSERT here returns from run, so the index loop below never runs past either list; the
  // remaining cases still run.
  ASSERT_EQ(reader.asked.size(), c.asked.size()) << c.name;
  for (std::size_t i = 0; i < c.asked.size(); ++i) {
    const NumberPlace& want = c.asked[i];
    const auto& got = reader.asked[i];
    EXPECT_EQ(got.font, want.font) << c.name << " attempt " << i;
    EXPECT_EQ(got.rect, want.rect.at(ANCHOR)) << c.name << " attempt " << i;
    EXPECT_EQ(got.text, want.textColour) << c.name << " attempt " << i;
    EXPECT_EQ(got.other, want.otherColour) << c.name << " attempt " << i;
    EXPECT_EQ(got.tolerance, want.tolerance) << c.name << " attempt " << i;
  }
}

// A "0" read at the white place does not end the search, so all three places are tried. "1.5"
// gives 15, since the unrecognised glyph is dropped and the rest kept. On a Facebook host, the
// Facebook place comes first and dark on light second.
TEST(NumberReadersTest, TokensAttemptsInOrder) {
  const std::vector<Case> cases = {
      {"white tokens", false, {{TOKENS_WHITE, "12"}}, 12, {TOKENS_WHITE}},
      {"green after no white", false, {{TOKENS_GREEN, "7"}}, 7, {TOKENS_WHITE, TOKENS_GREEN}},
      {"dark on light last",
       false,
       {{TOKENS_DARK_ON_LIGHT, "3"}},
       3,
       {TOKENS_WHITE, TOKENS_GREEN, TOKENS_DARK_ON_LIGHT}},
      {"a real zero costs every attempt",
       false,
       {{TOKENS_WHITE, "0"}},
       0,
       {TOKENS_WHITE, TOKENS_GREEN, TOKENS_DARK_ON_LIGHT}},
      {"unrecognised glyph drops out", false, {{TOKENS_WHITE, "1.5"}}, 15, {TOKENS_WHITE}},
      {"facebook green", true, {{TOKENS_FACEBOOK, "40"}}, 40, {TOKENS_FACEBOOK}},
      {"facebook then dark on light",
       true,
       {{TOKENS_DARK_ON_LIGHT, ".."}},
       0,
       {TOKENS_FACEBOOK, TOKENS_DARK_ON_LIGHT}},
  };
  for (const auto& c : cases) run(c, true);
}

// "00" at the green place reads as 0 after two attempts. On a Facebook host, only the Facebook
// place is asked, even when it shows nothing.
TEST(NumberReadersTest, ScoreAttemptsInOrder) {
  const std::vector<Case> cases = {
      {"white score", false, {{SCORE_WHITE, "120"}}, 120, {SCORE_WHITE}},
      {"green after no white",
       false,
       {{SCORE_GREEN, "00"}, {SCORE_WHITE, ""}},
       0,
       {SCORE_WHITE, SCORE_GREEN}},
      {"green score", false, {{SCORE_GREEN, "2450"}}, 2450, {SCORE_WHITE, SCORE_GREEN}},
      {"facebook reads one place", true, {}, 0, {SCORE_FACEBOOK}},
      {"facebook score", true, {{SCORE_FACEBOOK, "985"}}, 985, {SCORE_FACEBOOK}},
  };
  for (const auto& c : cases) run(c, false);
}

}  // namespace
}  // namespace vantro

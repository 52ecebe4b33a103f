/*
 * Turns the command-line words into an Options value, checking each value as it is read and
 * throwing std::invalid_argument with a user-facing message on the first bad one. Numbers go
 * through one range-checked integer parser. Colours accept four names, a #RRGGBB form, or three
 * decimal channels that each go through the same parser. After the loop, help skips the checks
 * that both colours and at least one file were given.
 */
#include "options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "core/image/bitmap.h"

namespace vantro::describe_glyphs {

namespace {

// from_chars must consume the whole text, so '12x' and ' 12' fail, as do values outside low..high;
// '300' for --tolerance (0..255) throws.
long parseInteger(std::string_view text, std::string_view what, long low, long high) {
  long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end || value < low || value > high) {
    throw std::invalid_argument(std::string(what) + " must be a whole number from " +
                                std::to_string(low) + " to " + std::to_string(high) + ", not '" +
                                std::string(text) + "'");
  }
  return value;
}

std::uint8_t channel(std::string_view text, std::string_view option) {
  return static_cast<std::uint8_t>(parseInteger(text, std::string(option) + " channel", 0, 255));
}

// "R,G,B" in decimal, "#RRGGBB", or one of the colours the number readers use.
std::uint32_t parseColour(const std::string& text, std::string_view option) {
  if (text == "white") return rgb(255, 255, 255);
  if (text == "black") return rgb(0, 0, 0);
  if (text == "green") return rgb(196, 245, 98);
  if (text == "yellow") return rgb(255, 255, 0);
  // A # form that is not exactly six hex digits, such as '#12345g', falls through to the comma
  // check and is reported there.
  if (text.size() == 7 && text[0] == '#') {
    std::uint32_t rrggbb = 0;
    const auto [stop, error] = std::from_chars(text.data() + 1, text.data() + 7, rrggbb, 16);
    if (error == std::errc{} && stop == text.data() + 7) {
      // Each cast keeps only the low byte of its shift, so 0x1A2B3C gives channels 0x1A, 0x2B and
      // 0x3C.
      return rgb(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                 static_cast<std::uint8_t>(rrggbb));
    }
  }
  const auto first = text.find(',');
  const auto second = first == std::string::npos ? first : text.find(',', first + 1);
  // Exactly two commas are needed; none, one, or three or more give the format message.
  if (second == std::string::npos || text.find(',', second + 1) != std::string::npos) {
    throw std::invalid_argument(std::string(option) +
                                " wants R,G,B (e.g. 196,245,98), #RRGGBB, "
                                "white, black, green or yellow, not '" +
                                text + "'");
  }
  const std::string_view all(text);
  // Each of the three pieces is range-checked, and an empty piece, as in '1,,3', fails as not a
  // whole number.
  return rgb(channel(all.substr(0, first), option),
             channel(all.substr(first + 1, second - first - 1), option),
             channel(all.substr(second + 1), option));
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options options;
  bool haveText = false;
  bool haveOther = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The lambda consumes the next word by advancing i, so the for loop then skips it; the word
    // may itself start with '-'. An option given as the last word throws.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
      return args[++i];
    };
    if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--text-colour" || arg == "--text-color") {
      // Both spellings are reported as --text-colour in errors.
      options.textColour = parseColour(value(), "--text-colour");
      haveText = true;
    } else if (arg == "--other-colour" || arg == "--other-color") {
      options.otherColour = parseColour(value(), "--other-colour");
      haveOther = true;
    } else if (arg == "--tolerance") {
      options.tolerance = static_cast<int>(parseInteger(value(), "--tolerance", 0, 255));
    } else if (arg == "--gap") {
      options.gap = static_cast<int>(parseInteger(value(), "--gap", 0, 10000));
    } else if (arg == "--no-tighten") {
      options.tighten = false;
    } else if (arg == "--whole") {
      options.wholeFiles = true;
    } else if (arg == "--chars") {
      options.chars = value();
    } else if (arg == "--font") {
      // The font must be 1 or more; glyphsOf passes 0 to the reader when no font is given.
      options.fontId = static_cast<std::int32_t>(parseInteger(value(), "--font", 1, 1999999));
    } else if (arg == "--show") {
      options.show = true;
    } else if (arg.starts_with("-") && arg != "-") {
      throw std::invalid_argument("unknown option " + arg);
    } else {
      options.files.push_back(arg);
    }
  }
  // Help returns before the checks, so '--help' with nothing else succeeds; an unknown option
  // still throws during the loop.
  if (options.help) return options;
  if (!haveText || !haveOther) {
    throw std::invalid_argument("--text-colour and --other-colour are both needed");
  }
  if (options.files.empty()) throw std::invalid_argument("no glyph image given");
  return options;
}

// The text repeats the defaults set in Options (tolerance 0, gap 1, tightening on), so a change to
// one needs the other.
const char* usageText() {
  return R"(Usage: vantro-describe-glyphs --text-colour C --other-colour C [options] IMAGE.bmp...

Prints one pattern-table line per glyph: the run lengths of each row, 0 after each row, and
-1 (or the character's code) at the end, so that patterns for a font are made from captured
glyphs. Each image is read as a line of text, cut into glyphs at blank columns exactly as the
program's text reader cuts a rectangle of the game window.

Colours: R,G,B in decimal (e.g. 196,245,98), #RRGGBB, or white, black, green, yellow.

Options:
  --text-colour C     the colour of the text
  --other-colour C    the colour everything else is reduced to
  --tolerance N       per-channel difference still counted as text (default 0)
  --gap N             columns the scan moves on after a glyph, plus one (default 1)
  --no-tighten        keep the image's full height for every glyph (default: the glyph's rows;
                      the image's last row is never searched, so leave one blank row below)
  --whole             describe each image as one glyph as it stands (no cutting)
  --chars TEXT        the glyphs' characters in order over all images; prints their codes
                      ('0' = -9999, '1' to '9' = -1 to -9, other c = -c) in place of -1
  --font ID           also say what the program's own table reads each glyph as
  --show              draw each thresholded glyph ('#' text) above its line
  -h, --help          this text
)";
}

}  // namespace vantro::describe_glyphs

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantro::describe_glyphs {

struct Options {
  std::uint32_t textColour = 0;
  std::uint32_t otherColour = 0;
  int tolerance = 0;
  int gap = 1;
  bool tighten = true;
  bool wholeFiles = false;             // each file is one glyph, described as it stands
  std::optional<std::string> chars;    // the glyphs' characters, in order over all files
  std::optional<std::int32_t> fontId;  // also say what the program's table reads
  bool show = false;                   // draw each thresholded glyph
  bool help = false;
  std::vector<std::string> files;
};

// The options of a command line (without the program name); throws std::invalid_argument with a
// message for the user when they are not usable.
Options parseOptions(const std::vector<std::string>& args);

const char* usageText();

}  // namespace vantro::describe_glyphs

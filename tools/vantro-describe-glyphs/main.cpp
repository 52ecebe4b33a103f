// vantro-describe-glyphs: turns captured glyph images into lines of the glyph pattern table.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/guarded_main.h"
#include "core/image/bitmap_cut.h"
#include "core/image/cx_image.h"
#include "core/ocr/glyph_codes.h"
#include "core/ocr/glyph_matcher.h"
#include "core/ocr/text_recog.h"
#include "options.h"

namespace vantro::describe_glyphs {
namespace {

// One glyph ready to print: where it came from, its thresholded picture for --show and the size
// shown in the comment, and the description that becomes the table line.
struct Glyph {
  std::string source;  // file and place, for the comment
  Bitmap twoColour;
  GlyphDescription description;
};

// Returns nothing and reports to stderr when the file cannot be read; run then marks the exit
// status as failed but goes on with the other files.
std::optional<Bitmap> loadImage(const std::string& file) {
  CxImage image;
  if (!image.loadBmpFile(file)) {
    std::cerr << "vantro-describe-glyphs: cannot read " << file << ": "
              << (image.lastError().empty() ? "not a readable .bmp file" : image.lastError())
              << "\n";
    return std::nullopt;
  }
  return image.makeBitmap();
}

std::string place(const Rect& box) {
  return "x " + std::to_string(box.left) + "-" + std::to_string(box.right) + ", y " +
         std::to_string(box.top) + "-" + std::to_string(box.bottom);
}

// Copies the picture's bottom row within the glyph's columns into a one-row bitmap and thresholds
// it, giving true when any pixel there counts as text colour.
bool textInLastRow(const Bitmap& picture, const Rect& box, const Options& options) {
  Bitmap lastRow(box.right - box.left + 1, 1);
  for (int x = box.left; x <= box.right; ++x)
    lastRow.setPixel(x - box.left, 0, picture.pixel(x, picture.height() - 1));
  return TextRecog::thresholdBitmap(lastRow, options.textColour, options.otherColour,
                                    options.tolerance)
      .anyText;
}

// The glyphs of one image, cut as the text reader cuts the game window.
std::vector<Glyph> glyphsOf(const std::string& file, const Bitmap& picture,
                            const Options& options) {
  std::vector<Glyph> glyphs;
  const std::string name = std::filesystem::path(file).filename().string();
  // With --whole there is no cutting: the entire picture is one glyph, and its source is just the
  // file name.
  if (options.wholeFiles) {
    auto description = TextRecog::describeGlyphBitmap(picture, options.textColour,
                                                      options.otherColour, options.tolerance);
    if (!description) {
      std::cerr << "vantro-describe-glyphs: " << file << " holds no pixel of the text colour\n";
      return glyphs;
    }
    glyphs.push_back({name,
                      TextRecog::thresholdBitmap(picture, options.textColour, options.otherColour,
                                                 options.tolerance)
                          .bitmap,
                      std::move(*description)});
    return glyphs;
  }
  TextRecog recog;
  recog.setContext(picture, options.fontId.value_or(0));
  // Rect corners are inclusive here, so a 40 x 12 picture spans x 0..39 and y 0..11.
  const Rect whole{0, 0, picture.width() - 1, picture.height() - 1};
  const auto read = recog.readGlyphs(whole, options.textColour, options.otherColour,
                                     options.tolerance, options.gap, options.tighten);
  for (const ReadGlyph& glyph : read) {
    const std::string source = name + " " + place(glyph.box);
    // An empty description means the cut holds no text-colour pixel. That glyph is reported and
    // left out, so it takes no character from --chars.
    if (glyph.description.empty()) {
      std::cerr << "vantro-describe-glyphs: " << source << " holds no pixel of the text colour\n";
      continue;
    }
    if (options.tighten && textInLastRow(picture, glyph.box, options)) {
      std::cerr << "vantro-describe-glyphs: warning: " << source
                << " has text in the image's last row, which tightening never searches; leave a "
                   "blank row below the glyphs or use --no-tighten\n";
    }
    // The cut is thresholded on its own, so --show and the size in the comment match the glyph
    // box, not the whole image.
    const Bitmap cut =
        cutRegion(picture, glyph.box.left, glyph.box.top, glyph.box.right, glyph.box.bottom);
    glyphs.push_back(
        {source,
         TextRecog::thresholdBitmap(cut, options.textColour, options.otherColour, options.tolerance)
             .bitmap,
         glyph.description});
  }
  // Reported after the loop, so the per-glyph warnings come first. An image with no glyph adds
  // nothing but does not change the exit status.
  if (read.empty()) {
    std::cerr << "vantro-describe-glyphs: " << file
              << ": no glyph with a blank column on each side\n";
  }
  return glyphs;
}

// Every pixel not exactly equal to the other colour prints as '#', so any colour but otherColour
// counts as text.
void showGlyph(const Bitmap& twoColour, std::uint32_t otherColour) {
  for (int y = 0; y < twoColour.height(); ++y) {
    std::string row = "// ";
    for (int x = 0; x < twoColour.width(); ++x)
      row += twoColour.pixel(x, y) == otherColour ? '.' : '#';
    std::cout << row << "\n";
  }
}

int run(const Options& options) {
  std::vector<Glyph> glyphs;
  bool allRead = true;
  for (const std::string& file : options.files) {
    const std::optional<Bitmap> picture = loadImage(file);
    if (!picture) {
      allRead = false;
      continue;
    }
    for (Glyph& glyph : glyphsOf(file, *picture, options)) glyphs.push_back(std::move(glyph));
  }
  // --chars must give exactly one character per glyph over all files, counted after empty glyphs
  // were dropped; two images with 3 and 4 glyphs need 7 characters. On a mismatch nothing is
  // printed.
  if (options.chars && options.chars->size() != glyphs.size()) {
    std::cerr << "vantro-describe-glyphs: --chars gives " << options.chars->size()
              << " characters for " << glyphs.size() << " glyphs\n";
    return 1;
  }
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    if (options.show) showGlyph(glyph.twoColour, options.otherColour);
    std::optional<std::int32_t> code;
    // A stream rather than string concatenation: GCC 12 at -O3 reports a false -Wrestrict on
    // `"literal" + std::string&&`.
    std::ostringstream comment;
    comment << "  //";
    if (options.chars) {
      // Characters are taken byte by byte, so glyph i gets the i-th char of the string.
      const char ch = (*options.chars)[i];
      code = characterCode(ch);
      comment << " '" << ch << "'";
    }
    // Height comes before width, so a glyph 9 columns wide and 12 rows tall shows as 12x9.
    comment << " " << glyph.twoColour.height() << "x" << glyph.twoColour.width() << " "
            << glyph.source;
    if (options.fontId) {
      // Looked up for each glyph. A font id with no section in the table is noted on every line
      // rather than ending the run.
      const auto section = glyphPatternTable().section(*options.fontId);
      if (section) {
        comment << ", reads as '" << matchGlyph(glyph.description, *section) << "'";
      } else {
        comment << ", font " << *options.fontId << " has no patterns";
      }
    }
    std::cout << formatGlyphDescription(glyph.description, code) << comment.str() << "\n";
  }
  // An unreadable file makes the exit status 1 even though the glyphs of the other files were
  // printed.
  return allRead ? 0 : 1;
}

}  // namespace
}  // namespace vantro::describe_glyphs

namespace {

int mainBody(int argc, char** argv) {
  using namespace vantro::describe_glyphs;
  Options options;
  try {
    // argv[0] is left out, as parseOptions expects. A parse error exits with 2, apart from run's 1
    // for a failed file or a count mismatch.
    options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "vantro-describe-glyphs: " << error.what() << "\n"
              << "Try 'vantro-describe-glyphs --help'.\n";
    return 2;
  }
  // Parsing returns before its colour and file checks when help was asked for, so --help alone
  // reaches this point.
  if (options.help) {
    std::cout << usageText();
    return 0;
  }
  return run(options);
}

}  // namespace

int main(int argc, char** argv) {
  return vantro::runGuarded("vantro-describe-glyphs", [&] { return mainBody(argc, argv); });
}

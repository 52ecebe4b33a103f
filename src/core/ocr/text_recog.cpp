/*
 * Reads digit glyphs off a picture. A rectangle is thresholded into two colours and cut into glyph
 * boxes at blank columns. Each box is then cut again from the picture, thresholded alone,
 * described and matched against the selected font's patterns. setContext must come first, since
 * readGlyphs returns nothing without a picture; a missing font section or a box with no text pixel
 * yields '.'.
 */
#include "core/ocr/text_recog.h"

#include <cstdlib>

#include "core/image/bitmap_cut.h"
#include "core/image/cx_image.h"
#include "core/ocr/glyph_cutter.h"
#include "core/ocr/glyph_matcher.h"

namespace vantro {

namespace {

bool withinTolerance(std::uint8_t value, std::uint8_t target, int tolerance) {
  // Widening to int keeps the difference signed: value 10 and target 250 give 240, not a wrapped
  // byte.
  return std::abs(int{value} - int{target}) <= tolerance;
}

bool isOfColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint32_t colour,
                int tolerance) {
  return withinTolerance(red, redOf(colour), tolerance) &&
         withinTolerance(green, greenOf(colour), tolerance) &&
         withinTolerance(blue, blueOf(colour), tolerance);
}

}  // namespace

void TextRecog::setContext(const Bitmap& picture, std::int32_t fontId) {
  picture_ = &picture;
  fontId_ = fontId;
}

TwoColourBitmap TextRecog::thresholdBitmap(const Bitmap& bitmap, std::uint32_t textColour,
                                           std::uint32_t otherColour, int tolerance) {
  CxImage image;
  // A bitmap the image cannot load gives an empty bitmap with anyText false.
  if (!image.createFromBitmap(bitmap)) return {};
  int textPixels = 0;
  // Indexed images go through the pixel colour calls; others are walked raw, three bytes per pixel
  // in blue, green, red order.
  if (image.isIndexed()) {
    for (long y = 0; y < image.height(); ++y) {
      for (long x = 0; x < image.width(); ++x) {
        const RgbQuad p = image.pixelColour(x, y);
        const bool text = isOfColour(p.red, p.green, p.blue, textColour, tolerance);
        textPixels += text ? 1 : 0;
        image.setPixelColour(x, y, text ? textColour : otherColour);
      }
    }
  } else {
    for (unsigned row = 0; row < static_cast<unsigned>(image.height()); ++row) {
      std::uint8_t* p = image.bits(row);
      for (int x = 0; x < image.width(); ++x, p += 3) {
        const bool text = isOfColour(p[2], p[1], p[0], textColour, tolerance);
        textPixels += text ? 1 : 0;
        const std::uint32_t colour = text ? textColour : otherColour;
        p[0] = blueOf(colour);
        p[1] = greenOf(colour);
        p[2] = redOf(colour);
      }
    }
  }
  // anyText counts only pixels matched to the text colour, so callers can tell an all-background
  // glyph apart.
  return {image.makeBitmap(), textPixels > 0};
}

std::optional<GlyphDescription> TextRecog::describeGlyphBitmap(const Bitmap& glyph,
                                                               std::uint32_t textColour,
                                                               std::uint32_t otherColour,
                                                               int tolerance) {
  const TwoColourBitmap twoColour = thresholdBitmap(glyph, textColour, otherColour, tolerance);
  // No text pixel means no description; callers read that as '.'.
  if (!twoColour.anyText) return std::nullopt;
  return describeGlyph(twoColour.bitmap, otherColour);
}

char TextRecog::recogniseDescription(const GlyphDescription& description) const {
  // The section is looked up for every glyph, so a font id with no section makes every glyph '.'.
  const std::optional<FontSection> section = patterns_->section(fontId_);
  if (!section) return '.';
  return matchGlyph(description, *section);
}

char TextRecog::recogniseGlyph(const Bitmap& glyph, std::uint32_t textColour,
                               std::uint32_t otherColour, int tolerance) const {
  const auto description = describeGlyphBitmap(glyph, textColour, otherColour, tolerance);
  return description ? recogniseDescription(*description) : '.';
}

std::vector<ReadGlyph> TextRecog::readGlyphs(const Rect& rect, std::uint32_t textColour,
                                             std::uint32_t otherColour, int tolerance, int gap,
                                             bool tighten) const {
  std::vector<ReadGlyph> glyphs;
  if (picture_ == nullptr) return glyphs;
  const TwoColourBitmap line =
      thresholdBitmap(cutRegion(*picture_, rect.left, rect.top, rect.right, rect.bottom),
                      textColour, otherColour, tolerance);
  // Glyph boxes come back in line coordinates and are shifted by the rectangle's top-left into
  // picture coordinates.
  for (const Rect& cut : cutGlyphs(line.bitmap, textColour, gap, tighten)) {
    ReadGlyph glyph;
    glyph.box = {rect.left + cut.left, rect.top + cut.top, rect.left + cut.right,
                 rect.top + cut.bottom};
    // Each glyph is cut afresh from the picture and thresholded on its own.
    const Bitmap capture =
        cutRegion(*picture_, glyph.box.left, glyph.box.top, glyph.box.right, glyph.box.bottom);
    // Thresholding each capture alone makes anyText reflect only that box; a box without text
    // keeps an empty description and '.'.
    if (auto description = describeGlyphBitmap(capture, textColour, otherColour, tolerance)) {
      glyph.description = std::move(*description);
      glyph.character = recogniseDescription(glyph.description);
    }
    glyphs.push_back(std::move(glyph));
  }
  return glyphs;
}

std::string TextRecog::readText(const Rect& rect, std::uint32_t textColour,
                                std::uint32_t otherColour, int tolerance, int gap,
                                bool tighten) const {
  std::string text;
  // Each glyph adds exactly one character, so the text is as long as the number of boxes cut.
  for (const ReadGlyph& glyph : readGlyphs(rect, textColour, otherColour, tolerance, gap, tighten))
    text += glyph.character;
  return text;
}

}  // namespace vantro

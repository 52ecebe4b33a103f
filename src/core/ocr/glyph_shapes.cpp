/*
 * Rebuilds digit bitmaps from a font section's run-length patterns. digitShapes splits the section
 * at each negative value and keeps the digits '0' to '9', and shapeOf expands each of those
 * patterns into rows of 0 and 1 ink.
 */
#include "core/ocr/glyph_shapes.h"

#include "core/ocr/glyph_codes.h"

namespace vantro {

namespace {

// Rows of runs, each starting with background: the cutter's box begins at a blank column.
bool shapeOf(std::span<const std::int32_t> values, GlyphShape& shape) {
  std::vector<std::vector<std::uint8_t>> rows(1);
  bool text = false;
  for (const std::int32_t v : values) {
    if (v == ROW_END) {
      // Every ROW_END opens a row, which leaves one empty row after the last; it is popped below.
      rows.emplace_back();
      text = false;
      continue;
    }
    // Runs alternate, starting with background, so a row of 2,3,1 gives 0,0,1,1,1,0.
    rows.back().insert(rows.back().end(), static_cast<std::size_t>(v), text ? 1 : 0);
    text = !text;
  }
  rows.pop_back();
  if (rows.empty() || rows.front().empty()) return false;
  shape.width = static_cast<int>(rows.front().size());
  shape.height = static_cast<int>(rows.size());
  for (const auto& row : rows) {
    // Rows of unequal width give no shape. The ink is row-major, width × height bytes.
    if (static_cast<int>(row.size()) != shape.width) return false;
    shape.ink.insert(shape.ink.end(), row.begin(), row.end());
  }
  return true;
}

}  // namespace

std::vector<GlyphShape> digitShapes(const FontSection& font) {
  std::vector<GlyphShape> shapes;
  const auto values = font.patterns;
  std::size_t start = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] >= 0) continue;
    GlyphShape shape;
    // start marks the first value after the previous pattern's negative terminator, which subspan
    // leaves out.
    shape.character = patternCharacter(values[i]);
    if (shape.character >= '0' && shape.character <= '9' &&
        shapeOf(values.subspan(start, i - start), shape))
      shapes.push_back(std::move(shape));
    start = i + 1;
  }
  return shapes;
}

}  // namespace vantro

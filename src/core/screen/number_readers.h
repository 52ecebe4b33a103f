#pragma once

#include <cstdint>
#include <string>

#include "core/common/geometry.h"
#include "core/ocr/text_recog.h"
#include "core/screen/game_layout.h"
#include "core/screen/game_screen_records.h"
#include "core/screen/screen_capture.h"

namespace vantro {

// Reads a line of digits inside a rectangle of the window picture: the glyph recogniser with the
// given font, gap 1 and tightening on. One character per glyph, '.' for one not recognised.
class DigitTextReader {
 public:
  virtual ~DigitTextReader() = default;
  virtual std::string readText(int font, const Rect& rect, std::uint32_t textColour,
                               std::uint32_t otherColour, int tolerance) = 0;
};

// The glyph recogniser reading the window picture of the current read.
class RecogTextReader final : public DigitTextReader {
 public:
  RecogTextReader(TextRecog& recog, const ScreenCapture& capture)
      : recog_(recog), capture_(capture) {}
  std::string readText(int font, const Rect& rect, std::uint32_t textColour,
                       std::uint32_t otherColour, int tolerance) override;

 private:
  TextRecog& recog_;
  const ScreenCapture& capture_;
};

// Reads the tokens won and the score off the game's result screen, trying the places where each
// layout prints them in a fixed order.
class NumberReaders {
 public:
  NumberReaders(DigitTextReader& reader, const LocatedGame& game,
                const WindowChoiceRecords& window);

  // 0 when nothing could be read.
  std::int32_t readTokensWon();
  std::int32_t readScore();

 private:
  std::int32_t readAt(const layout::NumberPlace& place);

  DigitTextReader& reader_;
  const LocatedGame& game_;
  const WindowChoiceRecords& window_;
};

}  // namespace vantro

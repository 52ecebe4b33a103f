#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/clock.h"
#include "core/ticker/ticker_choice.h"
#include "core/ticker/ticker_item.h"
#include "core/ticker/ticker_scroll.h"

namespace vantro {

// One showing of the news strip, from the parsed file to the moment no entry is left. The front
// end calls secondTick once a second and paintText on every scroll step (about every 150 ms),
// and shows its strip while isShown() holds.
//
// The first line is chosen at once with tick number 0, and the first second's tick uses 0 again,
// so an entry with count N stays until the tick numbered N, about N + 1 seconds. The clock is
// asked every second, so entries join and leave the line as their time windows open and close.
class TickerRun {
 public:
  TickerRun(std::vector<TickerItem> items, std::vector<std::string> categories, Clock& clock);

  // A line has been chosen and the run has not ended.
  bool isShown() const { return shown_; }
  // A second's choice found no entry: the strip goes away for good.
  bool hasEnded() const { return ended_; }

  void secondTick();
  const std::u32string& currentLine() const { return scroll_.line(); }
  // The text to draw now, given how many characters of the current line fit; moves a line that
  // does not fit on by one character.
  std::u32string paintText(std::size_t fit) { return scroll_.paintText(fit); }

 private:
  void choose();

  std::vector<TimedTickerItem> items_;  // the wanted ones, their times converted once
  Clock& clock_;
  TickerScroll scroll_;
  std::int32_t tickNumber_ = 0;
  bool shown_ = false;
  bool ended_ = false;
};

}  // namespace vantro

/*
 * Drives one showing of the strip: each choice asks the clock for the time, picks the line for the
 * current tick number and hands it, decoded, to the scroll, which keeps its position across lines.
 */
#include "core/ticker/ticker_run.h"

#include "core/ticker/ticker_choice.h"
#include "core/ticker/ticker_text.h"

namespace vantro {

TickerRun::TickerRun(std::vector<TickerItem> items, std::vector<std::string> categories,
                     Clock& clock)
    : items_(timedTickerItems(items, categories)), clock_(clock) {
  choose();
  shown_ = !scroll_.line().empty();
}

void TickerRun::secondTick() {
  // Once ended, the run never chooses again, even if a later time window would open.
  if (ended_) return;
  choose();
  if (scroll_.line().empty()) {
    ended_ = true;
    shown_ = false;
    return;
  }
  // A line chosen later than at the start shows the strip too.
  shown_ = true;
  ++tickNumber_;
}

void TickerRun::choose() {
  const std::string line = chooseTickerLine(items_, tickNumber_, clock_.calendarSeconds());
  scroll_.setLine(decodeTickerText(line));
}

}  // namespace vantro

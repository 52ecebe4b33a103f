/*
 * Builds each paint's text for a line, moving one character on each time the line does not fit.
 */
#include "core/ticker/ticker_scroll.h"

namespace vantro {

std::u32string TickerScroll::paintText(std::size_t fit) {
  if (fit >= line_.size()) return line_;
  if (scrollPos_ > line_.size()) scrollPos_ = 0;
  std::u32string tail = line_.substr(scrollPos_);
  if (tail.size() < fit) {
    tail += U" ... ";
    tail += line_;
  }
  ++scrollPos_;
  if (scrollPos_ >= line_.size()) scrollPos_ = 0;
  return tail;
}

}  // namespace vantro

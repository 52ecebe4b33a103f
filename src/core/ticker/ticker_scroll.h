#pragma once

#include <cstddef>
#include <string>

namespace vantro {

// The sideways movement of a line too long for the strip. Each paint draws the line from one
// character further on; once fewer characters than fit are left, " ... " and the line's start
// follow its end, and after as many paints as the line has characters it starts over.
class TickerScroll {
 public:
  // A new line keeps the position, so a line that changes while scrolled goes on where it was;
  // a line that became shorter than the position starts over from its beginning.
  void setLine(std::u32string line) { line_ = std::move(line); }
  const std::u32string& line() const { return line_; }

  // The text of one paint, given how many characters of the line fit into the strip. A line
  // that fits is drawn whole and stands still.
  std::u32string paintText(std::size_t fit);

 private:
  std::u32string line_;
  std::size_t scrollPos_ = 0;
};

}  // namespace vantro

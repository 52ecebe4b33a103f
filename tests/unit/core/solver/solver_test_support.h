#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/game/balloon.h"
#include "core/platform/clock.h"
#include "core/solver/board_text.h"

namespace vantro::test {

// A board from its seven rows, top row first ("1" to "5" colours, "0" empty, "o" object).
inline Board boardOf(const std::vector<const char*>& rows) {
  std::string text;
  for (const char* row : rows) text += row;
  std::string error;
  auto board = parseBoardText(text, error);
  EXPECT_TRUE(board.has_value()) << error;
  return board.value_or(Board{});
}

// Time that moves only when read: every tickCount() returns the current time and then advances
// it by `step` milliseconds. Safe to share with a search thread.
class SteppingClock final : public Clock {
 public:
  explicit SteppingClock(std::uint32_t step = 0, std::int64_t seconds = 1234567)
      : step_(step), seconds_(seconds) {}

  std::uint32_t tickCount() override { return now_.fetch_add(step_.load()); }
  std::int64_t calendarSeconds() override { return seconds_.load(); }
  void sleep(std::uint32_t milliseconds) override { now_.fetch_add(milliseconds); }

  void setStep(std::uint32_t step) { step_ = step; }
  std::uint32_t reads() const { return step_.load() == 0 ? 0 : now_.load() / step_.load(); }

 private:
  std::atomic<std::uint32_t> now_{1000};
  std::atomic<std::uint32_t> step_;
  std::atomic<std::int64_t> seconds_;
};

struct RandomBoardShape {
  int colours = 5;
  double emptyChance = 0.0;  // any cell, so boards may have gaps and empty top cells
  double objectChance = 0.0;
};

// A random board with its points on the text grid.
inline Board randomBoard(std::mt19937& generator, const RandomBoardShape& shape = {}) {
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  std::uniform_int_distribution<int> colour(1, shape.colours);
  Board board(static_cast<std::size_t>(BOARD_CELLS));
  for (int cell = 0; cell < BOARD_CELLS; ++cell) {
    balloon& record = board[static_cast<std::size_t>(cell)];
    record.point = textBoardPoint(cell);
    const double roll = chance(generator);
    if (roll < shape.objectChance) {
      record.isObject = true;
    } else if (roll >= shape.objectChance + shape.emptyChance) {
      record.colour = colour(generator);
    }
  }
  return board;
}

}  // namespace vantro::test

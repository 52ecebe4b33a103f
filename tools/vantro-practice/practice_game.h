#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/common/geometry.h"
#include "core/game/balloon.h"
#include "practice_options.h"
#include "practice_random.h"

namespace vantro::practice {

enum class Screen { PLAY, RESULT };

// What a press did.
enum class PressResult {
  POPPED,      // a group of two or more balloons
  TOOK_ITEM,   // a sand bag
  PLAY_AGAIN,  // a new game
  NOTHING,     // anything else: counted as a miss
};

// What the last pop moved, for a picture that follows it over time: each piece that stayed, by
// its cell before the pop, after its column rose and after the emptied columns closed; the cells
// that burst; and the numbers as the pop left them, before a game it finished was scored.
struct PopMotion {
  struct Piece {
    balloon cell;
    int from = 0, mid = 0, to = 0;
  };
  std::vector<Piece> pieces;
  std::vector<std::pair<int, balloon>> burst;
  std::int64_t score = 0, tokens = 0, games = 0, best = 0;
};

// The practice game's rules and state, as the page plays them: pops score n (n - 1) 5, balloons
// rise, columns whose top cell is empty close to the left, crates rise but never pop, a sand bag
// is worth 50, a clear board 500; the game ends when no group is left.
class PracticeGame {
 public:
  explicit PracticeGame(const PracticeOptions& options);

  // A press of the left button at a canvas point.
  PressResult press(int x, int y);
  // The pointer moved to a canvas point (or left the canvas: nullopt-like -1, -1). True when
  // what the screen shows changed (a button lit or went dark).
  bool hover(int x, int y);

  Screen screen() const { return screen_; }
  const Board& board() const { return board_; }
  // Top-left corners of the sand bags still on the board.
  const std::vector<ScreenPoint>& items() const { return items_; }
  std::int64_t score() const { return score_; }
  std::int64_t tokens() const { return tokens_; }
  std::int64_t games() const { return games_; }
  std::int64_t best() const { return best_; }
  bool cleared() const { return cleared_; }
  bool playAgainLit() const { return playAgainLit_; }
  std::int64_t misses() const { return misses_; }
  const PracticeOptions& options() const { return options_; }
  const PopMotion& lastPop() const { return lastPop_; }

  // The board as the page publishes it: 49 of 0-5, 'o' for a crate.
  std::string boardText() const;
  // The page's hook text, "screen=play;board=...;score=0;tokens=0;games=0", and the misses.
  std::string stateText() const;

 private:
  void newGame(const std::string& boardText);
  Board dealBoard();
  void placeItems();
  void finishGame();
  bool onPlayAgain(int x, int y) const;
  int cellAt(int x, int y) const;

  PracticeOptions options_;
  PracticeRandom random_;
  Board board_;
  std::vector<ScreenPoint> items_;
  Screen screen_ = Screen::PLAY;
  std::int64_t score_ = 0, tokens_ = 0, games_ = 0, best_ = 0, misses_ = 0;
  bool cleared_ = false;
  bool playAgainLit_ = false;
  PopMotion lastPop_;
};

}  // namespace vantro::practice

/*
 * Plays a practice copy of the balloon game: a board of balloons and crates, sand bags on the
 * screen, and the score, tokens, games, best and misses counts. newGame sets the board from text
 * or deals it from random_, which is seeded once from the options, and then places the items.
 * press takes a sand bag first, then pops a group of two or more with the shared board rules,
 * records how each piece moves in lastPop_ for animation, and finishes the game when no group is
 * left. On the result screen only the play-again area answers a press.
 */
#include "practice_game.h"

#include <algorithm>
#include <vector>

#include "core/game/board_rules.h"
#include "practice_geometry.h"

namespace vantro::practice {
namespace {

// In board text 'o' marks a crate and the digits 0-5 mark colours.
constexpr char CRATE_MARK = 'o';

bool validBoardText(const std::string& text) {
  // The text must be exactly BOARD_CELLS characters long; any other text, the "" that press passes
  // included, makes newGame deal a board.
  return text.size() == BOARD_CELLS && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '5') || c == CRATE_MARK;
         });
}

// The page's pop: the doomed cells empty and each column's remaining cells rise, closing any
// gap a given board had too; then the emptied columns close by the solver's rule.
void popDoomed(Board& board) {
  for (int column = 0; column < BOARD_COLUMNS; ++column) {
    std::vector<balloon> kept;
    for (int row = 0; row < BOARD_ROWS; ++row) {
      const balloon& cell = board[row * BOARD_COLUMNS + column];
      // Survivors are gathered from row 0 down and refilled from row 0, so they keep their order
      // and every gap closes toward row 0.
      if (!cell.doomed && (cell.isObject || cell.colour != COLOUR_NONE)) kept.push_back(cell);
    }
    for (int row = 0; row < BOARD_ROWS; ++row) {
      board[row * BOARD_COLUMNS + column] =
          row < static_cast<int>(kept.size()) ? kept[row] : balloon{};
    }
  }
  collapse(board);
}

bool emptyCell(const balloon& cell) {
  return !cell.isObject && cell.colour == COLOUR_NONE;
}
bool balloonCell(const balloon& cell) {
  return !cell.isObject && cell.colour >= 1 && cell.colour <= 5;
}

// Where each piece of `before` goes when `cells` pop, following the page's own steps (each
// column rises, then an empty column closes while a balloon still tops one to its right).
PopMotion followPop(const Board& before, const std::vector<int>& cells) {
  // `ids` follows where each starting cell's piece goes, with -1 for an empty place; it moves in
  // step with `board`.
  Board board = before;
  std::vector<int> ids(BOARD_CELLS);
  for (int i = 0; i < BOARD_CELLS; ++i) ids[static_cast<std::size_t>(i)] = i;
  for (const int i : cells) {
    board[static_cast<std::size_t>(i)] = balloon{};
    ids[static_cast<std::size_t>(i)] = -1;
  }
  const auto at = [](int row, int column) {
    return static_cast<std::size_t>(row * BOARD_COLUMNS + column);
  };
  for (int column = 0; column < BOARD_COLUMNS; ++column) {
    std::vector<std::pair<balloon, int>> kept;
    for (int row = 0; row < BOARD_ROWS; ++row) {
      if (!emptyCell(board[at(row, column)]))
        kept.emplace_back(board[at(row, column)], ids[at(row, column)]);
    }
    for (int row = 0; row < BOARD_ROWS; ++row) {
      const bool filled = row < static_cast<int>(kept.size());
      board[at(row, column)] = filled ? kept[static_cast<std::size_t>(row)].first : balloon{};
      ids[at(row, column)] = filled ? kept[static_cast<std::size_t>(row)].second : -1;
    }
  }
  // A snapshot after the columns rise and before any closes, giving each piece's middle position.
  const std::vector<int> risen = ids;
  // The column is not advanced after a shift, because another empty column may have moved into it.
  for (int column = 0; column < BOARD_COLUMNS;) {
    bool balloonToTheRight = false;
    for (int d = column + 1; d < BOARD_COLUMNS; ++d)
      balloonToTheRight = balloonToTheRight || balloonCell(board[at(0, d)]);
    // After rising, an empty top cell means an empty column; it closes only while some column to
    // its right has a balloon on top, so columns topped by crates alone never pull it closed.
    if (!emptyCell(board[at(0, column)]) || !balloonToTheRight) {
      ++column;
      continue;
    }
    for (int row = 0; row < BOARD_ROWS; ++row) {
      for (int d = column; d < BOARD_COLUMNS - 1; ++d) {
        board[at(row, d)] = board[at(row, d + 1)];
        ids[at(row, d)] = ids[at(row, d + 1)];
      }
      board[at(row, BOARD_COLUMNS - 1)] = balloon{};
      ids[at(row, BOARD_COLUMNS - 1)] = -1;
    }
  }
  PopMotion motion;
  const auto indexOf = [](const std::vector<int>& list, int id) {
    // Gives the place where an id now stands in the list.
    return static_cast<int>(std::find(list.begin(), list.end(), id) - list.begin());
  };
  for (int i = 0; i < BOARD_CELLS; ++i) {
    const balloon& cell = before[static_cast<std::size_t>(i)];
    if (std::find(cells.begin(), cells.end(), i) != cells.end()) {
      motion.burst.emplace_back(i, cell);
    } else if (!emptyCell(cell)) {
      // Each surviving piece keeps its starting cell, its cell after rising and its final cell;
      // empty cells get no entry.
      motion.pieces.push_back({cell, i, indexOf(risen, i), indexOf(ids, i)});
    }
  }
  return motion;
}

}  // namespace

PracticeGame::PracticeGame(const PracticeOptions& options)
    : options_(options), random_(options.seed) {
  // An empty or invalid options.board gives a dealt board.
  newGame(options.board);
  if (options.startOnResult) {
    // Setting games before finishGame, then again after, keeps a given count as it is: a games
    // option of 4 becomes 5 in finishGame and is set back to 4; with no option it ends at 1. best_
    // then follows the score as given.
    games_ = options.games.value_or(0);
    finishGame();
    score_ = options.score.value_or(score_);
    tokens_ = options.tokens.value_or(tokens_);
    games_ = options.games.value_or(games_);
    best_ = score_;
  }
}

Board PracticeGame::dealBoard() {
  Board board(BOARD_CELLS);
  for (auto& cell : board) cell.colour = 1 + random_.below(5);
  // Crates land on random cells and the same cell can be drawn twice, so a board may hold fewer
  // crates than options_.objects.
  for (int k = 0; k < options_.objects; ++k) {
    balloon& cell = board[static_cast<std::size_t>(random_.below(BOARD_CELLS))];
    cell.colour = COLOUR_NONE;
    cell.isObject = true;
  }
  return board;
}

void PracticeGame::placeItems() {
  items_.clear();
  // Gives up after 200 tries, so fewer items than asked may be placed; a new point is kept only if
  // it is more than 14 columns or more than 13 rows from every kept item.
  for (int tries = 0; static_cast<int>(items_.size()) < options_.items && tries < 200; ++tries) {
    const int x = ANCHOR_X - 310 + random_.below(264);
    const int y = ANCHOR_Y - 370 + random_.below(72);
    const bool apart = std::all_of(items_.begin(), items_.end(), [&](const ScreenPoint& item) {
      return std::abs(item.x - x) > 14 || std::abs(item.y - y) > 13;
    });
    if (apart) items_.push_back({x, y});
  }
}

void PracticeGame::newGame(const std::string& text) {
  if (validBoardText(text)) {
    board_.assign(BOARD_CELLS, balloon{});
    for (int i = 0; i < BOARD_CELLS; ++i) {
      if (text[i] == CRATE_MARK)
        board_[i].isObject = true;
      else
        board_[i].colour = text[i] - '0';
    }
  } else {
    board_ = dealBoard();
  }
  // Items are placed after the board, so the deal's random draws always come first.
  placeItems();
  score_ = 0;
  tokens_ = 0;
  cleared_ = false;
  screen_ = Screen::PLAY;
}

void PracticeGame::finishGame() {
  // Example: a score of 1230 that leaves balloons gives 12 tokens; a cleared board turns 1230 into
  // 1730 and gives 17 + 5 = 22.
  cleared_ = countBalloons(board_) == 0;
  if (cleared_) score_ += 500;
  tokens_ = score_ / 100 + (cleared_ ? 5 : 0);
  games_ += 1;
  best_ = std::max(best_, score_);
  screen_ = Screen::RESULT;
}

bool PracticeGame::onPlayAgain(int x, int y) const {
  if (options_.layout == Layout::FACEBOOK) {
    // The Facebook button's box; the ordinary layout's lies at the card's lower left.
    return inside(x, y, ANCHOR_X + 340, ANCHOR_Y - 46, ANCHOR_X + 560, ANCHOR_Y - 11);
  }
  return inside(x, y, ANCHOR_X - 3, ANCHOR_Y - 14, ANCHOR_X + 156, ANCHOR_Y + 18);
}

int PracticeGame::cellAt(int x, int y) const {
  const CellGrid& grid = gridOf(options_.size);
  const int half = grid.pitch / 2;
  for (int i = 0; i < BOARD_CELLS; ++i) {
    const int cx = grid.firstX + grid.pitch * (i % BOARD_COLUMNS);
    const int cy = grid.firstY + grid.pitch * (i / BOARD_COLUMNS);
    // The first cell whose square, a pitch wide around its centre, holds the point; -1 when none
    // does.
    if (inside(x, y, cx - half, cy - half, cx + half, cy + half)) return i;
  }
  return -1;
}

PressResult PracticeGame::press(int x, int y) {
  if (screen_ == Screen::RESULT) {
    if (onPlayAgain(x, y)) {
      // Deals a new board, since "" is never valid board text; games and best carry over.
      newGame("");
      playAgainLit_ = false;
      return PressResult::PLAY_AGAIN;
    }
    // Misses count presses that changed nothing, on either screen.
    ++misses_;
    return PressResult::NOTHING;
  }
  for (std::size_t n = 0; n < items_.size(); ++n) {
    // Items are tested before cells, so a sand bag over a balloon takes the press.
    if (inside(x, y, items_[n].x - 2, items_[n].y - 2, items_[n].x + 11, items_[n].y + 10)) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(n));
      score_ += 50;
      return PressResult::TOOK_ITEM;
    }
  }
  const int cell = cellAt(x, y);
  // This first pass only measures the group; its visited marks are cleared straight after so the
  // marking pass can walk it again.
  const std::int64_t size = cell < 0 ? 0 : groupSize(board_, cell, false);
  for (auto& c : board_) c.visited = false;
  if (size < 2) {
    ++misses_;
    return PressResult::NOTHING;
  }
  // The second pass marks the group's cells doomed, which the loop below collects.
  groupSize(board_, cell, true);
  std::vector<int> popped;
  for (int i = 0; i < BOARD_CELLS; ++i) {
    if (board_[static_cast<std::size_t>(i)].doomed) popped.push_back(i);
  }
  // Keeps the board as it was before the pop, for followPop.
  const Board before = board_;
  popDoomed(board_);
  // Example: a group of 2 scores 10 and a group of 5 scores 100.
  score_ += size * (size - 1) * 5;
  // The counts are recorded before finishGame, so a game's last pop carries the score without the
  // clear bonus and the old games count.
  lastPop_ = followPop(before, popped);
  lastPop_.score = score_;
  lastPop_.tokens = tokens_;
  lastPop_.games = games_;
  lastPop_.best = best_;
  if (countGroups(board_) == 0) finishGame();
  for (auto& c : board_) c.visited = false;
  return PressResult::POPPED;
}

bool PracticeGame::hover(int x, int y) {
  const bool lit =
      screen_ == Screen::RESULT && options_.layout == Layout::FACEBOOK && onPlayAgain(x, y);
  const bool changed = lit != playAgainLit_;
  playAgainLit_ = lit;
  return changed;
}

std::string PracticeGame::boardText() const {
  std::string text;
  for (const auto& cell : board_) {
    text += cell.isObject ? CRATE_MARK : static_cast<char>('0' + cell.colour);
  }
  return text;
}

std::string PracticeGame::stateText() const {
  // Fields are key=value pairs joined by ';', starting with the screen and the board text.
  return std::string("screen=") + (screen_ == Screen::RESULT ? "result" : "play") +
         ";board=" + boardText() + ";score=" + std::to_string(score_) +
         ";tokens=" + std::to_string(tokens_) + ";games=" + std::to_string(games_) +
         ";misses=" + std::to_string(misses_);
}

}  // namespace vantro::practice

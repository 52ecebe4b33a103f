// vantro-solve: runs the solver on boards given as text, to try it, measure it and fix its
// signature. `--help` tells how.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "command_line.h"
#include "core/common/guarded_main.h"
#include "core/game/board_rules.h"
#include "core/solver/board_text.h"
#include "core/solver/engine.h"
#include "core/solver/exact_search.h"
#include "core/solver/exact_solver.h"
#include "core/solver/packed_board.h"
#include "core/solver/search.h"
#include "tool_clock.h"

namespace vantro::solve_tool {
namespace {

struct NumberedBoard {
  int line;
  Board board;
};

// Reads every board of standard input; a malformed line is reported and left out.
std::vector<NumberedBoard> readBoards(std::istream& in, bool& malformed) {
  std::vector<NumberedBoard> boards;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    std::string error;
    auto board = parseBoardText(text, error);
    if (!board) {
      std::cerr << "vantro-solve: line " << line << ": " << error << "\n";
      malformed = true;
      continue;
    }
    boards.push_back({line, std::move(*board)});
  }
  return boards;
}

SearchSettings searchSettings(const Settings& settings) {
  return {settings.budgetPlayouts != 0 ? settings.budgetPlayouts : settings.budgetMs};
}

bool exact(const Settings& settings) {
  return settings.solver == SolverKind::Exact;
}

// The optimum as " optimum=N", or " optimum=unknown" when it was not proven.
std::string optimumText(std::optional<std::int32_t> optimum) {
  return " optimum=" + (optimum ? std::to_string(*optimum) : std::string("unknown"));
}

// The least number of balloons that can remain from `board`, proven by a search of its own
// with up to a minute, or std::nullopt.
std::optional<std::int32_t> proveOptimum(const Board& board, TranspositionTable& table) {
  constexpr std::uint32_t PROOF_BUDGET_MS = 60'000;
  SystemClock clock;
  const std::atomic<bool> abort{false};
  const std::atomic<std::int32_t> noGoal{-1};
  const ExactStops stops{abort, noGoal, clock, clock.tickCount(), PROOF_BUDGET_MS};
  const ExactResult result = solveExactly(packBoard(board), table, stops);
  if (result.end != ExactEnd::Proven) return std::nullopt;
  return result.remaining;
}

void printFirstMoves(const std::vector<NumberedBoard>& boards, const Settings& settings) {
  ToolClock clock(settings.seed, settings.budgetPlayouts != 0);
  int index = 0;
  for (const NumberedBoard& numbered : boards) {
    SolverState solver;
    solver.engineBoard = numbered.board;
    solver.targetRemaining = settings.target;
    solver.goalRemaining = settings.target;
    const ScreenPoint move = exact(settings)
                                 ? runExactSearch(solver, clock, searchSettings(settings))
                                 : runSearch(solver, clock, searchSettings(settings));
    std::cout << "board=" << ++index << " line=" << numbered.line;
    const std::int32_t cell = textBoardCellAt(move);
    if (cell < 0) {
      std::cout << " move=none";
    } else {
      std::cout << " move=" << cell << " row=" << cell / BOARD_COLUMNS
                << " column=" << cell % BOARD_COLUMNS;
    }
    if (exact(settings)) {
      // The goal keeps the target while a search runs out of time unproven; what the line
      // found leaves is its own count.
      const ExactPlan& plan = solver.exactPlan;
      std::cout << " best_left=" << plan.remaining
                << optimumText(plan.proven ? std::optional(plan.remaining) : std::nullopt);
    } else {
      std::cout << " best_left=" << solver.goalRemaining.load();
    }
    std::cout << "\n";
  }
}

// Plays one board to the end as the application does: decide; while the search runs, poll its
// flag; click the published move; read the board again.
struct GameResult {
  std::int32_t left = 0;
  int moves = 0;
  std::vector<std::int32_t> cells;  // the cells clicked, in order
  bool stuck = false;
  std::optional<std::int32_t> optimum;  // exact solver only
};

GameResult playBoard(const Board& start, const Settings& settings, Clock& clock,
                     PseudoRandom& random, std::unique_ptr<TranspositionTable>& proofTable) {
  Board board = start;
  Engine engine(clock, random, searchSettings(settings));
  engine.setGoal({settings.target, exact(settings)});
  GameResult result;
  int movesWithoutAnswer = 0;
  while (countGroups(board) > 0) {
    BoardReading reading;
    reading.screenBoard = board;
    Decision answer = engine.decide(reading);
    if (answer.searching) {
      while (engine.searchRunning()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      answer = engine.answerFor(reading).decision;
    }
    const std::int32_t cell = answer.kind == Decision::Kind::PopCell ? answer.target : -1;
    if (cell < 0 || groupSize(board, cell, false) < 2) {
      // A board with a group always yields a move; give up rather than loop if it does not.
      if (++movesWithoutAnswer > 3) {
        result.stuck = true;
        break;
      }
      continue;
    }
    movesWithoutAnswer = 0;
    const ExactPlan& plan = engine.exactPlan();
    if (result.moves == 0 && plan.proven) result.optimum = plan.remaining;
    popGroup(board, cell);
    placeOnTextGrid(board);  // the next read of the screen
    ++result.moves;
    result.cells.push_back(cell);
  }
  result.left = countBalloons(board);
  if (exact(settings) && !result.optimum) {
    if (!proofTable) proofTable = std::make_unique<TranspositionTable>();
    result.optimum = proveOptimum(start, *proofTable);
  }
  return result;
}

bool playAll(const std::vector<NumberedBoard>& boards, const Settings& settings) {
  ToolClock clock(settings.seed, settings.budgetPlayouts != 0);
  PseudoRandom random(static_cast<std::uint32_t>(clock.calendarSeconds()));
  std::unique_ptr<TranspositionTable> proofTable;
  std::int64_t totalLeft = 0;
  int cleared = 0;
  bool allPlayed = true;
  for (const NumberedBoard& numbered : boards) {
    const GameResult result = playBoard(numbered.board, settings, clock, random, proofTable);
    std::cout << "left=" << result.left << " moves=" << result.moves;
    if (exact(settings)) std::cout << optimumText(result.optimum);
    std::cout << std::endl;
    if (result.stuck) {
      std::cerr << "vantro-solve: line " << numbered.line << ": the solver gave no move\n";
      allPlayed = false;
    }
    totalLeft += result.left;
    if (result.left == 0) ++cleared;
  }
  const double mean =
      boards.empty() ? 0.0 : static_cast<double>(totalLeft) / static_cast<double>(boards.size());
  char meanText[32];
  std::snprintf(meanText, sizeof meanText, "%.2f", mean);
  std::cout << "boards=" << boards.size() << " mean_left=" << meanText << " cleared=" << cleared
            << "\n";
  return allPlayed;
}

// FNV-1a over 32-bit values: small, and stable across compilers and machines, unlike std::hash.
class Checksum {
 public:
  void add(std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
      hash_ = (hash_ ^ ((value >> (8 * byte)) & 0xFFu)) * 16777619u;
    }
  }
  std::uint32_t value() const { return hash_; }

 private:
  std::uint32_t hash_ = 2166136261u;
};

// The solver's signature: every board played to the end, its moves and what was left folded
// into one number.
bool printSignature(const std::vector<NumberedBoard>& boards, const Settings& settings) {
  ToolClock clock(settings.seed, true);
  PseudoRandom random(static_cast<std::uint32_t>(clock.calendarSeconds()));
  std::unique_ptr<TranspositionTable> proofTable;
  Checksum checksum;
  bool allPlayed = true;
  for (const NumberedBoard& numbered : boards) {
    const GameResult result = playBoard(numbered.board, settings, clock, random, proofTable);
    for (const std::int32_t cell : result.cells) checksum.add(static_cast<std::uint32_t>(cell));
    // A board's end is marked, so the same moves split differently between boards differ.
    checksum.add(0x80000000u | static_cast<std::uint32_t>(result.left));
    if (result.stuck) {
      std::cerr << "vantro-solve: line " << numbered.line << ": the solver gave no move\n";
      allPlayed = false;
    }
  }
  std::cout << "signature=" << checksum.value() << "\n";
  return allPlayed;
}

void measurePlayouts(const std::vector<NumberedBoard>& boards, const Settings& settings) {
  std::vector<PackedBoard> packed;
  for (const NumberedBoard& numbered : boards) packed.push_back(packBoard(numbered.board));
  ToolClock clock(settings.seed, false);
  PseudoRandom random(static_cast<std::uint32_t>(clock.calendarSeconds()));
  const std::vector<std::int32_t> noPlan;
  const std::atomic<bool> abort{false};
  PlayoutMoves moves;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  const std::clock_t startCpu = std::clock();
  std::int64_t playouts = 0;
  std::int64_t balloonsLeft = 0;
  while (std::chrono::steady_clock::now() < end) {
    for (int i = 0; i < 1024; ++i) {
      PackedBoard board = packed[static_cast<std::size_t>(playouts) % packed.size()];
      playPlayout(board, random, noPlan, 0, false, abort, moves);
      balloonsLeft += board.countBalloons();
      ++playouts;
    }
  }
  // Processor time of this one-threaded program: the rate other processes' load leaves alone.
  const double seconds = static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC;
  std::cout << "playouts_per_second="
            << static_cast<std::int64_t>(static_cast<double>(playouts) / seconds) << "\n";
  std::cerr << "(" << playouts << " playouts, " << balloonsLeft / playouts
            << " balloons left on average)\n";
}

int run(const std::vector<std::string>& args) {
  std::string error;
  const auto settings = parseCommandLine(args, error);
  if (!settings) {
    std::cerr << "vantro-solve: " << error << "\nTry 'vantro-solve --help'.\n";
    return 2;
  }
  if (settings->mode == Mode::Help) {
    std::cout << USAGE;
    return 0;
  }
  bool malformed = false;
  const std::vector<NumberedBoard> boards = readBoards(std::cin, malformed);
  bool ok = true;
  switch (settings->mode) {
    case Mode::FirstMove:
      printFirstMoves(boards, *settings);
      break;
    case Mode::Play:
      ok = playAll(boards, *settings);
      break;
    case Mode::Signature:
      ok = printSignature(boards, *settings);
      break;
    case Mode::PlayoutsPerSecond:
      if (boards.empty()) {
        std::cerr << "vantro-solve: no boards to play\n";
        return 1;
      }
      measurePlayouts(boards, *settings);
      break;
    case Mode::Help:
      break;
  }
  return malformed || !ok ? 1 : 0;
}

}  // namespace
}  // namespace vantro::solve_tool

namespace {

int mainBody(int argc, char** argv) {
  return vantro::solve_tool::run(std::vector<std::string>(argv + 1, argv + argc));
}

}  // namespace

int main(int argc, char** argv) {
  return vantro::runGuarded("vantro-solve", [&] { return mainBody(argc, argv); });
}

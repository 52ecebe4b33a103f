/*
 * Turns the argument list into Settings, or into nullopt with a message in `error`. Mode flags and
 * valued options may come in any order. The checks that span options run after the loop: the two
 * budgets exclude each other, and signature mode refuses a time budget and fills in a default
 * playout budget and seed.
 */
#include "command_line.h"

#include <charconv>
#include <limits>

namespace vantro::solve_tool {

// Printed for --help. The option names and limits it gives are the ones parseCommandLine enforces.
const char* const USAGE = R"(Usage: vantro-solve [options] < boards.txt

Reads boards from standard input, one a line: 49 characters row by row from the top-left,
'0' an empty cell, '1' to '5' the colours (1 blue, 2 red, 3 green, 4 yellow, 5 purple) and
'o' an object. Blank lines and lines starting with '#' are skipped. Cells get points on a
45-pixel grid, as a screen read would give them.

Modes:
  (default)               search each board once and print its first move:
                          board=K line=N move=CELL row=R column=C best_left=B
  --play                  play each board to the end through the move decision, one decision
                          and one search per move as the application makes them, and print
                          left=N moves=M per board, then boards=K mean_left=X cleared=C
  --signature             play each board to the end as --play does and print one figure,
                          signature=N, a checksum of every move played and every board's
                          result: any change in what the solver chooses changes it. Seed 1
                          and 1000 playouts a search unless --seed or --budget-playouts say
                          otherwise; a time budget is refused. tests/signature.sh pins it.
  --playouts-per-second   play random playouts from the boards, cycling through them, for
                          about two seconds on one thread: playouts_per_second=N, counted
                          per second of processor time so other load does not distort it

Options:
  --solver playout|exact  the search: random playouts (the default) or the exact solver, which
                          also prints the least number of balloons that can remain from each
                          board, optimum=N (optimum=unknown when not proven in time); with --play
                          the optimum is proven apart from the game, with up to a minute a board
  --target 0|5|10         balloons the solver is content to leave ("Try for"; default 0)
  --budget-ms N           search for N ms per move instead of 1000 ms (target 0) or 750 ms
  --budget-playouts N     give each search N scored playouts instead of a time (a playout
                          that reaches the goal still ends it sooner); the exact solver
                          gets N times 1024 positions
  --seed S                seed every search with S instead of the calendar time
  --help                  this text

Reproducing a run: the searches draw from a generator seeded with --seed. With a time budget
the number of playouts a search makes depends on the machine, so results repeat only as far
as timing allows. With --seed and --budget-playouts every search makes the same playouts on
every machine and under any load, and the output repeats exactly; --signature folds such a run
into one figure:
  vantro-solve --signature --solver exact < resources/samples/boards.txt
Bad options exit with 2; a malformed board line is reported with its line number, the other
boards are still processed, and the exit code is 1.
)";

namespace {

// The whole text must be the number. For example, "12x", "" and " 12" fail, and "-1" fails for an
// unsigned Number.
template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

std::optional<Settings> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Settings settings;
  bool modeGiven = false;
  // Repeating the same mode flag is accepted. Only a second, different mode is an error.
  const auto setMode = [&](Mode mode, const std::string& arg) {
    if (modeGiven && settings.mode != mode) {
      error = "choose one of --play, --signature and --playouts-per-second (at " + arg + ")";
      return false;
    }
    settings.mode = mode;
    modeGiven = true;
    return true;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help returns at once, so the arguments after it are not checked at all.
    if (arg == "--help" || arg == "-h") {
      settings.mode = Mode::Help;
      return settings;
    }
    if (arg == "--play") {
      if (!setMode(Mode::Play, arg)) return std::nullopt;
      continue;
    }
    if (arg == "--signature") {
      if (!setMode(Mode::Signature, arg)) return std::nullopt;
      continue;
    }
    if (arg == "--playouts-per-second") {
      if (!setMode(Mode::PlayoutsPerSecond, arg)) return std::nullopt;
      continue;
    }
    // Everything not matched above, including bare words, is an unknown option.
    if (arg != "--target" && arg != "--budget-ms" && arg != "--budget-playouts" &&
        arg != "--seed" && arg != "--solver") {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    // Skips past the value so the loop does not read it as an option.
    const std::string& value = args[++i];
    if (arg == "--solver") {
      if (value != "playout" && value != "exact") {
        error = "--solver must be playout or exact, not '" + value + "'";
        return std::nullopt;
      }
      settings.solver = value == "exact" ? SolverKind::Exact : SolverKind::Playout;
    } else if (arg == "--target") {
      // The number is stored before the range check, but an out-of-range value returns nullopt, so
      // it never escapes.
      if (!parseNumber(value, settings.target) ||
          (settings.target != 0 && settings.target != 5 && settings.target != 10)) {
        error = "--target must be 0, 5 or 10, not '" + value + "'";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      // A signed 64-bit seed, so negative seeds are accepted.
      std::int64_t seed = 0;
      if (!parseNumber(value, seed)) {
        error = "--seed must be a whole number, not '" + value + "'";
        return std::nullopt;
      }
      settings.seed = seed;
    } else {
      std::uint32_t amount = 0;
      // Zero is rejected, which leaves 0 free to mean "not given" in the checks below.
      if (!parseNumber(value, amount) || amount == 0) {
        error = arg + " must be a whole number from 1 to " +
                std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", not '" + value + "'";
        return std::nullopt;
      }
      (arg == "--budget-ms" ? settings.budgetMs : settings.budgetPlayouts) = amount;
    }
  }
  // Checked after the loop, so the order of the two budget options does not matter.
  if (settings.budgetMs != 0 && settings.budgetPlayouts != 0) {
    error = "choose one of --budget-ms and --budget-playouts, not both";
    return std::nullopt;
  }
  // Signature mode needs the same playouts on every machine: it rejects a time budget and fills in
  // a playout budget and a seed when the command line left them out.
  if (settings.mode == Mode::Signature) {
    if (settings.budgetMs != 0) {
      error =
          "--signature needs a budget in playouts: a time budget differs from machine to machine";
      return std::nullopt;
    }
    if (settings.budgetPlayouts == 0) settings.budgetPlayouts = SIGNATURE_PLAYOUTS;
    if (!settings.seed) settings.seed = SIGNATURE_SEED;
  }
  return settings;
}

}  // namespace vantro::solve_tool

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantro::solve_tool {

enum class Mode { FirstMove, Play, Signature, PlayoutsPerSecond, Help };
enum class SolverKind { Playout, Exact };

struct Settings {
  Mode mode = Mode::FirstMove;
  SolverKind solver = SolverKind::Playout;
  std::int32_t target = 0;           // 0, 5 or 10 balloons left
  std::uint32_t budgetMs = 0;        // 0: the budget follows the target
  std::uint32_t budgetPlayouts = 0;  // 0: the budget is time
  std::optional<std::int64_t> seed;  // none: the calendar time, as the product seeds
};

// What --signature searches with unless told otherwise: a budget counted in playouts and a
// fixed seed, so that the figure is the same on every machine.
inline constexpr std::int64_t SIGNATURE_SEED = 1;
inline constexpr std::uint32_t SIGNATURE_PLAYOUTS = 1000;

// The settings the arguments ask for, or std::nullopt with `error` set.
std::optional<Settings> parseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const USAGE;

}  // namespace vantro::solve_tool

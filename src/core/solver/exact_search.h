#pragma once

#include "core/common/geometry.h"
#include "core/platform/clock.h"
#include "core/solver/exact_solver.h"
#include "core/solver/search.h"
#include "core/solver/solver_state.h"

namespace vantro {

// The search as the exact solver makes it, under the same contract as runSearch: it works from
// `state.engineBoard` within the budget of the target, stops at once on `searchAbort` (returning
// NO_POINT and changing nothing), stops as soon as a line leaves at most `goalRemaining`, and
// returns the point of the first move of its best line (NO_POINT when there is no move). It
// keeps the line in `state.exactPlan` and updates the goal as runSearch does, except when the
// budget ran out: then the goal stays, so the next search is free to beat the line.
//
// While the board is one the kept line expects, and that line is proven best or reaches the
// goal, its next move is returned without searching. A line cut short by the budget is instead
// the one to beat: the search starts from it and can only improve on it.
ScreenPoint runExactSearch(SolverState& state, Clock& clock, const SearchSettings& settings);

}  // namespace vantro

#pragma once

#include <vector>

#include "core/game/board_rules.h"
#include "core/platform/clock.h"
#include "core/solver/pseudo_random.h"
#include "core/solver/solver_state.h"

namespace vantro::test {

// The search written plainly on the record board, step by step as the product's rules state it
// (no abort: it runs on the test's own thread). The packed search must match it exactly: the
// same answer, goal and plans from the same seed and clock.
inline ScreenPoint referenceSearch(SolverState& s, Clock& clock, std::uint32_t budget) {
  PseudoRandom random(static_cast<std::uint32_t>(clock.calendarSeconds()));
  const std::uint32_t start = clock.tickCount();
  std::int32_t bestRemaining = BOARD_CELLS;
  ScreenPoint bestFirst = NO_POINT;
  std::size_t p = 0;
  bool follow = true;
  Board work = s.engineBoard;
  for (;;) {
    std::vector<ScreenPoint> points;
    std::vector<std::int32_t> cells;
    std::size_t j = p;
    std::int32_t g = countGroups(work);
    while (g > 0) {
      const std::int32_t r = random.next();
      std::int32_t e = nthGroupCell(work, (r % g) + 1);
      if (follow && j < s.bestPlan.size()) {
        const std::int32_t planned = s.bestPlan[j];
        if (groupSize(work, planned, false) >= 2) {
          e = planned;
        } else {
          ++j;
          g = countGroups(work);
          continue;
        }
      }
      points.push_back(work[static_cast<std::size_t>(e)].point);
      cells.push_back(e);
      popGroup(work, e);
      ++j;
      g = countGroups(work);
    }
    if (clock.tickCount() - start > budget) {
      s.goalRemaining = bestRemaining;
      s.bestPlan = s.bestPlanSoFar;
      s.goalFromTarget = false;
      if (!bestFirst.isNone()) return bestFirst;
      if (!points.empty()) return points.front();
      return NO_POINT;
    }
    const std::int32_t n = countBalloons(work);
    if (n < bestRemaining) {
      bestRemaining = n;
      if (!points.empty()) bestFirst = points.front();
      s.bestPlanSoFar = cells;
      if (n <= s.goalRemaining) {
        if (s.goalFromTarget) {
          s.goalRemaining = n;
          s.bestPlan = cells;
        }
        s.goalFromTarget = false;
        return bestFirst;
      }
    }
    ++p;
    if (p == s.bestPlan.size()) follow = false;
    work = s.engineBoard;
  }
}

}  // namespace vantro::test

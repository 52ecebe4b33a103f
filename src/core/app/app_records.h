#pragma once

#include "core/app/controller_state.h"
#include "core/app/statistics.h"
#include "core/config/options.h"
#include "core/screen/game_screen_records.h"
#include "core/screen/snapshot_records.h"
#include "core/solver/decision_state.h"
#include "core/solver/solver_state.h"

namespace vantro {

// The process-wide single instances, owned by the application for the whole run and handed by
// reference to the parts that use them. The window presenter reads `snapshot`, `options` and
// `solver.publishedMove` to make the board display's frame; no front end reads them.
struct AppRecords {
  SnapshotRecords snapshot;
  GameScreenRecords gameScreen;
  SolverState solver;
  DecisionState decision;
  Options options;
  ControllerState controller;
  Statistics statistics;
};

}  // namespace vantro

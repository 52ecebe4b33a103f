#pragma once

#include "core/app/controller/controller_state.h"
#include "core/app/controller/statistics.h"
#include "core/config/options.h"
#include "core/screen/game_screen_records.h"

namespace vantro {

// The process-wide single instances, owned by the application for the whole run and handed by
// reference to the parts that use them; no front end reads them. What the game screen reads and
// what the solver keeps travel as values (readings and decisions) instead.
struct AppRecords {
  GameScreenRecords gameScreen;
  Options options;
  ControllerState controller;
  Statistics statistics;
};

}  // namespace vantro

#pragma once

#include <memory>

#include "core/app/view/window_presenter.h"
#include "core/game/decision.h"
#include "core/screen/reading.h"

namespace vantro::test_support {

// A read that saw what `records` hold, with the marker text `text`.
inline Reading readingOf(const SnapshotRecords& records, const BoardSnapshot& text) {
  Reading reading;
  static_cast<BoardRecords&>(reading) = records;
  reading.snapshot = text;
  reading.located = true;
  reading.pictures = std::make_shared<const ReadPictures>(records);
  return reading;
}

// Shows the answer `moves` as decided from a read of `records`: a button code names that
// button, ACT_AT_POINT the item that read saw at `point`.
inline void showHintAt(WindowPresenter& presenter, const MoveList& moves, ScreenPoint point,
                       const SnapshotRecords& records) {
  Reading decidedFrom = readingOf(records, BLANK_SNAPSHOT);
  decidedFrom.itemPoints = {point};
  Decision decision;
  if (moves == MoveList{ACT_AT_POINT}) {
    decision = Decision::useItem(0);
  } else if (!moves.empty()) {
    decision = Decision::pressButton(moves.front());
  }
  presenter.showHint(decision, decidedFrom);
}

}  // namespace vantro::test_support

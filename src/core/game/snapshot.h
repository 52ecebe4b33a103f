#pragma once

#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/game/balloon.h"

namespace vantro {

// The marker text: 71 characters, 'X' where a button of that position is visible, else '.'.
using BoardSnapshot = std::string;

inline constexpr int SNAPSHOT_LENGTH = 71;
inline constexpr char MARK_SET = 'X';
inline constexpr char MARK_CLEAR = '.';

inline constexpr int POS_GREEN_BUTTON = 49;  // green button right of the board
inline constexpr int POS_PLAY_AGAIN = 55;    // the result screen's play-again button
inline constexpr int POS_LOWER_BUTTON = 59;  // yellow button just below the anchor
inline constexpr int ACT_AT_POINT = 70;      // move code: click at the published move

// 71 '.', the snapshot whenever the game is not located.
inline const BoardSnapshot BLANK_SNAPSHOT(SNAPSHOT_LENGTH, MARK_CLEAR);

// True when position `pos` of `snapshot` is 'X'. A position beyond the end of the text throws
// std::invalid_argument, the program's error for a malformed snapshot.
bool isMarkerSet(const BoardSnapshot& snapshot, int pos);

// The board part of what one read of the game screen saw: the cells and the item tiles. The
// move decision reads it; the game-screen reader is its only writer.
struct BoardRecords {
  Board screenBoard;                    // 49 cells after every board read; empty before the first
  std::vector<ScreenPoint> itemPoints;  // centres of item tiles, in the order they were found
};

}  // namespace vantro

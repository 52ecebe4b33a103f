/*
 * Checks the blank snapshot text and the bounds of isMarkerSet, which throws std::invalid_argument
 * for a negative position or one at or beyond the text's length, as POS_PLAY_AGAIN is for a
 * 50-character text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/game/snapshot.h"

namespace vantro {
namespace {

TEST(SnapshotTest, BlankSnapshotHas71ClearPositions) {
  EXPECT_EQ(BLANK_SNAPSHOT, std::string(71, '.'));
  for (int pos = 0; pos < SNAPSHOT_LENGTH; ++pos) EXPECT_FALSE(isMarkerSet(BLANK_SNAPSHOT, pos));
}

TEST(SnapshotTest, MarkerBeyondTheTextIsAnInvalidArgument) {
  const BoardSnapshot shortText(50, 'X');
  EXPECT_TRUE(isMarkerSet(shortText, POS_GREEN_BUTTON));
  EXPECT_THROW(isMarkerSet(shortText, POS_PLAY_AGAIN), std::invalid_argument);
  EXPECT_THROW(isMarkerSet(shortText, -1), std::invalid_argument);
}

}  // namespace
}  // namespace vantro

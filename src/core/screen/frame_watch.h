#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/game/snapshot.h"
#include "core/platform/desktop.h"

namespace vantro {

// A read older than this, or one followed by a bring-to-front or a change of the game window,
// is read again before a press: the screen may no longer show what the move was decided from.
inline constexpr std::uint32_t FRESH_READ_MS = 100;
// This many presses in a row that leave the board as it was mean the game does not respond (a
// still picture, a frozen page). A page that shows a pop a second late takes up to five presses
// at the fastest play speed before its board changes (measured on the practice page's slow
// pops), so one more is allowed.
inline constexpr int UNRESPONSIVE_PRESSES = 6;
// A press's effect may show well after the press: a browser under load repaints late, and a
// shared stream shows the screen late. A move decided from the very frame the last press was
// decided from waits this long after that press before it is pressed again: pressed at once, it
// would land on whatever the pop brings into that place.
inline constexpr std::uint32_t REPEAT_PRESS_GAP_MS = 1500;
// The game may be covered this long while auto-play runs before auto-play stops: longer than
// the controller takes to bring the game back in front of an ordinary window (a 500 ms check and
// a 3000 ms grace), so only a window that stays above the game stops it.
inline constexpr std::uint32_t GAME_COVERED_STOP_MS = 6000;
// A read is settled once what it saw has stayed the same, pixel for pixel over the board's
// grid, this long. A moving page changes its picture every frame; the eased ends of
// its rises and slides stand still for well under this (a page that renders a frame late is
// the risk this margin covers).
inline constexpr std::uint32_t SETTLE_INTERVAL_MS = 100;

// What one read of the game saw; two reads with equal keys saw the same frame of the game.
struct FrameKey {
  BoardSnapshot text;
  std::string cells;  // one character per cell: the colour, 'o' for an object, '?' unknown
  std::vector<ScreenPoint> items;
  WindowHandle window = 0;
  PixelBounds windowRect{};
  ScreenPoint anchor{0, 0};
  std::uint64_t pixels = 0;  // the digest of the board grid's pixels

  friend bool operator==(const FrameKey&, const FrameKey&) = default;
};

// One read as the press check needs it.
struct FrameRead {
  FrameKey key;
  bool unobstructed = false;  // no other window lay over the game region
  std::uint32_t tick = 0;
  WindowHandle foreground = 0;
  bool allKnown = true;  // every cell was read as a known balloon, crate or empty
  // When the reads began to show this frame (set by FrameWatch).
  std::uint32_t sameSince = 0;
};

// Keeps track of the reads and presses of the game, to tell whether a press may go ahead: the
// screen must still show the frame the move was decided from, and the game must go on
// responding to presses. It also measures how long the game has been covered.
class FrameWatch {
 public:
  enum class Verdict { Press, StaleFrame, Unsettled, Covered, Unresponsive };

  void noteRead(const FrameRead& read);
  // What the screen shows may have changed without a read: the game was brought to the front.
  void noteViewChanged() { viewChanged_ = true; }
  // The move about to be played was decided from the latest read.
  void noteDecision() { decision_ = last_; }

  // Whether the screen must be read again before a press: the latest read is old, or something
  // happened since that it did not see.
  bool needsReread(std::uint32_t tick, WindowHandle foreground, PixelBounds windowRect) const;
  // Asked right before a press, after any re-read.
  Verdict verdict(std::uint32_t tick);
  void notePressed(std::uint32_t tick);
  // The move about to be pressed was decided from the frame the last press was decided from,
  // and that press was made less than `gap` ago.
  bool repeatsRecentPress(std::uint32_t tick, std::uint32_t gap) const;
  // The target of a press lay under another window.
  void notePressRefused(std::uint32_t tick) { noteCovered(tick); }

  // How long the game has been covered without a press or an unobstructed read since; 0 when
  // it is not covered.
  std::uint32_t coveredFor(std::uint32_t tick) const;
  bool lastReadObstructed() const { return last_ && !last_->unobstructed; }
  // The latest read saw a still game: all its cells known, its frame unchanged for
  // SETTLE_INTERVAL_MS.
  bool lastReadSettled() const;
  bool unresponsive() const { return unresponsive_; }
  // Auto-play starts afresh: earlier presses and covers no longer count.
  void restart();

 private:
  void noteCovered(std::uint32_t tick);

  std::optional<FrameRead> last_;
  std::optional<FrameRead> decision_;
  bool viewChanged_ = false;
  std::optional<FrameKey> pressedFrom_;  // the frame the last press was decided from
  std::uint32_t pressedAt_ = 0;
  int unchangedPresses_ = 0;
  bool unresponsive_ = false;
  std::optional<std::uint32_t> coveredSince_;
};

}  // namespace vantro

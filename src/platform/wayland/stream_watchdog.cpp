/*
 * Keeps per-stream timestamps and a count of fruitless attempts. shouldReconnect combines them
 * with the caller's phase and frame count to decide on a reconnect. connected resets the
 * per-stream state, and pressed arms the check for silence after a press.
 */
#include "platform/wayland/stream_watchdog.h"

#include <algorithm>

namespace vantro {

void StreamWatchdog::connected(std::uint32_t now) {
  connectedAt_ = now;
  phaseSince_ = now;
  phase_ = StreamPhase::Connecting;
  delivered_ = false;
  pressPending_ = false;
}

void StreamWatchdog::pressed(std::uint32_t now, std::uint64_t frames) {
  pressPending_ = true;
  pressedAt_ = now;
  framesAtPress_ = frames;
}

std::uint32_t StreamWatchdog::scaled(std::uint32_t wait) const {
  const int shift = std::min(attempts_, 3);  // 2^3 == MAX_BACKOFF
  // Example: two fruitless attempts give LINK_WAIT_MS × 4 = 32000; from three attempts on, the
  // factor stays at 8.
  return wait * std::min<std::uint32_t>(1U << shift, MAX_BACKOFF);
}

bool StreamWatchdog::shouldReconnect(std::uint32_t now, StreamPhase phase, std::uint64_t frames) {
  if (phase != phase_) {
    phase_ = phase;
    phaseSince_ = now;
  }
  // The first frame of a stream clears the backoff.
  if (frames > 0 && !delivered_) {
    delivered_ = true;
    attempts_ = 0;
  }
  if (pressPending_ && frames > framesAtPress_) pressPending_ = false;
  bool reconnect = false;
  bool broken = false;
  bool silent = false;
  if (phase == StreamPhase::Broken) {
    broken = true;
    reconnect = now - connectedAt_ >= scaled(BROKEN_RETRY_MS);
  } else if (delivered_) {
    silent = pressPending_;
    reconnect = silent && now - pressedAt_ >= SILENCE_AFTER_PRESS_MS;
  } else if (phase == StreamPhase::Streaming) {
    // Timed from when Streaming began, not from the connect.
    reconnect = now - phaseSince_ >= scaled(FIRST_FRAME_WAIT_MS);
  } else {
    reconnect = now - connectedAt_ >= scaled(LINK_WAIT_MS);
  }
  if (reconnect) {
    ++attempts_;
    lastBroken_ = broken;
    lastSilent_ = silent;
  }
  return reconnect;
}

}  // namespace vantro

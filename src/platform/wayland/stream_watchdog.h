#pragma once

#include <cstdint>

namespace vantro {

// Where a PipeWire stream of the screen stands, as far as the watchdog cares.
enum class StreamPhase {
  Connecting,  // not yet linked to the compositor's stream
  Paused,      // linked, formats agreed or being agreed, no buffers flowing yet
  Streaming,   // buffers may flow
  Broken,      // PipeWire reported an error, or the stream was disconnected
};

// Decides when a screen stream that gives no picture is to be connected afresh. The compositor
// sends a frame when the screen changes and one when a stream starts; a stream that streams yet
// never delivers its first frame, never gets linked, or breaks, would otherwise leave the program
// blind for good. Once a stream has delivered a frame, silence is a still screen and is left
// alone, unless the program pressed a button and even then no frame came: a press on the game
// changes it, so a stream that stays silent then has stopped. Each fruitless attempt doubles the
// wait before the next, so a compositor that is slow rather than stuck is not hammered. Times are
// milliseconds of an injected clock (wrapping; differences are taken unsigned).
class StreamWatchdog {
 public:
  // How long a streaming stream may stay without its first frame.
  static constexpr std::uint32_t FIRST_FRAME_WAIT_MS = 3000;
  // How long a stream may take to be linked and start streaming.
  static constexpr std::uint32_t LINK_WAIT_MS = 8000;
  // How long a stream that delivered may stay silent after the program pressed a button.
  static constexpr std::uint32_t SILENCE_AFTER_PRESS_MS = 5000;
  // The least time between two attempts after a break.
  static constexpr std::uint32_t BROKEN_RETRY_MS = 1000;
  // The waits stop doubling at this many times their first length.
  static constexpr std::uint32_t MAX_BACKOFF = 8;

  // A new stream was connected at `now` (the first one, or a fresh one after `reconnect`).
  void connected(std::uint32_t now);
  // The program pressed a button at `now`, when the stream had delivered `frames` frames.
  void pressed(std::uint32_t now, std::uint64_t frames);
  // Looks at the stream's phase and its frame count (counted since it was connected); true when
  // it is to be replaced by a fresh one now. The caller then reconnects and calls `connected`.
  bool shouldReconnect(std::uint32_t now, StreamPhase phase, std::uint64_t frames);
  // How many times a fresh stream was asked for since the last one that delivered a frame.
  int fruitlessAttempts() const { return attempts_; }
  // What the last decision to reconnect was about, for the state line.
  bool lastWasBroken() const { return lastBroken_; }
  // Whether the last decision to reconnect was about a stream that fell silent after a press.
  bool lastWasSilent() const { return lastSilent_; }

 private:
  std::uint32_t scaled(std::uint32_t wait) const;

  std::uint32_t connectedAt_ = 0;
  std::uint32_t phaseSince_ = 0;
  StreamPhase phase_ = StreamPhase::Connecting;
  bool delivered_ = false;
  int attempts_ = 0;
  bool lastBroken_ = false;
  bool lastSilent_ = false;
  bool pressPending_ = false;  // a press after which no frame has come yet
  std::uint32_t pressedAt_ = 0;
  std::uint64_t framesAtPress_ = 0;
};

}  // namespace vantro

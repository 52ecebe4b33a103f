#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantro {

// How long the first capture after a press of this program waits for the press's effect to show
// around the pointer. The effect reaches the screen stream after the browser and the compositor
// have drawn it and the stream has carried it: a few frames on an idle desktop, but a second and
// more on a loaded one, and a scaled monitor has several times the pixels to draw and carry (four
// times at scale 2). A capture that gives up too early shows the board as it was before the
// press, and the same move is pressed again on cells already popped. So the wait follows the
// delays seen: twice the longest of the last few, never under MIN_MS nor over MAX_MS, and MAX_MS
// until a delay has been seen. A press that changes nothing where it was made costs the whole
// wait, so the wait stays short where the desktop is quick. Times are milliseconds.
class PressSettleWait {
 public:
  static constexpr std::uint32_t MIN_MS = 600;
  static constexpr std::uint32_t MAX_MS = 3000;
  static constexpr std::size_t REMEMBERED = 8;

  std::uint32_t limitMs() const;
  // A press's effect showed `delayMs` after its release (within the wait, or seen by a later
  // capture when the wait ran out first).
  void seen(std::uint32_t delayMs);

 private:
  std::array<std::uint32_t, REMEMBERED> delays_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

}  // namespace vantro

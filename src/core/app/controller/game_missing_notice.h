#pragma once

#include <cstdint>
#include <string_view>

namespace vantro {

// In a Wayland session, a game window still missing this long after start-up (or after the last
// one went away) is taken to be a browser running natively on Wayland.
inline constexpr std::uint32_t WAYLAND_NOTICE_AFTER_MS = 5000;

// What the state line says while no game window is seen, and the one notice a run gives when, in
// a Wayland session, the game stays missing: the browser may run where Vantro cannot see it.
class GameMissingNotice {
 public:
  struct Answer {
    std::string_view status;
    bool showWaylandNotice = false;  // true once a run
  };

  // A check that found no game window, at `tick`.
  Answer missing(std::uint32_t tick, bool waylandSession);
  // A check that found a game window: the next miss starts a new wait.
  void found() { missingSinceTaken_ = false; }

 private:
  std::uint32_t missingSinceTick_ = 0;
  bool missingSinceTaken_ = false;
  bool noticeGiven_ = false;
};

}  // namespace vantro

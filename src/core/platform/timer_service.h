#pragma once

#include <cstdint>

namespace vantro {

// The one receiver of a window's timer ticks (the controller).
class TimerReceiver {
 public:
  virtual ~TimerReceiver() = default;
  virtual void OnTimer(int id) = 0;
};

// Window timers as the controller uses them: identified by a number, periodic until killed.
// Arming an armed identifier replaces its interval and restarts its count. Every tick is
// delivered on the user-interface thread to the one receiver the front end was given (the
// controller's OnTimer). Handlers kill their timer first and re-arm it last, so a slow tick
// delays the next one instead of piling up.
class TimerService {
 public:
  virtual ~TimerService() = default;
  virtual void setTimer(int id, std::uint32_t milliseconds) = 0;
  // Killing a timer that is not armed does nothing.
  virtual void killTimer(int id) = 0;
  virtual bool isTimerArmed(int id) const = 0;
};

}  // namespace vantro

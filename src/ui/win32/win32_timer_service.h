#pragma once

#include <windows.h>

#include <set>

#include "core/platform/timer_service.h"

namespace vantro {

// The controller's timers as the main window's own timers (SetTimer on its handle): each
// WM_TIMER with an armed identifier is a tick for the receiver.
class Win32TimerService final : public TimerService {
 public:
  void attach(HWND window) { window_ = window; }
  void setReceiver(TimerReceiver* receiver) { receiver_ = receiver; }

  void setTimer(int id, std::uint32_t milliseconds) override;
  void killTimer(int id) override;
  bool isTimerArmed(int id) const override { return armed_.count(id) != 0; }

  // A WM_TIMER of the window; false when the identifier is not one of these timers.
  bool deliver(int id);
  void killAll();

 private:
  HWND window_ = nullptr;
  TimerReceiver* receiver_ = nullptr;
  std::set<int> armed_;
};

}  // namespace vantro

#include "ui/win32/win32_timer_service.h"

namespace vantro {

void Win32TimerService::setTimer(int id, std::uint32_t milliseconds) {
  if (window_ == nullptr) return;
  // Arming again replaces the interval and restarts the count, as SetTimer does. A timer the
  // system refused is not armed: the core would otherwise wait for a tick that never comes.
  if (::SetTimer(window_, static_cast<UINT_PTR>(id), milliseconds, nullptr) != 0) {
    armed_.insert(id);
  } else {
    armed_.erase(id);
  }
}

void Win32TimerService::killTimer(int id) {
  if (armed_.erase(id) == 0) return;
  if (window_ != nullptr) ::KillTimer(window_, static_cast<UINT_PTR>(id));
}

bool Win32TimerService::deliver(int id) {
  if (armed_.count(id) == 0) return false;
  if (receiver_ != nullptr) receiver_->OnTimer(id);
  return true;
}

void Win32TimerService::killAll() {
  for (const int id : armed_) {
    if (window_ != nullptr) ::KillTimer(window_, static_cast<UINT_PTR>(id));
  }
  armed_.clear();
}

}  // namespace vantro

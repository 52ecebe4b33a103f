#include "press_recorder.h"

#include <future>

namespace vantro::testing {
namespace {

PressRecorder* active = nullptr;

}  // namespace

PressRecorder::PressRecorder() {
  std::promise<void> ready;
  thread_ = std::thread([this, &ready] {
    threadId_ = ::GetCurrentThreadId();
    MSG message;
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists
    active = this;
    const HHOOK hook = ::SetWindowsHookExW(WH_MOUSE_LL, onMouse, ::GetModuleHandleW(nullptr), 0);
    hooked_ = hook != nullptr;
    ready.set_value();
    run();
    if (hook) ::UnhookWindowsHookEx(hook);
    active = nullptr;
  });
  ready.get_future().wait();
}

PressRecorder::~PressRecorder() {
  ::PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  thread_.join();
}

void PressRecorder::run() {
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

LRESULT CALLBACK PressRecorder::onMouse(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && message == WM_LBUTTONDOWN && active) {
    const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    const HWND under = ::GetAncestor(::WindowFromPoint(event->pt), GA_ROOT);
    const std::lock_guard lock(active->mutex_);
    active->presses_.push_back({event->pt, under, event->dwExtraInfo, ::GetTickCount64()});
  }
  return ::CallNextHookEx(nullptr, code, message, data);
}

std::vector<RecordedPress> PressRecorder::presses() const {
  const std::lock_guard lock(mutex_);
  return presses_;
}

}  // namespace vantro::testing
